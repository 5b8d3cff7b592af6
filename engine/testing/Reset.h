#pragma once

#include <functional>

namespace engine::testing {

// The one place that resets every singleton between tests. Singletons of later layers register their reset
// once (typically when they are first created); World runs every registered reset, in registration order,
// after the engine's own.
void RegisterReset(std::function<void()> reset);
void ResetAll();

} // namespace engine::testing
