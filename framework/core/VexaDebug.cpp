/*
 * Sends messages to the engine log and picks apart lines of stack-trace text. The writing methods
 * funnel into the file-local Write, which adds the layout; WritePlain alone passes its text on
 * bare. The gated methods ask IsDeBug on each call, with nothing cached here, and then hand over
 * to the shared writing path. The text helpers at the end write nothing, and two of them find
 * their number through LastDigitRun.
 */
#include "framework/core/VexaDebug.h"

#include "engine/base/Culture.h"
#include "engine/base/Log.h"
#include "engine/base/NumberParse.h"
#include "engine/base/Utf16.h"
#include "framework/core/IVexaPlatformServices.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaGameEntryBase.h"

namespace {

constexpr const char* kErrorColor = "FF0008";
constexpr const char* kGreenColor = "228B22";

// The layout is added here and nowhere else on the way to the log, so callers pass the raw
// message; text already laid out would get a second ">> ".
void Write(engine::LogLevel level, const std::string& message, const std::string& stackTrace) {
    engine::Log::Write(level, VexaDebug::Layout(message, stackTrace));
}

// Byte range of the last run of ASCII digits, or npos.
std::pair<std::size_t, std::size_t> LastDigitRun(const std::string& text) {
    // Scans backwards: the first loop drops what follows the last digit, the second walks to the
    // front of the run. "Foo.cs:42)" stops at end 9 and start 7, which gives {7, 2}.
    std::size_t end = text.size();
    while (end > 0 && !VexaDebug::IsNumber(text[end - 1]))
        --end;
    // Reached for empty text too. Without this exit the result would be {0, 0}, which callers
    // would take for a run at index 0.
    if (end == 0)
        return {std::string::npos, 0};
    std::size_t start = end;
    while (start > 0 && VexaDebug::IsNumber(text[start - 1]))
        --start;
    return {start, end - start};
}

} // namespace

bool VexaDebug::IsDeBug() {
    const auto& config = VexaGameEntryBase::VexaConfig();
    const auto& platform = VexaGameEntryBase::PlatformServices();
    // Gated messages logged before both components exist are dropped, not queued; the ungated
    // methods do not depend on this.
    if (!config || !platform)
        return false;
    // The switch can only open the gate: when it is off, the platform flag still decides, so it
    // cannot silence a debug platform.
    if (config->CustomBool(VexaConstant::Config::ShowAllLog))
        return true;
    return platform->IsDebug();
}

std::string VexaDebug::Layout(const std::string& message, const std::string& stackTrace) {
    std::string stack;
    // An empty stack text still contributes its line break: message "hi" alone becomes ">> hi \n
    // \n".
    OutLogMessage(stackTrace, stack);
    return ">> " + message + " \n " + stack;
}

void VexaDebug::Log0(const std::string& message, const std::string& color, const std::string& stackTrace) {
    (void)color;
    Write(engine::LogLevel::Info, message, stackTrace);
}

void VexaDebug::Info0(const std::string& message, const std::string& color, const std::string& stackTrace) {
    (void)color;
    Write(engine::LogLevel::Info, message, stackTrace);
}

void VexaDebug::LogWarning0(const std::string& message, const std::string& stackTrace) {
    Write(engine::LogLevel::Warning, message, stackTrace);
}

void VexaDebug::Error(const std::string& message, const std::string& stackTrace) {
    Write(engine::LogLevel::Error, message, stackTrace);
}

void VexaDebug::LogError(const std::string& message, const std::string& stackTrace) {
    // Goes through Log0, not Error, which is what keeps it at info level.
    Log0(message, kErrorColor, stackTrace);
}

void VexaDebug::LogE0(const std::string& message, const std::string& stackTrace) {
    Error(message, stackTrace);
}

void VexaDebug::WritePlain(const std::string& message) {
    engine::Log::Write(engine::LogLevel::Info, message);
}

void VexaDebug::Log(const std::string& message) {
    if (IsDeBug())
        Log0(message);
}

void VexaDebug::Log(const std::string& message, const std::string& color, const std::string& stackTrace) {
    if (IsDeBug())
        Log0(message, color, stackTrace);
}

// Two texts land here because the colour overload has no default arguments: Log("Net", "up") logs
// the message "Net=up".
void VexaDebug::Log(const std::string& tag, const std::string& message) {
    if (IsDeBug())
        Log0(tag + "=" + message);
}

void VexaDebug::Info(const std::string& message) {
    if (IsDeBug())
        Info0(message);
}

void VexaDebug::Info(const std::string& message, const std::string& color, const std::string& stackTrace) {
    if (IsDeBug())
        Info0(message, color, stackTrace);
}

void VexaDebug::Info(const std::string& tag, const std::string& message) {
    if (IsDeBug())
        Info0(tag + "=" + message);
}

void VexaDebug::Log2(const std::string& message, const std::string& color, const std::string& stackTrace) {
    (void)color;
    if (IsDeBug())
        Write(engine::LogLevel::Info, message, stackTrace);
}

void VexaDebug::LogGreen(const std::string& message, const std::string& stackTrace) {
    // Log2 asks the gate again, so a printed green message evaluates IsDeBug twice.
    if (IsDeBug())
        Log2(message, kGreenColor, stackTrace);
}

void VexaDebug::LogWarning(const std::string& message, const std::string& stackTrace) {
    if (IsDeBug())
        LogWarning0(message, stackTrace);
}

void VexaDebug::LogE(const std::string& message, const std::string& stackTrace) {
    if (IsDeBug())
        Error(message, stackTrace);
}

std::string VexaDebug::FormatLeading(const std::string& format, std::span<const engine::FormatArg> args) {
    // Counting stops at the first null, so later arguments are lost even when they are set: {5,
    // null, 7} formats with 5 alone.
    std::size_t count = 0;
    while (count < args.size() && !args[count].IsNull())
        ++count;
    // The text skips the formatter here, so placeholders such as "{0}" stay in the message
    // literally.
    if (count == 0)
        return format;
    return engine::Format(engine::Culture::Current(), format, args.first(count));
}

void VexaDebug::OutLogMessage(const std::optional<std::string>& stackTrace, std::string& text) {
    // Overwrites whatever the caller had in text; an absent trace and an empty one give the same
    // single line break.
    text = "\n" + stackTrace.value_or("");
}

int VexaDebug::ParseFileLineStartIndex(const std::string& text) {
    const auto [start, length] = LastDigitRun(text);
    if (start == std::string::npos)
        return -1;
    // The run's start is a byte offset and has to be converted: after one two-byte UTF-8 letter,
    // "12" starts at byte 2 but at index 1.
    return engine::Utf16::Length(std::string_view(text).substr(0, start));
}

int VexaDebug::LogFileNameToFileLine(const std::string& text) {
    const auto [start, length] = LastDigitRun(text);
    if (start == std::string::npos)
        throw engine::FormatException();
    // The run holds digits only, so a minus in front is not seen: "x-42" gives 42.
    return engine::ParseInt32(std::string_view(text).substr(start, length), engine::Culture::Invariant());
}

std::string VexaDebug::GetRealFileName(const std::string& text) {
    static constexpr std::string_view marker = "(at ";
    // The last marker wins, so an earlier "(at " inside the message stays untouched. The text must
    // end exactly in ')'; even a trailing line break returns it unchanged.
    const std::size_t at = text.rfind(marker);
    if (at == std::string::npos || text.empty() || text.back() != ')')
        return text;
    const std::size_t pathStart = at + marker.size();
    // Cuts the closing parenthesis. The length cannot wrap below zero: the marker ends in a space
    // and the text in ')', so at least one character follows the marker.
    const std::string position = text.substr(pathStart, text.size() - 1 - pathStart);
    // Searching from the back keeps a drive letter in the path: "C:/a/Foo.cs:42" splits into
    // "C:/a/Foo.cs" and "42".
    const std::size_t colon = position.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == position.size())
        return text;
    const std::string path = position.substr(0, colon);
    const std::string line = position.substr(colon + 1);
    for (char c : line)
        if (!IsNumber(c))
            return text;
    // The kept prefix still holds "(at " and the format puts back the parenthesis cut above, so
    // the visible text reads as before.
    return engine::Format(engine::Culture::Invariant(), "{0}<a href=\"{1}\" line=\"{2}\">{3}:{4}</a>)",
                          text.substr(0, pathStart), path, line, path, line);
}
