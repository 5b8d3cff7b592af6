#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Character tests and case folding of the ASCII range only, for keywords, names and digits whose match must not
// follow any culture's rules. Text outside A-Z is left as it is.
namespace engine {

constexpr char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = ToLowerAscii(c);
    return result;
}

// Equality that folds only the ASCII letters A-Z.
constexpr bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i]))
            return false;
    }
    return true;
}

constexpr bool StartsWithIgnoreCaseAscii(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCaseAscii(text.substr(0, prefix.size()), prefix);
}

constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

inline constexpr char kUpperHexDigits[] = "0123456789ABCDEF";
inline constexpr char kLowerHexDigits[] = "0123456789abcdef";

// The value of a hexadecimal digit (0-9, A-F, a-f), or -1.
constexpr int HexDigitValue(char c) {
    if (IsAsciiDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace engine
