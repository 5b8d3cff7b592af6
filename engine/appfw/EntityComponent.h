#pragma once

#include "engine/appfw/FrameworkComponent.h"

namespace engine::appfw {

class EntityComponent : public EmptySlotComponent {};

} // namespace engine::appfw
