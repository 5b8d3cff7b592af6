#pragma once

#include "engine/base/Exception.h"

namespace engine {

// Raised into a task whose wait was cancelled through its token. A task that ends with it is canceled, not
// faulted.
class OperationCanceledException : public Exception {
public:
    OperationCanceledException() : Exception("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : Exception(message) {}
};

} // namespace engine
