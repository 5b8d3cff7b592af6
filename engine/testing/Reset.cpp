#include "engine/testing/Reset.h"

#include "engine/base/ProcessState.h"

#include <vector>

namespace engine::testing {

namespace {

std::vector<std::function<void()>>& Resets() {
    static auto& resets = engine::NeverDestroyed<std::vector<std::function<void()>>>();
    return resets;
}

} // namespace

void RegisterReset(std::function<void()> reset) {
    if (reset)
        Resets().push_back(std::move(reset));
}

void ResetAll() {
    // By index: a reset may register another one, which then runs in this same pass.
    auto& resets = Resets();
    for (std::size_t i = 0; i < resets.size(); ++i) {
        auto reset = resets[i];
        reset();
    }
}

} // namespace engine::testing
