#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Exception.h"

// Pieces of the custom date and time format patterns that DateTime and TimeSpan read alike: a pattern is first
// scanned into tokens, then each type writes or reads the tokens in its own way.
namespace engine::pattern_detail {

inline constexpr int64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

inline constexpr const char* kBadFormatMessage = "Input string was not in a correct format.";

[[noreturn]] void ThrowBadFormat();

// One element of a custom pattern.
struct PatternToken {
    enum class Kind {
        // A run of one specifier letter ("yyyy"), or any other single character (':', '-', 'K').
        Field,
        // Text to copy: a quoted literal, or the character after a backslash.
        Literal,
        // An unquoted "GMT" where the scan was asked to see it as one word.
        GmtWord,
        // The pattern is malformed here; `text` is the message. Nothing follows it.
        Invalid,
    };
    Kind kind = Kind::Field;
    char letter = 0;
    int count = 1;
    std::string text;
    // A literal written as "\x": matched exactly when reading, even where white space is otherwise free.
    bool escaped = false;
    // Written as "%x": it stands alone and does not combine with its neighbours.
    bool alone = false;
};

// Splits a custom pattern into tokens. Runs of the letters d f F g h H m M s t y z form one token; "%x" gives
// the single specifier x; a malformed piece (an unclosed quote, a trailing '\' or '%', "%%") ends the list with
// an Invalid token, so that whoever walks the tokens fails at the same place a left-to-right reading would.
std::vector<PatternToken> ScanPattern(std::string_view format, bool gmtWord = false);

// Writes a custom pattern: literals as they are, each field token through `writeField(out, token)`. A malformed
// pattern throws FormatException where its first bad piece is reached.
template <class WriteField> std::string WritePattern(std::string_view format, WriteField&& writeField) {
    std::string out;
    for (const PatternToken& token : ScanPattern(format)) {
        if (token.kind == PatternToken::Kind::Invalid)
            throw FormatException(token.text);
        if (token.kind == PatternToken::Kind::Literal)
            out += token.text;
        else
            writeField(out, token);
    }
    return out;
}

// Appends `value` in decimal, with leading zeros up to `digits` digits.
void AppendPadded(std::string& out, int64_t value, int digits);

// The first `digits` digits of a seven-digit fraction of a second, without trailing zeros; empty when they are
// all zero.
std::string TrimmedFraction(int64_t fraction, int digits);

} // namespace engine::pattern_detail
