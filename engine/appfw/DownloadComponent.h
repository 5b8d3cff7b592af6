#pragma once

#include "engine/appfw/FrameworkComponent.h"

namespace engine::appfw {

class DownloadComponent : public EmptySlotComponent {};

} // namespace engine::appfw
