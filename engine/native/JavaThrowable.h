#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine::native {

// One frame of a Java stack trace (java.lang.StackTraceElement).
struct JavaStackTraceElement {
    std::string DeclaringClass;
    std::string MethodName;
    // Empty when unknown.
    std::string FileName;
    // Negative when unknown.
    int LineNumber = -1;

    // "com.example.Foo.bar(Foo.java:12)", "(Foo.java)" without a line, "(Unknown Source)" without a file.
    std::string ToString() const;
    bool operator==(const JavaStackTraceElement&) const = default;
};

// A Java exception object: its class, message, stack trace and cause. A Java method of a registered class
// throws one by throwing this type as a C++ exception; the bridge turns it into a JavaException for its caller.
class JavaThrowable {
public:
    explicit JavaThrowable(std::string className, std::optional<std::string> message = std::nullopt,
                           std::shared_ptr<const JavaThrowable> cause = nullptr);

    // Dotted class name ("java.lang.IllegalStateException").
    const std::string& ClassName() const { return className_; }
    const std::optional<std::string>& GetMessage() const { return message_; }
    const std::vector<JavaStackTraceElement>& GetStackTrace() const { return stackTrace_; }
    void SetStackTrace(std::vector<JavaStackTraceElement> stackTrace) { stackTrace_ = std::move(stackTrace); }
    const std::shared_ptr<const JavaThrowable>& GetCause() const { return cause_; }

    // "java.lang.Exception: message", or the class name alone when there is no message.
    std::string ToString() const;
    // The printed stack trace: ToString(), one "\tat frame" line per element, then "Caused by: " and the cause's
    // own trace, lines separated by "\n".
    std::string StackTraceText() const;

    // Deep: class, message, stack trace and the cause chain.
    bool operator==(const JavaThrowable& other) const;

private:
    std::string className_;
    std::optional<std::string> message_;
    std::vector<JavaStackTraceElement> stackTrace_;
    std::shared_ptr<const JavaThrowable> cause_;
};

std::ostream& operator<<(std::ostream& out, const JavaStackTraceElement& element);
std::ostream& operator<<(std::ostream& out, const JavaThrowable& throwable);

} // namespace engine::native
