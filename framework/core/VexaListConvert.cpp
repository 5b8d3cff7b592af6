/*
 * Merges two JSON arrays of objects by index, after settling the cases where one list can be
 * answered as a copy.
 */
#include "framework/core/VexaListConvert.h"

#include "framework/core/VexaDictionaryConvert.h"

#include <algorithm>

std::optional<VexaListConvert::Json> VexaListConvert::addList(Json* thisList, Json* otherList) {
    const auto answer = [](const Json* list) -> std::optional<Json> {
        if (vexa_convert_detail::IsNullList(list))
            return std::nullopt;
        return *list;
    };
    if (isEmpty(thisList))
        return answer(otherList);
    if (vexa_convert_detail::IsNullList(otherList))
        return answer(thisList);
    if (thisList == otherList)
        return answer(thisList);
    if (otherList->empty())
        return answer(thisList);

    const std::size_t n = std::max(thisList->size(), otherList->size());
    Json merged = Json::array();
    for (std::size_t index = 0; index < n; ++index) {
        // An index past the end reads as null, so with sizes 2 and 3 the third element comes from
        // otherList alone.
        Json* d = dictionaryValue(thisList, static_cast<int32_t>(index));
        Json* e = dictionaryValue(otherList, static_cast<int32_t>(index));
        if (d != nullptr) {
            // Changes the object inside thisList first; the push then copies the result, so the
            // answer shares nothing with either input.
            VexaDictionaryConvert::addEntriesFromDictionary(d, static_cast<const Json*>(e));
            merged.push_back(*d);
        } else if (e != nullptr) {
            merged.push_back(*e);
        }
    }
    return merged;
}
