#pragma once

#include "engine/appfw/FrameworkComponent.h"

namespace engine::appfw {

class FsmComponent : public EmptySlotComponent {};

} // namespace engine::appfw
