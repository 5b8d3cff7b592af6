#pragma once

#include "engine/base/Log.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LogMessage {
    std::string Text;
    std::string Stack;
    LogLevel Level = LogLevel::Info;
};

// Records every message written to the log while it lives. By default it also turns the console off for its
// lifetime (restored afterwards), so that tests which expect errors do not fill the test output.
class LogCapture {
public:
    explicit LogCapture(bool silenceConsole = true) : restoreConsole_(Log::ConsoleOutput()), silenced_(silenceConsole) {
        if (silenced_)
            Log::SetConsoleOutput(false);
        Log::MessageReceived().Add(Handler());
    }
    ~LogCapture() {
        Log::MessageReceived().Remove(Handler());
        if (silenced_)
            Log::SetConsoleOutput(restoreConsole_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogMessage>& Messages() const { return messages_; }
    std::size_t Count() const { return messages_.size(); }
    void Clear() { messages_.clear(); }

    std::size_t Count(LogLevel level) const {
        std::size_t count = 0;
        for (const LogMessage& message : messages_)
            if (message.Level == level)
                ++count;
        return count;
    }
    // Messages whose text contains the given text.
    std::size_t CountContaining(std::string_view text) const {
        std::size_t count = 0;
        for (const LogMessage& message : messages_)
            if (message.Text.find(text) != std::string::npos)
                ++count;
        return count;
    }
    std::size_t CountContaining(LogLevel level, std::string_view text) const {
        std::size_t count = 0;
        for (const LogMessage& message : messages_)
            if (message.Level == level && message.Text.find(text) != std::string::npos)
                ++count;
        return count;
    }
    bool Contains(std::string_view text) const { return Find(text) != nullptr; }
    bool Contains(LogLevel level, std::string_view text) const { return Find(level, text) != nullptr; }

    // The first message whose text contains the given text, or null.
    const LogMessage* Find(std::string_view text) const {
        for (const LogMessage& message : messages_)
            if (message.Text.find(text) != std::string::npos)
                return &message;
        return nullptr;
    }
    const LogMessage* Find(LogLevel level, std::string_view text) const {
        for (const LogMessage& message : messages_)
            if (message.Level == level && message.Text.find(text) != std::string::npos)
                return &message;
        return nullptr;
    }
    // Texts of the messages of one level, in order.
    std::vector<std::string> Texts(LogLevel level) const {
        std::vector<std::string> texts;
        for (const LogMessage& message : messages_)
            if (message.Level == level)
                texts.push_back(message.Text);
        return texts;
    }

private:
    Log::MessageHandler Handler() {
        return Log::MessageHandler(
            [this](const std::string& text, const std::string& stack, LogLevel level) {
                messages_.push_back(LogMessage{text, stack, level});
            },
            static_cast<const void*>(this));
    }

    std::vector<LogMessage> messages_;
    bool restoreConsole_;
    bool silenced_;
};

} // namespace engine
