#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Root of the exceptions the system raises by name. Messages are kept exactly as given.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

#define ENGINE_DECLARE_EXCEPTION(Name, Base, DefaultMessage)                                                         \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        Name() : Base(DefaultMessage) {}                                                                               \
        explicit Name(const std::string& message) : Base(message) {}                                                  \
    };

ENGINE_DECLARE_EXCEPTION(FormatException, Exception, "Input string was not in a correct format.")
ENGINE_DECLARE_EXCEPTION(OverflowException, Exception, "Value was either too large or too small.")
ENGINE_DECLARE_EXCEPTION(InvalidCastException, Exception, "Specified cast is not valid.")
ENGINE_DECLARE_EXCEPTION(KeyNotFoundException, Exception, "The given key was not present in the dictionary.")
ENGINE_DECLARE_EXCEPTION(ArgumentException, Exception, "Value does not fall within the expected range.")
ENGINE_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException, "Specified argument was out of the range of valid values.")
ENGINE_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException, "Value cannot be null.")
ENGINE_DECLARE_EXCEPTION(NullReferenceException, Exception, "Object reference not set to an instance of an object.")
ENGINE_DECLARE_EXCEPTION(InvalidOperationException, Exception, "Operation is not valid due to the current state of the object.")
ENGINE_DECLARE_EXCEPTION(NotSupportedException, Exception, "Specified method is not supported.")
ENGINE_DECLARE_EXCEPTION(TimeoutException, Exception, "The operation has timed out.")
ENGINE_DECLARE_EXCEPTION(CryptographicException, Exception, "Error occurred during a cryptographic operation.")
ENGINE_DECLARE_EXCEPTION(IOException, Exception, "I/O error occurred.")

#undef ENGINE_DECLARE_EXCEPTION

} // namespace engine
