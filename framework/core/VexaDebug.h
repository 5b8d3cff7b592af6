#pragma once

#include "engine/base/Format.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

namespace vexa_debug_detail {

template <typename T> inline constexpr bool IsText = std::is_convertible_v<const T&, std::string>;

} // namespace vexa_debug_detail

// The logging facade. Every message reaches the engine log as ">> {message} \n {line break + stack text}".
// The gated entry points write only while debug logging is on (IsDeBug) and test that before formatting.
// Colour texts are accepted for the callers' sake and not printed.
class VexaDebug {
public:
    static constexpr const char* blackTheme = "FFCC00";
    static constexpr const char* lightTheme = "000000";

    // False until the registry holds both the configuration and the platform component; then the
    // configuration switch "ShowAllLog", else the platform's debug flag.
    static bool IsDeBug();

    // Always written.
    static void Log0(const std::string& message, const std::string& color = blackTheme,
                     const std::string& stackTrace = "");
    static void Info0(const std::string& message, const std::string& color = blackTheme,
                      const std::string& stackTrace = "");
    static void LogWarning0(const std::string& message, const std::string& stackTrace = "");
    static void Error(const std::string& message, const std::string& stackTrace = "");
    // Written at info level, so it never reaches the crash reporter.
    static void LogError(const std::string& message, const std::string& stackTrace = "");
    static void LogE0(const std::string& message, const std::string& stackTrace = "");

    template <typename... Args>
    requires(sizeof...(Args) <= 4) static void LogD0(const std::string& format, const Args&... args) {
        Log0(GetMessage(format, args...));
    }
    template <typename... Args>
    requires(sizeof...(Args) <= 4) static void LogDR0(const std::string& format, const Args&... args) {
        LogError(GetMessage(format, args...));
    }
    template <typename... Args>
    requires(sizeof...(Args) <= 3) static void LogW0(const std::string& format, const Args&... args) {
        LogWarning0(GetMessage(format, args...));
    }

    // The message as it is, without the layout, at info level; the context object is the caller's.
    template <typename Context> static void Log(const std::string& message, const std::shared_ptr<Context>& context) {
        (void)context;
        WritePlain(message);
    }

    // Gated by IsDeBug. A call with two texts is the tag form; the colour form takes one text or three.
    static void Log(const std::string& message);
    static void Log(const std::string& message, const std::string& color, const std::string& stackTrace);
    static void Log(const std::string& tag, const std::string& message);
    static void Info(const std::string& message);
    static void Info(const std::string& message, const std::string& color, const std::string& stackTrace);
    static void Info(const std::string& tag, const std::string& message);
    static void Log2(const std::string& message, const std::string& color = blackTheme,
                     const std::string& stackTrace = "");
    static void LogGreen(const std::string& message, const std::string& stackTrace = "");
    static void LogWarning(const std::string& message, const std::string& stackTrace = "");
    // LogE with one or two texts is the message-and-stack form; with other arguments the format form.
    static void LogE(const std::string& message, const std::string& stackTrace = "");

    template <typename... Args>
    requires(sizeof...(Args) <= 4) static void LogI(const std::string& format, const Args&... args) {
        if (IsDeBug())
            Info0(GetMessage(format, args...));
    }
    template <typename... Args>
    requires(sizeof...(Args) <= 4) static void LogD(const std::string& format, const Args&... args) {
        if (IsDeBug())
            Log0(GetMessage(format, args...));
    }
    template <typename... Args>
    requires(sizeof...(Args) <= 4) static void LogDR(const std::string& format, const Args&... args) {
        if (IsDeBug())
            LogError(GetMessage(format, args...));
    }
    template <typename... Args>
    requires(sizeof...(Args) <= 4) static void LogDG(const std::string& format, const Args&... args) {
        if (IsDeBug())
            LogGreen(GetMessage(format, args...));
    }
    template <typename First, typename... Args>
    requires(sizeof...(Args) <= 3 && (sizeof...(Args) > 0 || !vexa_debug_detail::IsText<First>)) static void LogE(
        const std::string& format, const First& first, const Args&... args) {
        if (IsDeBug())
            Error(GetMessage(format, first, args...));
    }
    template <typename... Args>
    requires(sizeof...(Args) <= 3) static void LogEST(const std::string& stackTrace, const std::string& format,
                                                      const Args&... args) {
        if (IsDeBug())
            Error(GetMessage(format, args...), stackTrace);
    }
    template <typename... Args>
    requires(sizeof...(Args) <= 3) static void LogW(const std::string& format, const Args&... args) {
        if (IsDeBug())
            LogWarning0(GetMessage(format, args...));
    }

    // Composite formatting with the arguments in front of the first null one (nullptr, a null text pointer,
    // an empty optional); no such argument leaves the format text as it is.
    template <typename... Args>
    requires(sizeof...(Args) <= 4) static std::string GetMessage(const std::string& format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return format;
        } else {
            const engine::FormatArg list[] = {engine::FormatArg(args)...};
            return FormatLeading(format, std::span<const engine::FormatArg>(list, sizeof...(Args)));
        }
    }

    // text = a line break followed by the stack text.
    static void OutLogMessage(const std::optional<std::string>& stackTrace, std::string& text);
    // Index (in UTF-16 code units) of the first character of the last run of decimal digits; -1 when none.
    static int ParseFileLineStartIndex(const std::string& text);
    // The value of that run; FormatException when there is none.
    static int LogFileNameToFileLine(const std::string& text);
    static bool IsNumber(char c) { return c >= '0' && c <= '9'; }
    // Turns the trailing "(at path:line)" of an engine log line into an editor link; other text is returned
    // as it is.
    static std::string GetRealFileName(const std::string& text);

    // The text the engine log receives for a message and its stack text.
    static std::string Layout(const std::string& message, const std::string& stackTrace);

private:
    static std::string FormatLeading(const std::string& format, std::span<const engine::FormatArg> args);
    static void WritePlain(const std::string& message);
};
