/*
 * Builds typed vectors and integer-keyed maps from an array or object stored in a JSON dictionary.
 * The public methods only pair an element type with a converter; the file-local templates do the
 * lookup, the null check and the loop. Conversion failures are not caught here, so a caller gets
 * either the whole result or the exception. The results are new containers that do not point into
 * the JSON.
 */
#include "framework/core/VexaDictionaryConvert.h"

namespace {

using Json = engine::json::Json;

// The array stored under `key`, or null.
const Json* StoredList(const Json* dictionary, const std::string& key) {
    // One null stands for a null dictionary, an absent key and a value that is not an array, so
    // callers need a single test.
    return VexaDictionaryConvert::listValue(dictionary, key);
}

// T appears only in the result and cannot be deduced, so callers name it; Convert is deduced from
// the argument.
template <class T, class Convert> std::vector<T> ConvertElements(const Json* list, Convert convert) {
    std::vector<T> result;
    if (list == nullptr)
        return result;
    result.reserve(list->size());
    for (const Json& element : *list)
        result.push_back(convert(element));
    return result;
}

template <class T, class Convert>
std::vector<std::vector<T>> ConvertNested(const Json* dictionary, const std::string& key, Convert convert) {
    std::vector<std::vector<T>> result;
    const Json* outer = StoredList(dictionary, key);
    if (outer == nullptr)
        return result;
    result.reserve(outer->size());
    // An inner value that is not an array becomes a null list, which ConvertElements turns into an
    // empty vector: [[1, 2], 5, [3]] gives {1, 2}, {}, {3}.
    for (const Json& element : *outer)
        result.push_back(ConvertElements<T>(VexaObjectConvert::toList(&element), convert));
    return result;
}

// This and the next converters fix the default, leaving the one-argument form the templates call.
// A null element therefore becomes 0 and keeps its place: [1, null, 3] gives 1, 0, 3.
int32_t ToInt(const Json& value) {
    return VexaObjectConvert::toInt(value, 0);
}
float ToFloat(const Json& value) {
    return VexaObjectConvert::toFloat(value, 0);
}
double ToDouble(const Json& value) {
    return VexaObjectConvert::toDouble(value, 0);
}
// Having no default text keeps a null element distinct from an empty string.
std::optional<std::string> ToText(const Json& value) {
    return VexaObjectConvert::toString(value, std::nullopt);
}

template <class V, class Convert>
engine::OrderedMap<int32_t, V> ConvertIntKeyed(const Json* dictionary, const std::string& key, Convert convert) {
    engine::OrderedMap<int32_t, V> result;
    const Json* stored = VexaDictionaryConvert::dictionaryValue(dictionary, key);
    if (stored == nullptr)
        return result;
    // Walks with an explicit iterator because the key is needed too. The key text is wrapped in a
    // Json value so that it goes through the same ToInt as the values, and a key that fails to
    // convert ends the whole read.
    for (auto it = stored->begin(); it != stored->end(); ++it)
        result.Set(ToInt(Json(it.key())), convert(it.value()));
    return result;
}

} // namespace

std::vector<int32_t> VexaDictionaryConvert::intListValue(const Json* dictionary, const std::string& key) {
    return ConvertElements<int32_t>(StoredList(dictionary, key), ToInt);
}

std::vector<float> VexaDictionaryConvert::floatListValue(const Json* dictionary, const std::string& key) {
    return ConvertElements<float>(StoredList(dictionary, key), ToFloat);
}

std::vector<double> VexaDictionaryConvert::doubleListValue(const Json* dictionary, const std::string& key) {
    return ConvertElements<double>(StoredList(dictionary, key), ToDouble);
}

std::vector<std::optional<std::string>> VexaDictionaryConvert::stringListValue(const Json* dictionary,
                                                                               const std::string& key) {
    return ConvertElements<std::optional<std::string>>(StoredList(dictionary, key), ToText);
}

std::vector<std::vector<int32_t>> VexaDictionaryConvert::intListListValue(const Json* dictionary,
                                                                          const std::string& key) {
    return ConvertNested<int32_t>(dictionary, key, ToInt);
}

std::vector<std::vector<float>> VexaDictionaryConvert::floatListListValue(const Json* dictionary,
                                                                          const std::string& key) {
    return ConvertNested<float>(dictionary, key, ToFloat);
}

std::vector<std::vector<double>> VexaDictionaryConvert::doubleListListValue(const Json* dictionary,
                                                                            const std::string& key) {
    return ConvertNested<double>(dictionary, key, ToDouble);
}

std::vector<std::vector<std::optional<std::string>>>
VexaDictionaryConvert::stringListListValue(const Json* dictionary, const std::string& key) {
    return ConvertNested<std::optional<std::string>>(dictionary, key, ToText);
}

engine::OrderedMap<int32_t, int32_t> VexaDictionaryConvert::intDictValue(const Json* dictionary,
                                                                         const std::string& key) {
    // Null values follow the element rule: {"7": null} gives 7 mapped to 0.
    return ConvertIntKeyed<int32_t>(dictionary, key, ToInt);
}

engine::OrderedMap<int32_t, float> VexaDictionaryConvert::intFloatDictValue(const Json* dictionary,
                                                                            const std::string& key) {
    // Only the values are read as floats; the keys still go through ToInt, so {"3": 1.5} gives 3
    // mapped to 1.5.
    return ConvertIntKeyed<float>(dictionary, key, ToFloat);
}
