#pragma once

#include "engine/base/Culture.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/OrderedMap.h"
#include "engine/codec/TextEncoding.h"
#include "framework/core/VexaJsonHelper.h"
#include "framework/core/VexaStringExt.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa_string_detail {

// Writes a key/value error to the engine log at error level.
void LogError(const char* text);

template <class K, class V> bool TryGetKeyVal(std::string_view str, std::pair<K, V>& keyValue, const char* errorText) {
    const std::vector<std::string_view> pieces = Split(str, "|");
    if (pieces.size() == 2) {
        keyValue = std::pair<K, V>(ChangeType<K>(pieces[0]), ChangeType<V>(pieces[1]));
        return true;
    }
    keyValue = std::pair<K, V>(ChangeType<K>("0"), ChangeType<V>("0"));
    LogError(errorText);
    return false;
}

} // namespace vexa_string_detail

// The framework's text chores: composite formatting, JSON shortcuts, typed splitting, the error-message and
// stack-trace parser the crash reporter uses, and time-span texts. Numbers are written and read in
// engine::Culture::Current(); counts and positions are UTF-16 code units.
class VexaString {
public:
    // Base64 (standard alphabet, padded, one line) of the text's bytes in the encoding; UTF-8 by default.
    static std::string Base64Encode(std::string_view input);
    static std::string Base64Encode(engine::codec::TextEncoding encodeType, std::string_view input);
    // The text of the Base64 data in the encoding; FormatException when the input is not Base64. When the bytes
    // are not text in that encoding the input is answered unchanged (UTF-8 decodes bad bytes as U+FFFD).
    static std::string Base64Decode(std::string_view input);
    static std::string Base64Decode(engine::codec::TextEncoding encodeType, std::string_view input);

    // A frame of a stack trace: "class", "method", "file" and "line", in that order.
    using FrameRecord = engine::OrderedMap<std::string, std::string>;

    // Regular expressions of stack-trace frames (named groups, unanchored).
    static constexpr std::string_view FrameArgsRegex = R"(\s?\(.*\))";
    static constexpr std::string_view FrameRegexWithoutFileInfo = R"((?<class>[^\s]+)\.(?<method>[^\s\.]+)\s?\(.*\))";
    static constexpr std::string_view FrameRegexWithFileInfo =
        R"((?<class>[^\s]+)\.(?<method>[^\s\.]+)\s?\(.*\) .*[/|\\](?<file>.+):(?<line>\d+))";
    // The file part of a stack frame that has no source information.
    static constexpr std::string_view RuntimeFilenameUnknownString = "<filename unknown>";
    // The platform's line separator, then a single line feed.
#ifdef _WIN32
    static constexpr std::array<std::string_view, 2> StringDelimiters{"\r\n", "\n"};
#else
    static constexpr std::array<std::string_view, 2> StringDelimiters{"\n", "\n"};
#endif

    // Composite formatting ("{0}", "{1:D2}", "{0:F2}", "{{", "}}") in the current culture. An index past the
    // arguments or a malformed item fails with engine::FormatException.
    template <class... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 11 &&
             (std::constructible_from<engine::FormatArg, const Args&> && ...)) static std::string
        Format(std::string_view format, const Args&... args) {
        return engine::Format(engine::Culture::Current(), format, args...);
    }
    static std::string Format(std::string_view format, std::span<const engine::FormatArg> args);
    static std::string Format(std::string_view format, const std::vector<engine::FormatArg>& args);

    // Through the framework's JSON helper (the object mapper).
    template <class T> static std::string ToJson(const T& obj) {
        return VexaJsonHelper().ToJson(obj);
    }
    template <class T> static T ToObject(const std::string& json) {
        return VexaJsonHelper().ToObject<T>(json);
    }

    // Null for a null or empty text; otherwise VexaStringExt::ToArray.
    template <class T> static std::optional<std::vector<T>> ToArray(std::string_view str, char32_t separator) {
        if (str.empty())
            return std::nullopt;
        return VexaStringExt::ToArray<T>(str, separator);
    }
    template <class T> static std::optional<std::vector<T>> ToArray(const char* str, char32_t separator) {
        if (str == nullptr)
            return std::nullopt;
        return ToArray<T>(std::string_view(str), separator);
    }
    // An empty dictionary for a null or empty text; otherwise VexaStringExt::ToDictionary.
    template <class T> static engine::OrderedMap<T, int32_t> ToDictionary(std::string_view str, char32_t separator) {
        if (str.empty())
            return {};
        return VexaStringExt::ToDictionary<T>(str, separator);
    }
    template <class T> static engine::OrderedMap<T, int32_t> ToDictionary(const char* str, char32_t separator) {
        if (str == nullptr)
            return {};
        return ToDictionary<T>(std::string_view(str), separator);
    }

    // "key|value" as a pair; a text without exactly one "|" gives the pair of "0" and "0", logs an error and
    // answers false. A piece that cannot be converted fails with its conversion error.
    template <class K, class V> static bool TryGetKeyVal(std::string_view str, std::pair<K, V>& keyValue) {
        return vexa_string_detail::TryGetKeyVal(str, keyValue, "VexaString.TryGetKeyVal.keyValue.count is error");
    }
    // "k|v&k|v&..." as the pairs that TryGetKeyVal reads, in order.
    template <class K, class V> static std::vector<std::pair<K, V>> ToKeyValArray(std::string_view str) {
        std::vector<std::pair<K, V>> pairs;
        for (std::string_view piece : vexa_string_detail::Split(str, "&")) {
            std::pair<K, V> keyValue;
            if (TryGetKeyVal(piece, keyValue))
                pairs.push_back(std::move(keyValue));
        }
        return pairs;
    }

    // Name and reason of an error message: the parts around its first ":", trimmed; "Exception" and the message
    // unchanged when it has no ":".
    static std::pair<std::string, std::string> GetMessageParts(const std::string& message);
    // The frames of a stack-trace text; empty when its probe line matches neither frame expression once.
    static std::vector<FrameRecord> ParseStackTraceString(const std::string& stackTraceString);
    // The frame that the first match of `regex` in `frameString` describes, or null.
    static std::optional<FrameRecord> ParseFrameString(std::string_view regex, const std::string& frameString);

    // Seconds as "HH:mm:ss" (hours not wrapped), "mm:ss" (hours dropped), "{days}{dayUnit} HH:mm:ss" and
    // "{days}{dayUnit} "; 0 or less counts as 0.
    static std::string GetHourAndMinAndSec(int64_t second);
    static std::string GetMinAndSec(int64_t second);
    static std::string GetDayAndHourAndMinAndSec(int64_t second, const std::string& dayUnit);
    static std::string GetDayAndHourAndMinAndSec(int64_t second);
    static std::string GetDay(int64_t second, const std::string& dayUnit);

    // "yyyy-MM-dd" in the invariant culture.
    static std::string FormatYYYYMMDD(engine::DateTime dateTime);
};
