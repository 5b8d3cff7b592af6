#include "framework/core/VexaInstanceRegistry.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void VexaInstanceRegistry::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void VexaInstanceRegistry::ResetAll() {
    // Taken out first: a reset that destroys a manager may run code that registers again.
    std::vector<std::function<void()>> resets = std::move(Resets());
    Resets().clear();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it)
        (*it)();
}

int VexaInstanceRegistry::Count() {
    return static_cast<int>(Resets().size());
}
