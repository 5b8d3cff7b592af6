/*
 * Turns each log call into a stderr line, while the console is on, and into one call per
 * registered handler. Write holds one process-wide recursive lock across both steps, so a slow
 * handler holds up every other thread that logs. A per-thread depth counter ends the dispatch of
 * deeply nested messages, and exceptions thrown by handlers are caught and printed to stderr.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>

#include "engine/base/EnumNames.h"
#include "engine/base/ProcessState.h"

namespace engine {

namespace {

constexpr auto kLevelNames = MakeEnumNames<LogLevel>({
    {LogLevel::Info, "Info"},
    {LogLevel::Warning, "Warning"},
    {LogLevel::Error, "Error"},
    {LogLevel::Assert, "Assert"},
    {LogLevel::Exception, "Exception"},
});

std::atomic<bool>& ConsoleEnabled() {
    static std::atomic<bool> enabled{true};
    return enabled;
}

// Serialises console lines and dispatch; recursive so that a handler may log.
std::recursive_mutex& WriteLock() {
    static std::recursive_mutex& lock = NeverDestroyed<std::recursive_mutex>();
    return lock;
}

// Per thread, so it counts the dispatches nested on this thread's own stack. Write raises it while
// handlers run and compares it with MaxDispatchDepth.
thread_local int dispatchDepth = 0;

void WriteConsole(LogLevel level, const std::string& text, const std::string& stack) {
    std::fprintf(stderr, "[%s] %s\n", ToString(level), text.c_str());
    if (!stack.empty()) {
        std::fputs(stack.c_str(), stderr);
        if (stack.back() != '\n')
            std::fputc('\n', stderr);
    }
}

// Prints straight to stderr instead of calling Write, so a failing handler is not run again by the
// report of its own failure. The console switch does not silence it.
void ReportHandlerFailure(const char* what) {
    std::fprintf(stderr, "[%s] A log message handler failed: %s\n", ToString(LogLevel::Error), what);
}

} // namespace

const char* ToString(LogLevel level) {
    return kLevelNames.NameOr(level, "Unknown").data();
}

bool TryParse(std::string_view text, LogLevel& level) {
    return kLevelNames.TryParse(text, level);
}

Log::MessageHandlerList& Log::MessageReceived() {
    static MessageHandlerList& handlers = NeverDestroyed<MessageHandlerList>();
    return handlers;
}

void Log::SetConsoleOutput(bool enabled) {
    ConsoleEnabled().store(enabled);
}

bool Log::ConsoleOutput() {
    return ConsoleEnabled().load();
}

void Log::Write(LogLevel level, const std::string& text, const std::string& stack) {
    std::lock_guard<std::recursive_mutex> guard(WriteLock());
    if (ConsoleOutput())
        WriteConsole(level, text, stack);
    if (dispatchDepth >= MaxDispatchDepth)
        return;

    // The destructor lowers the depth on every way out of Write, including an exception.
    struct DepthScope {
        DepthScope() { ++dispatchDepth; }
        ~DepthScope() { --dispatchDepth; }
    } depth;
    auto handlers = MessageReceived().Snapshot();
    for (const MessageHandler& handler : *handlers) {
        try {
            handler(text, stack, level);
        } catch (const std::exception& e) {
            ReportHandlerFailure(e.what());
        } catch (...) {
            ReportHandlerFailure("unknown exception");
        }
    }
}

} // namespace engine
