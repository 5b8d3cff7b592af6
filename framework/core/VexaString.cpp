#include "framework/core/VexaString.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Unicode.h"
#include "engine/base/Utf16.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace vexa_string_detail {

void LogError(const char* text) {
    engine::Log::Error(text);
}

} // namespace vexa_string_detail

namespace {

// A compiled frame expression with the numbers of its named groups (-1 for a group it lacks).
struct FrameExpression {
    std::unique_ptr<icu::RegexPattern> pattern;
    int classGroup = -1;
    int methodGroup = -1;
    int fileGroup = -1;
    int lineGroup = -1;
};

int GroupNumber(const icu::RegexPattern& pattern, const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t number = pattern.groupNumberFromName(icu::UnicodeString(name, -1, US_INV), status);
    return U_SUCCESS(status) ? number : -1;
}

// Compiled once per expression text. The engine log hook may parse stack texts from any thread; a compiled
// pattern is immutable and may be shared, matchers are made per call.
const FrameExpression& Compile(std::string_view regex) {
    static std::mutex& mutex = engine::NeverDestroyed<std::mutex>();
    static auto& cache = engine::NeverDestroyed<std::map<std::string, std::unique_ptr<FrameExpression>, std::less<>>>();
    std::lock_guard<std::mutex> lock(mutex);
    auto found = cache.find(regex);
    if (found != cache.end())
        return *found->second;

    auto expression = std::make_unique<FrameExpression>();
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    // Only a line feed ends a line for "." and "$" (UREGEX_UNIX_LINES); a carriage return is an ordinary character.
    expression->pattern.reset(icu::RegexPattern::compile(
        icu::UnicodeString::fromUTF8(icu::StringPiece(regex.data(), static_cast<int32_t>(regex.size()))),
        UREGEX_UNIX_LINES, parseError, status));
    if (U_FAILURE(status) || expression->pattern == nullptr)
        throw engine::ArgumentException("Invalid regular expression: " + std::string(regex));
    expression->classGroup = GroupNumber(*expression->pattern, "class");
    expression->methodGroup = GroupNumber(*expression->pattern, "method");
    expression->fileGroup = GroupNumber(*expression->pattern, "file");
    expression->lineGroup = GroupNumber(*expression->pattern, "line");
    return *cache.emplace(std::string(regex), std::move(expression)).first->second;
}

std::unique_ptr<icu::RegexMatcher> Matcher(const FrameExpression& expression, const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(expression.pattern->matcher(text, status));
    if (U_FAILURE(status))
        return nullptr;
    return matcher;
}

// Whether the expression matches the text exactly once.
bool MatchesOnce(const FrameExpression& expression, const std::string& text) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    const auto matcher = Matcher(expression, unicode);
    if (matcher == nullptr)
        return false;
    int count = 0;
    UErrorCode status = U_ZERO_ERROR;
    while (count < 2 && matcher->find(status) && U_SUCCESS(status))
        ++count;
    return count == 1;
}

// The text of a group that took part in the match, or null.
std::optional<std::string> Group(icu::RegexMatcher& matcher, int group) {
    if (group < 0)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    if (matcher.start(group, status) < 0 || U_FAILURE(status))
        return std::nullopt;
    const icu::UnicodeString value = matcher.group(group, status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::string text;
    value.toUTF8String(text);
    return text;
}

std::optional<VexaString::FrameRecord> ParseFrame(const FrameExpression& expression, const std::string& frameString) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(frameString);
    const auto matcher = Matcher(expression, unicode);
    if (matcher == nullptr)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    if (!matcher->find(status) || U_FAILURE(status))
        return std::nullopt;
    const std::optional<std::string> className = Group(*matcher, expression.classGroup);
    const std::optional<std::string> method = Group(*matcher, expression.methodGroup);
    if (!className || !method)
        return std::nullopt;
    std::string file = Group(*matcher, expression.fileGroup).value_or(*className);
    std::string line = Group(*matcher, expression.lineGroup).value_or("0");
    if (file == VexaString::RuntimeFilenameUnknownString) {
        file = *className;
        line = "0";
    }
    VexaString::FrameRecord record;
    record.Add("class", *className);
    record.Add("method", *method);
    record.Add("file", file);
    record.Add("line", line);
    return record;
}

// Splits at every delimiter, trying them in order at each position; empty pieces are kept.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t length = 0;
        for (std::string_view delimiter : VexaString::StringDelimiters) {
            if (!delimiter.empty() && text.compare(position, delimiter.size(), delimiter) == 0) {
                length = delimiter.size();
                break;
            }
        }
        if (length == 0) {
            ++position;
            continue;
        }
        pieces.push_back(text.substr(start, position - start));
        position += length;
        start = position;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

int64_t NotNegative(int64_t second) {
    return second < 0 ? 0 : second;
}

} // namespace

std::string VexaString::Format(std::string_view format, std::span<const engine::FormatArg> args) {
    return engine::Format(engine::Culture::Current(), format, args);
}

std::string VexaString::Format(std::string_view format, const std::vector<engine::FormatArg>& args) {
    return engine::Format(engine::Culture::Current(), format, args);
}

std::pair<std::string, std::string> VexaString::GetMessageParts(const std::string& message) {
    const std::size_t colon = message.find(':');
    if (colon == std::string::npos)
        return {"Exception", message};
    return {engine::Unicode::TrimWhiteSpace(std::string_view(message).substr(0, colon)),
            engine::Unicode::TrimWhiteSpace(std::string_view(message).substr(colon + 1))};
}

std::vector<VexaString::FrameRecord> VexaString::ParseStackTraceString(const std::string& stackTraceString) {
    std::vector<FrameRecord> frames;
    const std::vector<std::string> lines = SplitLines(stackTraceString);
    if (lines.empty())
        return frames;
    const std::string& probe = lines.size() < 3 ? lines[0] : lines[1];

    const FrameExpression* chosen = nullptr;
    if (const FrameExpression& withFile = Compile(FrameRegexWithFileInfo); MatchesOnce(withFile, probe))
        chosen = &withFile;
    else if (const FrameExpression& withoutFile = Compile(FrameRegexWithoutFileInfo); MatchesOnce(withoutFile, probe))
        chosen = &withoutFile;
    if (chosen == nullptr)
        return frames;

    for (const std::string& line : lines) {
        if (std::optional<FrameRecord> frame = ParseFrame(*chosen, line))
            frames.push_back(std::move(*frame));
    }
    return frames;
}

std::optional<VexaString::FrameRecord> VexaString::ParseFrameString(std::string_view regex,
                                                                    const std::string& frameString) {
    return ParseFrame(Compile(regex), frameString);
}

std::string VexaString::GetHourAndMinAndSec(int64_t second) {
    const int64_t s = NotNegative(second);
    return Format("{0:D2}:{1:D2}:{2:D2}", s / 3600, s % 3600 / 60, s % 60);
}

std::string VexaString::GetMinAndSec(int64_t second) {
    const int64_t s = NotNegative(second);
    return Format("{0:D2}:{1:D2}", s % 3600 / 60, s % 60);
}

std::string VexaString::GetDayAndHourAndMinAndSec(int64_t second, const std::string& dayUnit) {
    const int64_t s = NotNegative(second);
    return Format("{0:D}{1} {2:D2}:{3:D2}:{4:D2}", s / 86400, dayUnit, s % 86400 / 3600, s % 3600 / 60, s % 60);
}

std::string VexaString::GetDayAndHourAndMinAndSec(int64_t second) {
    return GetDayAndHourAndMinAndSec(second, "D");
}

std::string VexaString::GetDay(int64_t second, const std::string& dayUnit) {
    return Format("{0:D}{1} ", NotNegative(second) / 86400, dayUnit);
}

std::string VexaString::FormatYYYYMMDD(engine::DateTime dateTime) {
    return dateTime.ToString("yyyy-MM-dd", engine::Culture::Invariant());
}
