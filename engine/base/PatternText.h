#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Exception.h"

// Pieces of the custom date and time format patterns that DateTime and TimeSpan read alike.
namespace engine::pattern_detail {

// Appends `value` in decimal, with leading zeros up to `digits` digits.
inline void AppendPadded(std::string& out, int64_t value, int digits) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < digits) {
        out.append(digits - text.size(), '0');
    }
    out += text;
}

// How many times the character at `pos` repeats from there on.
inline int RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) {
        ++end;
    }
    return static_cast<int>(end - pos);
}

// Appends the literal that starts with the quote at `pos` (a backslash inside escapes the next character) and
// returns the length of the quoted text including both quotes.
inline size_t AppendQuoted(std::string_view format, size_t pos, std::string& out) {
    const char quote = format[pos];
    size_t i = pos + 1;
    while (i < format.size()) {
        const char ch = format[i++];
        if (ch == quote) {
            return i - pos;
        }
        if (ch == '\\') {
            if (i >= format.size()) {
                throw FormatException("Input string was not in a correct format.");
            }
            out += format[i++];
        } else {
            out += ch;
        }
    }
    throw FormatException(std::string("Cannot find a matching quote character for the character '") + quote + "'.");
}

} // namespace engine::pattern_detail
