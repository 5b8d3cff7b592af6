#pragma once

#include "engine/appfw/FrameworkComponent.h"

namespace engine::appfw {

class ProcedureComponent : public EmptySlotComponent {};

} // namespace engine::appfw
