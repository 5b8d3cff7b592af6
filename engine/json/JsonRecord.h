#pragma once

// One description per record type, shared by the field-based writer/reader and the object mapper
// (engine/json/JsonSerializer.h).
//
// A record lists its members once, in declaration order, at the end of its class body:
//
//     struct BuildInfo {
//         std::string mGameVersion;
//         int mInternalGameVersion = 0;
//         std::string mEND_OF_JSON;
//
//         VEXA_JSON_RECORD(BuildInfo,
//                          VEXA_FIELD(mGameVersion, "GameVersion"),
//                          VEXA_FIELD(mInternalGameVersion, "InternalGameVersion"),
//                          VEXA_FIELD_ONLY(mEND_OF_JSON))
//     };
//
// Every entry carries up to two keys:
//   - the field name, the key of the field-based writer and reader (always the member's own name);
//   - the property name, the key of the object mapper.
// Entries:
//   VEXA_FIELD(member)               both writers, key = member name (a public field)
//   VEXA_FIELD(member, "Property")   field-based key = member name, mapper key = "Property" (a field marked for
//                                    serialisation with a plain property of another name over it)
//   VEXA_FIELD_ONLY(member)          field-based writer only (a field marked for serialisation, no property)
//   VEXA_MAPPER_FIELD(member)        object mapper only, key = member name; VEXA_MAPPER_FIELD(member, "Name")
//                                    with another key (a public member the field-based writer does not see)
//   VEXA_PROPERTY(Name)              object mapper only, through `Name()` and `SetName(value)`
//   VEXA_PROPERTY_READONLY(Name)     object mapper only, through `Name()`: written, ignored on read
// Getters must be const member functions, and neither a getter nor a setter may be overloaded.
//
// The macro expands to public static members, so it leaves the class body in public access; put it last.
// Private members may be listed: the description is a member of the class.
// A derived record lists its base's members first with VEXA_JSON_RECORD_DERIVED(Type, Base, entries...).
//
// Optional hooks, detected by name (they may be private): `void OnBeforeSerialize()` runs before the field-based
// writer writes the members, `void OnAfterDeserialize()` after the field-based reader has read them. The object
// mapper calls neither.
//
// A member type the writers do not know can take part through two free functions found by argument-dependent
// lookup: `Json JsonWriteValue(const T&)` and `void JsonReadValue(const Json&, T&)`.

#include "engine/json/Json.h"

#include <concepts>
#include <cstddef>
#include <string_view>
#include <tuple>

namespace engine::json {

// A data member. An empty key means the member is invisible to that writer.
template <class Class, class Value> struct FieldEntry {
    Value Class::*member;
    std::string_view fieldName;
    std::string_view propertyName;
};

// A property of the object mapper, read through a getter and written through a setter (nullptr: read-only).
template <class Class, class Getter, class Setter> struct PropertyEntry {
    std::string_view propertyName;
    Getter getter;
    Setter setter;
};

namespace detail {

template <class C, class V> constexpr FieldEntry<C, V> MakeField(V C::*member, std::string_view name) {
    return {member, name, name};
}
template <class C, class V>
constexpr FieldEntry<C, V> MakeField(V C::*member, std::string_view name, std::string_view property) {
    return {member, name, property};
}
template <class C, class V> constexpr FieldEntry<C, V> MakeFieldOnly(V C::*member, std::string_view name) {
    return {member, name, {}};
}
template <class C, class V> constexpr FieldEntry<C, V> MakeMapperField(V C::*member, std::string_view name) {
    return {member, {}, name};
}
template <class C, class V>
constexpr FieldEntry<C, V> MakeMapperField(V C::*member, std::string_view, std::string_view property) {
    return {member, {}, property};
}
template <class Getter, class Setter> constexpr auto MakeProperty(std::string_view name, Getter getter, Setter setter) {
    return PropertyEntry<void, Getter, Setter>{name, getter, setter};
}
template <class Getter> constexpr auto MakeProperty(std::string_view name, Getter getter) {
    return PropertyEntry<void, Getter, std::nullptr_t>{name, getter, nullptr};
}

} // namespace detail

// A type with a description.
template <class T>
concept Record = requires {
    T::VexaJsonMembers();
    { T::VexaJsonName() } -> std::convertible_to<std::string_view>;
};

namespace detail {

// Befriended by every described record, so that hooks may be private.
struct HookAccess {
    template <class T> static constexpr bool kHasBefore = requires(T& record) { record.OnBeforeSerialize(); };
    template <class T> static constexpr bool kHasConstBefore = requires(const T& record) {
        record.OnBeforeSerialize();
    };
    template <class T> static constexpr bool kHasAfter = requires(T& record) { record.OnAfterDeserialize(); };

    template <class T> static void Before(T& record) { record.OnBeforeSerialize(); }
    template <class T> static void After(T& record) { record.OnAfterDeserialize(); }
};

} // namespace detail

template <class T>
concept HasBeforeSerialize = detail::HookAccess::kHasBefore<T>;

template <class T>
concept HasAfterDeserialize = detail::HookAccess::kHasAfter<T>;

} // namespace engine::json

#define VEXA_JSON_RECORD(Type, ...)                                                                                    \
    friend struct ::engine::json::detail::HookAccess;                                                                  \
                                                                                                                       \
public:                                                                                                                \
    using VexaJsonSelf = Type;                                                                                         \
    static constexpr std::string_view VexaJsonName() {                                                                 \
        return #Type;                                                                                                  \
    }                                                                                                                  \
    static constexpr auto VexaJsonMembers() {                                                                          \
        return std::make_tuple(__VA_ARGS__);                                                                           \
    }

#define VEXA_JSON_RECORD_DERIVED(Type, Base, ...)                                                                      \
    friend struct ::engine::json::detail::HookAccess;                                                                  \
                                                                                                                       \
public:                                                                                                                \
    using VexaJsonSelf = Type;                                                                                         \
    static constexpr std::string_view VexaJsonName() {                                                                 \
        return #Type;                                                                                                  \
    }                                                                                                                  \
    static constexpr auto VexaJsonMembers() {                                                                          \
        return std::tuple_cat(Base::VexaJsonMembers(), std::make_tuple(__VA_ARGS__));                                  \
    }

#define VEXA_FIELD(member, ...)                                                                                        \
    ::engine::json::detail::MakeField(&VexaJsonSelf::member, #member __VA_OPT__(, ) __VA_ARGS__)
#define VEXA_FIELD_ONLY(member) ::engine::json::detail::MakeFieldOnly(&VexaJsonSelf::member, #member)
#define VEXA_MAPPER_FIELD(member, ...)                                                                                 \
    ::engine::json::detail::MakeMapperField(&VexaJsonSelf::member, #member __VA_OPT__(, ) __VA_ARGS__)
#define VEXA_PROPERTY(Name) ::engine::json::detail::MakeProperty(#Name, &VexaJsonSelf::Name, &VexaJsonSelf::Set##Name)
#define VEXA_PROPERTY_READONLY(Name) ::engine::json::detail::MakeProperty(#Name, &VexaJsonSelf::Name)
