#pragma once

#include "engine/appfw/FrameworkComponent.h"

// Base of the game's hot-fix runtime component. This build has no hot-fix runtime, so it adds nothing.
class HotfixRuntimeComponentBase : public engine::appfw::FrameworkComponent {};
