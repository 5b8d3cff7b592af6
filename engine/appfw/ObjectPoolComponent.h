/*
 * Declares a component type of its own that adds nothing to EmptySlotComponent.
 */
#pragma once

#include "engine/appfw/FrameworkComponent.h"

namespace engine::appfw {

class ObjectPoolComponent : public EmptySlotComponent {};

} // namespace engine::appfw
