/*
 * Declares a component that adds nothing to its base, EmptySlotComponent.
 */
#pragma once

#include "engine/appfw/FrameworkComponent.h"

namespace engine::appfw {

class SceneComponent : public EmptySlotComponent {};

} // namespace engine::appfw
