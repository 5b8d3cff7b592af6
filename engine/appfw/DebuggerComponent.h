/*
 * Declares a component type that adds nothing to its EmptySlotComponent base.
 */
#pragma once

#include "engine/appfw/FrameworkComponent.h"

namespace engine::appfw {

class DebuggerComponent : public EmptySlotComponent {};

} // namespace engine::appfw
