#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/Culture.h"
#include "engine/base/NumberFormat.h"

namespace engine {

namespace format_detail {
// Hides engine's number ToString overloads from the free-function check below, so only overloads found by
// argument-dependent lookup count.
void ToString() = delete;

template <class T>
concept HasFormattingToString = requires(const T& value, const std::string& format, const Culture& culture) {
    { value.ToString(format, culture) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasMemberToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFreeToString = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string>;
};
template <class T> std::string CallFreeToString(const T& value) {
    return std::string(ToString(value));
}
template <class T>
concept Textual = std::is_convertible_v<const T&, std::string_view>;
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
} // namespace format_detail

// One argument of composite formatting: null, a bool, a number, a text, or any value that can write itself
// (a member ToString(format, culture), a member ToString() or a free ToString(value)).
class FormatArg {
public:
    // Writes a value that takes the item's format string and culture.
    using Formatter = std::function<std::string(std::string_view format, const Culture& culture)>;
    using Value =
        std::variant<std::monostate, bool, int32_t, uint32_t, int64_t, uint64_t, float, double, std::string, Formatter>;

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(std::monostate) {}
    FormatArg(bool value) : m_value(value) {}
    // A char is formatted as a one-character text, not as its code.
    FormatArg(char value) : m_value(std::string(1, value)) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value) {
        if constexpr (sizeof(T) < 4) {
            // Narrow integers keep their width for hexadecimal text.
            m_value = Formatter([value](std::string_view format, const Culture& culture) {
                return engine::ToString(value, format, culture);
            });
        } else if constexpr (std::is_signed_v<T>) {
            if constexpr (sizeof(T) <= 4)
                m_value = static_cast<int32_t>(value);
            else
                m_value = static_cast<int64_t>(value);
        } else {
            if constexpr (sizeof(T) <= 4)
                m_value = static_cast<uint32_t>(value);
            else
                m_value = static_cast<uint64_t>(value);
        }
    }
    FormatArg(float value) : m_value(value) {}
    FormatArg(double value) : m_value(value) {}
    // A null pointer is a null argument.
    FormatArg(const char* text) {
        if (text != nullptr)
            m_value = std::string(text);
    }
    FormatArg(std::string text) : m_value(std::move(text)) {}
    FormatArg(std::string_view text) : m_value(std::string(text)) {}
    template <class T> FormatArg(const std::optional<T>& value) {
        if (value.has_value())
            *this = FormatArg(*value);
    }
    // Enumerations without their own ToString write their number.
    template <class T>
    requires std::is_enum_v<T> &&(!format_detail::HasFreeToString<T>)FormatArg(T value)
        : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {}
    template <class T>
    requires(!std::is_arithmetic_v<T> && !format_detail::Textual<T> && !format_detail::IsOptional<T>::value &&
             (format_detail::HasFormattingToString<T> || format_detail::HasMemberToString<T> ||
              format_detail::HasFreeToString<T>)) FormatArg(const T& value) {
        if constexpr (format_detail::HasFormattingToString<T>)
            m_value = Formatter([value](std::string_view format, const Culture& culture) {
                return std::string(value.ToString(std::string(format), culture));
            });
        else if constexpr (format_detail::HasMemberToString<T>)
            m_value = std::string(value.ToString());
        else
            m_value = format_detail::CallFreeToString(value);
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    const Value& Get() const { return m_value; }

    // The argument's text: "" for null, "True"/"False", numbers through ToString(value, format, culture); the
    // format is ignored for texts and bools.
    std::string ToString(std::string_view format, const Culture& culture) const;

private:
    Value m_value;
};

// Composite formatting: "{index[,alignment][:formatString]}" items are replaced by the argument's text,
// padded with spaces to |alignment| (right-aligned, left-aligned when negative); "{{" and "}}" are braces.
// Throws FormatException "Index (zero based) must be greater than or equal to zero and less than the size of the
// argument list." for an index past the arguments and "Input string was not in a correct format." for a
// malformed item.
std::string Format(const Culture& culture, std::string_view format, std::span<const FormatArg> args);
std::string Format(const Culture& culture, std::string_view format, const std::vector<FormatArg>& args);

template <class... Args> std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return Format(culture, format, std::span<const FormatArg>());
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return Format(culture, format, std::span<const FormatArg>(list, sizeof...(Args)));
    }
}

// Appends to an existing text, for callers that build long texts.
void AppendFormat(std::string& output, const Culture& culture, std::string_view format,
                  std::span<const FormatArg> args);

} // namespace engine
