#pragma once

#include "engine/base/Delegate.h"

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel : int { Info, Warning, Error, Assert, Exception };

// "Info", "Warning", "Error", "Assert", "Exception".
const char* ToString(LogLevel level);
bool TryParse(std::string_view text, LogLevel& level);

// The engine's log stream. Every message goes to the MessageReceived handlers and, when console output is
// on, to stderr with its level as prefix.
//
// Handlers run on the thread that wrote the message, one after another; a handler that throws is reported on
// the console and the remaining handlers still get the message. A handler may write to the log itself; such
// nested messages are delivered too, up to a small depth, beyond which they only reach the console so that a
// handler that always logs cannot recurse without end. Messages from several threads are written one at a time.
class Log {
public:
    using MessageHandler = Delegate<void(const std::string& text, const std::string& stack, LogLevel level)>;
    using MessageHandlerList = DelegateList<void(const std::string& text, const std::string& stack, LogLevel level)>;

    static void Write(LogLevel level, const std::string& text, const std::string& stack = "");
    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }

    static MessageHandlerList& MessageReceived();

    static void SetConsoleOutput(bool enabled);
    static bool ConsoleOutput();

    // Nesting depth beyond which messages written from inside a handler are no longer dispatched.
    static constexpr int MaxDispatchDepth = 8;
};

} // namespace engine
