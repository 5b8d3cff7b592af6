#pragma once

#include "tools/ContentCheck.h"

#include <vector>

namespace engine::appfw {
class DataTableComponent;
}

namespace ContentCheck {

// The built-in defaults of the ad scheduler's remote parameters (rows of "RemoteConfigInfo"): the interstitial
// intervals, the cool-down, the home level and the ad-break reward. Skipped when the table is not loaded.
void CheckAdRemoteDefaults(const engine::appfw::DataTableComponent& tables, std::vector<Fault>& faults);

} // namespace ContentCheck
