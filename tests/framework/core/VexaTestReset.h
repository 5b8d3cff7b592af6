#pragma once

#include "engine/testing/Reset.h"
#include "framework/core/VexaInstanceRegistry.h"

// Hooks the framework's static instances (singletons, the key/value store, self-loading records) into the
// test world's reset, once per test program, so that every World starts them again from first use.
inline const bool kVexaInstancesResetWithWorld = [] {
    engine::testing::RegisterReset(&VexaInstanceRegistry::ResetAll);
    return true;
}();
