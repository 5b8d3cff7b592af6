#pragma once

// The two JSON writers over one record description (engine/json/JsonRecord.h).
//
// Member types: bool, every integer width (not char), float, double, std::string, enumerations (as their integer),
// std::vector, std::optional, std::shared_ptr, nested records, Json (written as it is) and types with
// JsonWriteValue/JsonReadValue; for the mapper also engine::OrderedMap and std::map with text, integer or
// enumeration keys.
//
// Field-based writer and reader (ToJson / FromJson / FromJsonOverwrite):
//   - keys are the field names, in declaration order; output is compact (see Dump in Json.h);
//   - only records at the top level; dictionary members are skipped on write and on read (store them through a
//     container of two lists, as the framework's serialisable dictionary does);
//   - the before-write hook runs before the members are written. Given a modifiable record it runs on that record
//     (so a container's transport lists are rebuilt in place); given a const record whose hook is not const, the
//     hook runs on a copy of that record;
//   - the after-read hook runs after the record's members have been read (nested records first);
//   - absent keys keep the member's value (its default for FromJson), unknown keys are ignored;
//   - strict kinds: booleans from JSON booleans, integers from whole numbers in the member's range, reals from
//     numbers, texts from texts, enumerations from their integer, lists from arrays, records from objects.
// Object mapper (MapperToJson / MapperToObject):
//   - keys are the property names; any supported type at the top level; dictionaries with text or integer keys
//     (integer keys are written as their decimal text);
//   - lenient numbers: integers from any number (a real is rounded to the nearest integer, ties to even) or a
//     boolean, booleans from booleans or numbers, texts from texts or numbers (the number's JSON text); a text
//     where a number is expected still fails;
//   - no hooks.
// Both readers: null reads as the empty value for texts, lists, dictionaries and records, as nullopt/nullptr for
// std::optional and std::shared_ptr, and as NaN for reals (the writers write non-finite reals as null); null for
// a boolean, integer or enumeration fails. Failures throw JsonException naming the record, the member path and
// the expected kind. Exceptions thrown by a record's own hooks pass through unchanged.
// Reals: a double is written in the shortest form that reads back to the same double; a float in the shortest
// form that reads back to the same float (0.1f is written 0.1). Whole reals keep a ".0" (2.0); very large or small
// ones take an exponent (1e+21, 5e-324).
// FromJsonOverwrite reads into a copy and assigns it on success, so a failed read leaves the record unchanged.

#include "engine/base/OrderedMap.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

// A type that writes and reads itself through JsonWriteValue / JsonReadValue found by argument-dependent lookup.
template <class T>
concept CustomJson = requires(const T& value, const Json& json, T& out) {
    { JsonWriteValue(value) } -> std::convertible_to<Json>;
    JsonReadValue(json, out);
};

namespace detail {

enum class Mode { Fields, Mapper };

// A member path, linked on the stack while reading and turned into text only for an error message.
struct Path {
    const Path* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;
    std::string_view root; // set on the outermost element: the record or type being read

    Path Child(std::string_view childKey) const { return Path{this, childKey, 0, false, {}}; }
    Path Element(std::size_t childIndex) const { return Path{this, {}, childIndex, true, {}}; }
};

std::string PathText(const Path& path);
[[noreturn]] void FailKind(const Path& path, std::string_view expected, const Json& found);
[[noreturn]] void FailRange(const Path& path, std::string_view expected, const Json& found);
[[noreturn]] void FailKey(const Path& path, std::string_view key, std::string_view expected);
[[noreturn]] void FailCustom(const Path& path, const std::exception& error);
Json ParseFor(std::string_view text, std::string_view root);

template <class T> inline constexpr bool kAlwaysFalse = false;

template <class T> struct IsVector : std::false_type {};
template <class U, class A> struct IsVector<std::vector<U, A>> : std::true_type {};

template <class T> struct IsOptional : std::false_type {};
template <class U> struct IsOptional<std::optional<U>> : std::true_type {};

template <class T> struct IsSharedPtr : std::false_type {};
template <class U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

template <class T> struct DictionaryTraits { static constexpr bool value = false; };
template <class K, class V, class H> struct DictionaryTraits<engine::OrderedMap<K, V, H>> {
    static constexpr bool value = true;
    using Key = K;
    using Value = V;
    static void Put(engine::OrderedMap<K, V, H>& map, K key, V item) { map.Set(key, std::move(item)); }
};
template <class K, class V, class C, class A> struct DictionaryTraits<std::map<K, V, C, A>> {
    static constexpr bool value = true;
    using Key = K;
    using Value = V;
    static void Put(std::map<K, V, C, A>& map, K key, V item) { map.insert_or_assign(std::move(key), std::move(item)); }
};

template <class T> inline constexpr bool kIsDictionary = DictionaryTraits<T>::value;

template <class I> constexpr std::string_view IntegerKind() {
    constexpr bool s = std::is_signed_v<I>;
    switch (sizeof(I)) {
    case 1:
        return s ? "an 8-bit integer" : "an unsigned 8-bit integer";
    case 2:
        return s ? "a 16-bit integer" : "an unsigned 16-bit integer";
    case 4:
        return s ? "a 32-bit integer" : "an unsigned 32-bit integer";
    default:
        return s ? "a 64-bit integer" : "an unsigned 64-bit integer";
    }
}

// Property entries carry no class; field entries are recognised by their member pointer.
template <class E> struct EntryTraits;
template <class C, class V> struct EntryTraits<FieldEntry<C, V>> {
    static constexpr bool isField = true;
    using Value = V;
};
template <class C, class G, class S> struct EntryTraits<PropertyEntry<C, G, S>> {
    static constexpr bool isField = false;
    static constexpr bool readOnly = std::is_same_v<S, std::nullptr_t>;
};

template <Mode M, class E> constexpr std::string_view KeyOf(const E& entry) {
    if constexpr (EntryTraits<E>::isField) {
        if constexpr (M == Mode::Fields) {
            if constexpr (kIsDictionary<typename EntryTraits<E>::Value>)
                return {};
            else
                return entry.fieldName;
        } else {
            return entry.propertyName;
        }
    } else {
        return M == Mode::Mapper ? entry.propertyName : std::string_view{};
    }
}

// Keys must be unique within each writer, checked when a record is first used.
template <Mode M, class T> constexpr bool KeysAreUnique() {
    constexpr auto members = T::VexaJsonMembers();
    constexpr std::size_t count = std::tuple_size_v<decltype(members)>;
    if constexpr (count < 2) {
        return true;
    } else {
        std::array<std::string_view, count> keys{};
        std::apply(
            [&](const auto&... entry) {
                std::size_t i = 0;
                ((keys[i++] = KeyOf<M>(entry)), ...);
            },
            members);
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t j = i + 1; j < count; ++j)
                if (!keys[i].empty() && keys[i] == keys[j])
                    return false;
        return true;
    }
}

// Appends a key known to be new to an object, skipping the linear duplicate search of the ordered object.
inline Json& AppendMember(Json& object, std::string_view key) {
    auto& items = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
    items.emplace_back(std::string(key), Json());
    return items.back().second;
}

template <class K> std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>)
        return std::to_string(key);
    else
        static_assert(kAlwaysFalse<K>, "engine::json: dictionary keys must be texts, integers or enumerations");
}

template <class K> K ParseKey(const std::string& text, const Path& path);

template <Mode M, class V> void WriteValue(Json& out, V& value);
template <Mode M, class T> void ReadValue(const Json& in, T& value, const Path& path);

template <Mode M, class Obj> void WriteMembers(Json& out, Obj& record) {
    using T = std::remove_const_t<Obj>;
    static_assert(KeysAreUnique<M, T>(), "engine::json: a record lists the same key twice");
    out = Json::object();
    std::apply(
        [&](const auto&... entry) {
            auto writeOne = [&](const auto& e) {
                using E = std::remove_cvref_t<decltype(e)>;
                const std::string_view key = KeyOf<M>(e);
                if (key.empty())
                    return;
                if constexpr (EntryTraits<E>::isField) {
                    if constexpr (!(M == Mode::Fields && kIsDictionary<typename EntryTraits<E>::Value>))
                        WriteValue<M>(AppendMember(out, key), record.*(e.member));
                } else {
                    const auto& value = (std::as_const(record).*(e.getter))();
                    WriteValue<M>(AppendMember(out, key), value);
                }
            };
            (writeOne(entry), ...);
        },
        T::VexaJsonMembers());
}

template <Mode M, class Obj> void WriteRecord(Json& out, Obj& record) {
    using T = std::remove_const_t<Obj>;
    if constexpr (M == Mode::Fields && HasBeforeSerialize<T>) {
        if constexpr (!std::is_const_v<Obj> || HookAccess::kHasConstBefore<T>) {
            HookAccess::Before(record);
            WriteMembers<M>(out, record);
        } else {
            T copy(record);
            HookAccess::Before(copy);
            WriteMembers<M>(out, copy);
        }
    } else {
        WriteMembers<M>(out, record);
    }
}

template <Mode M, class V> void WriteValue(Json& out, V& value) {
    using T = std::remove_const_t<V>;
    if constexpr (CustomJson<T>) {
        out = JsonWriteValue(std::as_const(value));
    } else if constexpr (std::is_same_v<T, Json>) {
        out = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        out = static_cast<bool>(value);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if constexpr (std::is_signed_v<U>)
            out = static_cast<std::int64_t>(value);
        else
            out = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            out = static_cast<std::int64_t>(value);
        else
            out = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out = FloatToJsonNumber(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out = value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            WriteValue<M>(out, *value);
        else
            out = nullptr;
    } else if constexpr (IsSharedPtr<T>::value) {
        if (!value)
            out = nullptr;
        else if constexpr (std::is_const_v<V>)
            WriteValue<M>(out, std::as_const(*value));
        else
            WriteValue<M>(out, *value);
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        items.reserve(value.size());
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            for (bool item : value)
                items.emplace_back(item);
        } else {
            for (auto& item : value)
                WriteValue<M>(items.emplace_back(), item);
        }
    } else if constexpr (kIsDictionary<T>) {
        static_assert(M == Mode::Mapper, "engine::json: the field-based writer writes no dictionaries; use a "
                                         "container of two lists");
        out = Json::object();
        for (auto& [key, item] : value)
            WriteValue<M>(AppendMember(out, KeyText(key)), item);
    } else if constexpr (Record<T>) {
        WriteRecord<M>(out, value);
    } else {
        static_assert(kAlwaysFalse<T>, "engine::json: this member type has no JSON form");
    }
}

template <Mode M, class I> void ReadInteger(const Json& in, I& out, const Path& path) {
    constexpr std::string_view kind = IntegerKind<I>();
    if (in.is_number_unsigned()) {
        const auto number = in.get<std::uint64_t>();
        if (!std::in_range<I>(number))
            FailRange(path, kind, in);
        out = static_cast<I>(number);
    } else if (in.is_number_integer()) {
        const auto number = in.get<std::int64_t>();
        if (!std::in_range<I>(number))
            FailRange(path, kind, in);
        out = static_cast<I>(number);
    } else if (in.is_number_float()) {
        double number = in.get<double>();
        if (!std::isfinite(number))
            FailRange(path, kind, in);
        if constexpr (M == Mode::Mapper)
            number = std::nearbyint(number);
        else if (number != std::trunc(number))
            FailKind(path, kind, in);
        const double low = static_cast<double>(std::numeric_limits<I>::min());
        const double highExclusive = std::ldexp(1.0, std::numeric_limits<I>::digits);
        if (number < low || number >= highExclusive)
            FailRange(path, kind, in);
        out = static_cast<I>(number);
    } else if (M == Mode::Mapper && in.is_boolean()) {
        out = in.get<bool>() ? 1 : 0;
    } else {
        FailKind(path, kind, in);
    }
}

template <Mode M, class R> void ReadReal(const Json& in, R& out, const Path& path) {
    constexpr std::string_view kind = std::is_same_v<R, float> ? "a 32-bit real" : "a 64-bit real";
    if (in.is_number()) {
        const double number = in.get<double>();
        if constexpr (std::is_same_v<R, float>) {
            // Halfway between the largest float and the next power of two, a double narrows to infinity.
            const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
            if (std::isfinite(number) && std::fabs(number) >= limit)
                FailRange(path, kind, in);
        }
        out = static_cast<R>(number);
    } else if (in.is_null()) {
        out = std::numeric_limits<R>::quiet_NaN();
    } else if (M == Mode::Mapper && in.is_boolean()) {
        out = in.get<bool>() ? R(1) : R(0);
    } else {
        FailKind(path, kind, in);
    }
}

template <Mode M, class T> void ReadRecord(const Json& in, T& record, const Path& path) {
    static_assert(KeysAreUnique<M, T>(), "engine::json: a record lists the same key twice");
    std::apply(
        [&](const auto&... entry) {
            auto readOne = [&](const auto& e) {
                using E = std::remove_cvref_t<decltype(e)>;
                const std::string_view key = KeyOf<M>(e);
                if (key.empty())
                    return;
                const auto found = in.find(key);
                if (found == in.end())
                    return;
                const Path child = path.Child(key);
                if constexpr (EntryTraits<E>::isField) {
                    if constexpr (!(M == Mode::Fields && kIsDictionary<typename EntryTraits<E>::Value>))
                        ReadValue<M>(*found, record.*(e.member), child);
                } else if constexpr (!EntryTraits<E>::readOnly) {
                    auto value = (std::as_const(record).*(e.getter))();
                    ReadValue<M>(*found, value, child);
                    (record.*(e.setter))(std::move(value));
                }
            };
            (readOne(entry), ...);
        },
        T::VexaJsonMembers());
    if constexpr (M == Mode::Fields && HasAfterDeserialize<T>)
        HookAccess::After(record);
}

template <Mode M, class T> void ReadValue(const Json& in, T& value, const Path& path) {
    if constexpr (CustomJson<T>) {
        try {
            JsonReadValue(in, value);
        } catch (const std::exception& error) {
            FailCustom(path, error);
        }
    } else if constexpr (std::is_same_v<T, Json>) {
        value = in;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (in.is_boolean())
            value = in.get<bool>();
        else if (M == Mode::Mapper && in.is_number())
            value = in.get<double>() != 0.0;
        else
            FailKind(path, "a boolean", in);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadInteger<M>(in, number, path);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger<M>(in, value, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        ReadReal<M>(in, value, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (in.is_string())
            value = in.get_ref<const std::string&>();
        else if (in.is_null())
            value.clear();
        else if (M == Mode::Mapper && in.is_number())
            value = Dump(in);
        else
            FailKind(path, "a text", in);
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) {
            value.reset();
        } else {
            typename T::value_type item = value ? *value : typename T::value_type{};
            ReadValue<M>(in, item, path);
            value = std::move(item);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        using U = typename T::element_type;
        if (in.is_null()) {
            value.reset();
        } else {
            // A fresh object: the old one may be shared, and a failed read must not have changed it.
            auto fresh = value ? std::make_shared<U>(*value) : std::make_shared<U>();
            ReadValue<M>(in, *fresh, path);
            value = std::move(fresh);
        }
    } else if constexpr (IsVector<T>::value) {
        if (in.is_null()) {
            value.clear();
        } else if (in.is_array()) {
            T items;
            items.reserve(in.size());
            for (std::size_t i = 0; i < in.size(); ++i) {
                typename T::value_type item{};
                ReadValue<M>(in[i], item, path.Element(i));
                items.push_back(std::move(item));
            }
            value = std::move(items);
        } else {
            FailKind(path, "an array", in);
        }
    } else if constexpr (kIsDictionary<T>) {
        static_assert(M == Mode::Mapper, "engine::json: the field-based reader reads no dictionaries; use a "
                                         "container of two lists");
        using Traits = DictionaryTraits<T>;
        if (in.is_null()) {
            value = T{};
        } else if (in.is_object()) {
            T items;
            for (const auto& [keyText, itemJson] : in.items()) {
                auto key = ParseKey<typename Traits::Key>(keyText, path);
                typename Traits::Value item{};
                ReadValue<M>(itemJson, item, path.Child(keyText));
                Traits::Put(items, std::move(key), std::move(item));
            }
            value = std::move(items);
        } else {
            FailKind(path, "an object", in);
        }
    } else if constexpr (Record<T>) {
        if (in.is_object())
            ReadRecord<M>(in, value, path);
        else if (in.is_null())
            value = T{};
        else
            FailKind(path, "an object", in);
    } else {
        static_assert(kAlwaysFalse<T>, "engine::json: this member type has no JSON form");
    }
}

template <class K> K ParseKey(const std::string& text, const Path& path) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        using I = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
        const auto parsed = TryParse(text);
        if (!parsed || !parsed->is_number_integer())
            FailKey(path, text, IntegerKind<I>());
        I result{};
        if (parsed->is_number_unsigned()) {
            const auto n = parsed->get<std::uint64_t>();
            if (!std::in_range<I>(n))
                FailKey(path, text, IntegerKind<I>());
            result = static_cast<I>(n);
        } else {
            const auto n = parsed->get<std::int64_t>();
            if (!std::in_range<I>(n))
                FailKey(path, text, IntegerKind<I>());
            result = static_cast<I>(n);
        }
        return static_cast<K>(result);
    }
}

template <class T> std::string_view RootName() {
    if constexpr (Record<T>)
        return T::VexaJsonName();
    else
        return "value";
}

} // namespace detail

// --- Field-based writer and reader -----------------------------------------------------------------------------

// The record as a JSON object (field names, declaration order).
template <class R>
requires Record<std::remove_cvref_t<R>> Json ToJsonValue(R&& record) {
    Json out;
    auto& target = record;
    detail::WriteRecord<detail::Mode::Fields>(out, target);
    return out;
}

// The record as compact JSON text.
template <class R>
requires Record<std::remove_cvref_t<R>> std::string ToJson(R&& record) {
    return Dump(ToJsonValue(std::forward<R>(record)));
}

// Reads the members found in `value` into `record`; fails (record unchanged) when `value` is not an object.
template <Record T> void FromJsonValueOverwrite(const Json& value, T& record) {
    const detail::Path root{nullptr, {}, 0, false, T::VexaJsonName()};
    if (!value.is_object())
        detail::FailKind(root, "an object", value);
    T copy(record);
    detail::ReadRecord<detail::Mode::Fields>(value, copy, root);
    record = std::move(copy);
}

template <Record T> T FromJsonValue(const Json& value) {
    const detail::Path root{nullptr, {}, 0, false, T::VexaJsonName()};
    if (!value.is_object())
        detail::FailKind(root, "an object", value);
    T record{};
    detail::ReadRecord<detail::Mode::Fields>(value, record, root);
    return record;
}

template <Record T> T FromJson(std::string_view text) {
    return FromJsonValue<T>(detail::ParseFor(text, T::VexaJsonName()));
}

template <Record T> void FromJsonOverwrite(std::string_view text, T& record) {
    FromJsonValueOverwrite(detail::ParseFor(text, T::VexaJsonName()), record);
}

// --- Object mapper ----------------------------------------------------------------------------------------------

template <class T> Json MapperToJsonValue(const T& value) {
    Json out;
    detail::WriteValue<detail::Mode::Mapper>(out, value);
    return out;
}

template <class T> std::string MapperToJson(const T& value) {
    return Dump(MapperToJsonValue(value));
}

template <class T> T MapperFromJsonValue(const Json& value) {
    const detail::Path root{nullptr, {}, 0, false, detail::RootName<T>()};
    T result{};
    detail::ReadValue<detail::Mode::Mapper>(value, result, root);
    return result;
}

template <class T> T MapperToObject(std::string_view text) {
    return MapperFromJsonValue<T>(detail::ParseFor(text, detail::RootName<T>()));
}

} // namespace engine::json
