#include "framework/core/VexaStringExt.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Unicode.h"
#include "engine/base/Utf16.h"

namespace {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(from, start);
        if (found == std::string_view::npos)
            break;
        result.append(text.substr(start, found - start));
        result.append(to);
        start = found + from.size();
    }
    result.append(text.substr(start));
    return result;
}

} // namespace

namespace vexa_string_detail {

bool ParseBool(std::string_view text) {
    const std::string trimmed = engine::Unicode::TrimWhiteSpace(text);
    if (engine::EqualsIgnoreCaseAscii(trimmed, "True"))
        return true;
    if (engine::EqualsIgnoreCaseAscii(trimmed, "False"))
        return false;
    throw engine::FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string_view::npos)
            break;
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string Encode(char32_t c) {
    std::string text;
    engine::Utf16::AppendCodePoint(text, c);
    return text;
}

} // namespace vexa_string_detail

std::string VexaStringExt::ToWrap(std::string_view target) {
    return ReplaceAll(target, "\\n", "\n");
}

std::string VexaStringExt::ToBlank(std::string_view target) {
    return ReplaceAll(target, "\\u3000", "\u3000");
}

std::string VexaStringExt::RemoveWhitespace(std::string_view target) {
    std::string result;
    result.reserve(target.size());
    std::size_t offset = 0;
    while (offset < target.size()) {
        const std::size_t start = offset;
        const char32_t c = engine::Utf16::DecodeCodePoint(target, offset);
        if (!engine::Unicode::IsWhiteSpace(c))
            result.append(target.substr(start, offset - start));
    }
    return result;
}

std::vector<int32_t> VexaStringExt::AllIndexOf(std::string_view target, char32_t value) {
    std::vector<int32_t> positions;
    const std::u16string units = engine::Utf16::ToUtf16(target);
    if (value <= 0xFFFF) {
        for (std::size_t i = 0; i < units.size(); ++i)
            if (units[i] == static_cast<char16_t>(value))
                positions.push_back(static_cast<int32_t>(i));
        return positions;
    }
    // A character beyond the basic plane is found where its surrogate pair starts.
    const char32_t offset = value - 0x10000;
    const auto high = static_cast<char16_t>(0xD800 + (offset >> 10));
    const auto low = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    for (std::size_t i = 0; i + 1 < units.size(); ++i)
        if (units[i] == high && units[i + 1] == low)
            positions.push_back(static_cast<int32_t>(i));
    return positions;
}
