/*
 * Turns a custom format pattern into a list of tokens and supplies the digit helpers for writing
 * fields. ScanPattern walks the text from left to right, choosing by the current character and
 * advancing by the length of the piece it consumed. Malformed input does not throw here: it
 * becomes an Invalid token that ends the list, and the reader of the tokens decides when to fail.
 */
#include "engine/base/PatternText.h"

#include "engine/base/Exception.h"

namespace engine::pattern_detail {

namespace {

bool IsRunLetter(char ch) {
    return std::string_view("dfFghHmMstyz").find(ch) != std::string_view::npos;
}

// Counts the character at `pos` itself, so for a valid position the result is at least 1.
size_t RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) {
        ++end;
    }
    return end - pos;
}

PatternToken Invalid(std::string message) {
    PatternToken token;
    token.kind = PatternToken::Kind::Invalid;
    token.text = std::move(message);
    return token;
}

PatternToken Literal(std::string text, bool escaped) {
    PatternToken token;
    token.kind = PatternToken::Kind::Literal;
    token.text = std::move(text);
    token.escaped = escaped;
    return token;
}

// The literal that starts with the quote at `pos` (a backslash inside escapes the next character); `length`
// receives the length of the quoted text including both quotes.
PatternToken ScanQuoted(std::string_view format, size_t pos, size_t& length) {
    // Only the same kind of quote closes the literal; the other kind is plain text inside it. For
    // 'a\'b' the text becomes a'b and `length` is 6.
    const char quote = format[pos];
    std::string text;
    size_t i = pos + 1;
    while (i < format.size()) {
        const char ch = format[i++];
        if (ch == quote) {
            length = i - pos;
            return Literal(std::move(text), false);
        }
        if (ch == '\\') {
            if (i >= format.size()) {
                return Invalid(kBadFormatMessage);
            }
            text += format[i++];
        } else {
            text += ch;
        }
    }
    // `length` is left unset on failure, which is harmless because ScanPattern stops at an Invalid
    // token before advancing.
    return Invalid(std::string("Cannot find a matching quote character for the character '") + quote + "'.");
}

} // namespace

void ThrowBadFormat() {
    throw FormatException(kBadFormatMessage);
}

std::vector<PatternToken> ScanPattern(std::string_view format, bool gmtWord) {
    std::vector<PatternToken> tokens;
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        size_t length = 1;
        switch (ch) {
        case '\'':
        case '"':
            tokens.push_back(ScanQuoted(format, i, length));
            break;
        case '%': {
            if (i + 1 >= format.size() || format[i + 1] == '%') {
                tokens.push_back(Invalid(kBadFormatMessage));
                break;
            }
            // The one-character substring keeps the specifier from joining its neighbours: "%dd"
            // gives a lone d, then a separate d. It yields exactly one token, and a quote or
            // backslash after '%' comes back as Invalid since nothing follows it there.
            for (PatternToken& token : ScanPattern(format.substr(i + 1, 1))) {
                token.alone = true;
                tokens.push_back(std::move(token));
            }
            length = 2;
            break;
        }
        case '\\':
            if (i + 1 >= format.size()) {
                tokens.push_back(Invalid(kBadFormatMessage));
                break;
            }
            tokens.push_back(Literal(std::string(1, format[i + 1]), true));
            length = 2;
            break;
        default: {
            PatternToken token;
            token.letter = ch;
            // With `gmtWord` off, the same three letters become separate fields G, M and T.
            if (gmtWord && format.substr(i, 3) == "GMT") {
                token.kind = PatternToken::Kind::GmtWord;
                length = 3;
            } else if (IsRunLetter(ch)) {
                length = RepeatCount(format, i);
            }
            // The count is the number of pattern characters covered: 4 for "yyyy", 1 for ':', 3
            // for the GMT word.
            token.count = static_cast<int>(length);
            tokens.push_back(std::move(token));
            break;
        }
        }
        // Each case above has pushed at least one token, so back() is valid. The breaks inside the
        // switch leave only the switch; this one ends the scan.
        if (tokens.back().kind == PatternToken::Kind::Invalid) {
            break;
        }
        i += length;
    }
    return tokens;
}

void AppendPadded(std::string& out, int64_t value, int digits) {
    std::string text = std::to_string(value);
    // Pads but never cuts: 5 with two digits gives "05", while 123 with two digits stays "123".
    if (static_cast<int>(text.size()) < digits) {
        out.append(digits - text.size(), '0');
    }
    out += text;
}

std::string TrimmedFraction(int64_t fraction, int digits) {
    // `digits` must lie in 0 to 7, as it selects the power of ten that drops the unwanted low
    // digits.
    int64_t value = fraction / kPow10[7 - digits];
    int effective = digits;
    while (effective > 0 && value % 10 == 0) {
        value /= 10;
        --effective;
    }
    std::string out;
    if (effective > 0) {
        // Padding restores leading zeros lost in the integer. For fraction 500000 and three
        // digits, value is 50, trimmed to 5 with two digits left, which gives "05" and not "5".
        AppendPadded(out, value, effective);
    }
    return out;
}

} // namespace engine::pattern_detail
