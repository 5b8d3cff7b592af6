#pragma once

#include "engine/appfw/FrameworkComponent.h"

namespace engine::appfw {

// Holds its framework slot; its behaviour comes with the features that use it.
class UIComponent : public FrameworkComponent {};

} // namespace engine::appfw
