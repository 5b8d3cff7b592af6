#pragma once

#include "engine/base/Exception.h"
#include "engine/base/ProcessState.h"
#include "engine/json/Json.h"
#include "framework/core/EngineVectors.h"
#include "framework/core/VexaObjectConvert.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace vexa_convert_detail {

// What the list accessors need of a list. A JSON value is a list only when it is an array.
template <class List> struct ListTraits;

template <> struct ListTraits<engine::json::Json> {
    using Json = engine::json::Json;
    using Element = Json;
    static bool IsList(const Json& list) { return list.is_array(); }
    static std::size_t Count(const Json& list) { return list.size(); }
    template <class L> static auto& At(L& list, std::size_t index) { return list[index]; }
};

template <class T, class A> struct ListTraits<std::vector<T, A>> {
    using Element = T;
    static bool IsList(const std::vector<T, A>&) { return true; }
    static std::size_t Count(const std::vector<T, A>& list) { return list.size(); }
    template <class L> static auto& At(L& list, std::size_t index) { return list[index]; }
};

template <class List> using ListTraitsOf = ListTraits<std::remove_const_t<List>>;
template <class List> using ElementOf = typename ListTraitsOf<List>::Element;

template <class List>
concept LooseList = std::is_same_v<ElementOf<List>, engine::json::Json>;

template <class List> bool IsNullList(const List* list) {
    return list == nullptr || !ListTraitsOf<List>::IsList(*list);
}

} // namespace vexa_convert_detail

// Typed reads of one element of a list. A list is a pointer to a std::vector or a JSON array; a null pointer (or
// a JSON value that is not an array) is a null list. An index at or past the end reads as null; a negative index
// fails with ArgumentOutOfRangeException. The typed reads are for lists of loosely typed values and convert with
// VexaObjectConvert, whose failures reach the caller.
class VexaListConvert {
public:
    using Json = engine::json::Json;

    // The element at `index`, or the element type's empty value.
    template <class List> static vexa_convert_detail::ElementOf<List> objectValue(const List* list, int32_t index) {
        const auto* found = Element(list, index);
        return found == nullptr ? vexa_convert_detail::ElementOf<List>{} : *found;
    }

    template <vexa_convert_detail::LooseList List> static bool boolValue(const List* list, int32_t index) {
        return VexaObjectConvert::toBool(Value(list, index), false);
    }
    template <vexa_convert_detail::LooseList List> static int32_t intValue(const List* list, int32_t index) {
        return VexaObjectConvert::toInt(Value(list, index), 0);
    }
    template <vexa_convert_detail::LooseList List> static float floatValue(const List* list, int32_t index) {
        return VexaObjectConvert::toFloat(Value(list, index), 0);
    }
    template <vexa_convert_detail::LooseList List>
    static std::optional<std::string> stringValue(const List* list, int32_t index) {
        return VexaObjectConvert::toString(Value(list, index), std::nullopt);
    }
    template <vexa_convert_detail::LooseList List>
    static engine::Vector2 vector2Value(const List* list, int32_t index) {
        return VexaObjectConvert::toVector2(Value(list, index), engine::Vector2{});
    }
    template <vexa_convert_detail::LooseList List>
    static engine::Vector3 vector3Value(const List* list, int32_t index) {
        return VexaObjectConvert::toVector3(Value(list, index), engine::Vector3{});
    }
    template <vexa_convert_detail::LooseList List>
    static engine::Vector4 vector4Value(const List* list, int32_t index) {
        return VexaObjectConvert::toVector4(Value(list, index), engine::Vector4{});
    }
    template <vexa_convert_detail::LooseList List> static engine::Rect rectValue(const List* list, int32_t index) {
        return VexaObjectConvert::toRect(Value(list, index), engine::Rect{});
    }

    // The stored object or array itself, or null (also for a value of another kind).
    template <vexa_convert_detail::LooseList List> static auto* dictionaryValue(List* list, int32_t index) {
        return VexaObjectConvert::toDictionary(Element(list, index), Null(list));
    }
    template <class T, vexa_convert_detail::LooseList List> static auto* dictionaryValue(List* list, int32_t index) {
        return VexaObjectConvert::toDictionary<T>(Element(list, index), Null(list));
    }
    template <vexa_convert_detail::LooseList List> static auto* listValue(List* list, int32_t index) {
        return VexaObjectConvert::toList(Element(list, index), Null(list));
    }
    template <class T, vexa_convert_detail::LooseList List> static auto* listValue(List* list, int32_t index) {
        return VexaObjectConvert::toList<T>(Element(list, index), Null(list));
    }

    // A new list with the same elements; null for a null list.
    template <class List> static std::optional<std::remove_const_t<List>> copy(const List* thisList) {
        if (vexa_convert_detail::IsNullList(thisList))
            return std::nullopt;
        return *thisList;
    }

    template <class List> static bool isEmpty(const List* thisList) {
        return vexa_convert_detail::IsNullList(thisList) ||
               vexa_convert_detail::ListTraitsOf<List>::Count(*thisList) == 0;
    }

    // The index of the first element whose integer value (null as 0) equals `i`, or -1. A null list fails with
    // ArgumentNullException; an element that cannot be read as an integer fails with its conversion error.
    template <class List> static int32_t indexOfInt(const List* thisList, int32_t i) {
        if (vexa_convert_detail::IsNullList(thisList))
            throw engine::ArgumentNullException("Value cannot be null. (Parameter 'thisList')");
        const std::size_t count = vexa_convert_detail::ListTraitsOf<List>::Count(*thisList);
        for (std::size_t index = 0; index < count; ++index) {
            const auto& element = vexa_convert_detail::ListTraitsOf<List>::At(*thisList, index);
            int32_t value = 0;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(element)>, Json>)
                value = VexaObjectConvert::toInt(element, 0);
            else
                value = VexaObjectConvert::toInt(Json(element), 0);
            if (value == i)
                return static_cast<int32_t>(index);
        }
        return -1;
    }

    // Merges two arrays of objects index by index: the objects of `thisList` take the entries of the object at the
    // same index of `otherList` in place, and the answer is a new array of the merged objects; elements that are
    // objects on neither side are dropped. A null or empty `thisList` answers `otherList`, a null or empty
    // `otherList` and the same array answer `thisList` (std::nullopt stands for a null answer).
    static std::optional<Json> addList(Json* thisList, Json* otherList);

private:
    // The element at `index`, or null past the end or for a null list.
    template <class List> static auto* Element(List* list, int32_t index) {
        using Result = decltype(&vexa_convert_detail::ListTraitsOf<List>::At(*list, 0));
        if (vexa_convert_detail::IsNullList(list))
            return Result(nullptr);
        if (index < 0)
            throw engine::ArgumentOutOfRangeException(
                "Index was out of range. Must be non-negative and less than the size of the collection. "
                "(Parameter 'index')");
        if (static_cast<std::size_t>(index) >= vexa_convert_detail::ListTraitsOf<List>::Count(*list))
            return Result(nullptr);
        return &vexa_convert_detail::ListTraitsOf<List>::At(*list, static_cast<std::size_t>(index));
    }
    template <class List> static const Json& Value(const List* list, int32_t index) {
        static const Json& null = engine::NeverDestroyed<const Json>();
        const Json* found = Element(list, index);
        return found == nullptr ? null : *found;
    }
    template <class List> static auto* Null(List*) {
        using Result = std::conditional_t<std::is_const_v<List>, const Json*, Json*>;
        return Result(nullptr);
    }
};
