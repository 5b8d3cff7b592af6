#include "engine/base/ProcessState.h"

#include <vector>

namespace engine {

namespace {

std::vector<std::function<void()>>& Resets() {
    static auto& resets = NeverDestroyed<std::vector<std::function<void()>>>();
    return resets;
}

} // namespace

void RegisterReset(std::function<void()> reset) {
    if (reset)
        Resets().push_back(std::move(reset));
}

void RegisterResetOnce(bool& registered, std::function<void()> reset) {
    if (registered)
        return;
    registered = true;
    RegisterReset([&registered, reset = std::move(reset)] {
        registered = false;
        reset();
    });
}

void ResetProcessState() {
    // Taken out first: a reset that destroys a manager may run code that makes state and registers again.
    std::vector<std::function<void()>> resets = std::move(Resets());
    Resets().clear();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it)
        (*it)();
}

int RegisteredResetCount() {
    return static_cast<int>(Resets().size());
}

} // namespace engine
