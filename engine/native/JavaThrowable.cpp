#include "engine/native/JavaThrowable.h"

#include "engine/native/JavaValue.h"

namespace engine::native {

std::string JavaStackTraceElement::ToString() const {
    std::string text = DeclaringClass + "." + MethodName + "(";
    if (FileName.empty())
        text += "Unknown Source";
    else if (LineNumber >= 0)
        text += FileName + ":" + std::to_string(LineNumber);
    else
        text += FileName;
    return text + ")";
}

JavaThrowable::JavaThrowable(std::string className, std::optional<std::string> message,
                             std::shared_ptr<const JavaThrowable> cause)
    : className_(NormalizeJavaClassName(className)), message_(std::move(message)), cause_(std::move(cause)) {}

std::string JavaThrowable::ToString() const {
    return message_ ? className_ + ": " + *message_ : className_;
}

std::string JavaThrowable::StackTraceText() const {
    std::string text = ToString();
    for (const JavaStackTraceElement& element : stackTrace_)
        text += "\n\tat " + element.ToString();
    // A cause chain is finite: throwables are immutable once shared, so none can become its own cause.
    if (cause_)
        text += "\nCaused by: " + cause_->StackTraceText();
    return text;
}

bool JavaThrowable::operator==(const JavaThrowable& other) const {
    if (className_ != other.className_ || message_ != other.message_ || stackTrace_ != other.stackTrace_)
        return false;
    if (!cause_ || !other.cause_)
        return cause_ == other.cause_;
    return *cause_ == *other.cause_;
}

std::ostream& operator<<(std::ostream& out, const JavaStackTraceElement& element) {
    return out << element.ToString();
}
std::ostream& operator<<(std::ostream& out, const JavaThrowable& throwable) {
    return out << throwable.StackTraceText();
}

} // namespace engine::native
