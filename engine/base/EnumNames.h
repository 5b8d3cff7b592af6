#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// One member of an enumeration and the text it is known by.
template <class E> struct EnumName {
    E Value;
    std::string_view Name;
};

// The names of an enumeration's members, listed once next to the enumeration; its ToString and TryParse both read
// this table. A name matches exactly (letter case counts). A value or a text that is not listed is answered with
// nothing, and each enumeration's ToString chooses what it shows for such a value. The names are string literals,
// so Name(...).data() is a terminated C string.
template <class E, std::size_t N> class EnumNames {
    static_assert(std::is_enum_v<E>, "EnumNames lists the members of an enumeration");

public:
    constexpr explicit EnumNames(const EnumName<E> (&entries)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            m_Entries[i] = entries[i];
    }
    constexpr explicit EnumNames(const std::array<EnumName<E>, N>& entries) : m_Entries(entries) {}

    // The first name listed for the value.
    constexpr std::optional<std::string_view> Find(E value) const {
        for (const EnumName<E>& entry : m_Entries)
            if (entry.Value == value)
                return entry.Name;
        return std::nullopt;
    }

    // The member of that name.
    constexpr std::optional<E> Parse(std::string_view name) const {
        for (const EnumName<E>& entry : m_Entries)
            if (entry.Name == name)
                return entry.Value;
        return std::nullopt;
    }

    // TryParse with an out parameter: false leaves value as it was.
    constexpr bool TryParse(std::string_view name, E& value) const {
        const std::optional<E> found = Parse(name);
        if (found)
            value = *found;
        return found.has_value();
    }

    // The name, or fallback for a value that is not listed.
    constexpr std::string_view NameOr(E value, std::string_view fallback) const {
        return Find(value).value_or(fallback);
    }

    // The name, or the value's number for one that is not listed (as the text of an undefined member reads).
    std::string NameOrNumber(E value) const {
        if (const std::optional<std::string_view> name = Find(value))
            return std::string(*name);
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }

    constexpr bool Contains(E value) const { return Find(value).has_value(); }

    constexpr const std::array<EnumName<E>, N>& Entries() const { return m_Entries; }

private:
    std::array<EnumName<E>, N> m_Entries{};
};

// constexpr auto kNames = MakeEnumNames<Mode>({{Mode::A, "A"}, {Mode::B, "B"}});
template <class E, std::size_t N> constexpr EnumNames<E, N> MakeEnumNames(const EnumName<E> (&entries)[N]) {
    return EnumNames<E, N>(entries);
}

// For an enumeration numbered 0, 1, 2 and on: its names in that order.
template <class E, std::size_t N>
constexpr EnumNames<E, N> MakeSequentialEnumNames(const std::string_view (&names)[N]) {
    std::array<EnumName<E>, N> entries{};
    for (std::size_t i = 0; i < N; ++i)
        entries[i] = EnumName<E>{static_cast<E>(i), names[i]};
    return EnumNames<E, N>(entries);
}

} // namespace engine
