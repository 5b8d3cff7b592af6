#pragma once

#include "engine/base/Exception.h"
#include "engine/native/JavaThrowable.h"

#include <memory>
#include <string>

namespace engine::native {

enum class JavaFailure : int {
    ClassNotFound,
    MethodNotFound,
    // The Java method (or constructor) threw.
    Thrown,
    // The method answered a value of another kind than the caller asked for.
    ResultMismatch,
};

const char* ToString(JavaFailure failure);

// A bridge call that failed: the class is not registered, the method is missing, the Java side threw, or the
// result is not of the kind asked for. The message names the Java class and method; the Java exception is
// attached (for the failures the bridge detects itself, the one a Java runtime raises for them:
// java.lang.ClassNotFoundException or java.lang.NoSuchMethodError).
class JavaException : public engine::Exception {
public:
    JavaException(JavaFailure failure, std::string className, std::string methodName,
                  std::shared_ptr<const JavaThrowable> throwable, const std::string& message)
        : engine::Exception(message), failure_(failure), className_(std::move(className)),
          methodName_(std::move(methodName)), throwable_(std::move(throwable)) {}

    JavaFailure Failure() const { return failure_; }
    const std::string& ClassName() const { return className_; }
    const std::string& MethodName() const { return methodName_; }
    // Never null.
    const std::shared_ptr<const JavaThrowable>& Throwable() const { return throwable_; }

private:
    JavaFailure failure_;
    std::string className_;
    std::string methodName_;
    std::shared_ptr<const JavaThrowable> throwable_;
};

} // namespace engine::native
