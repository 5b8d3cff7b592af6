#pragma once

#include "tools/ContentCheck.h"

#include <functional>
#include <vector>

namespace engine::appfw {
class DataTableComponent;
}

namespace ContentCheck {

// The pass milestones of "PassRewardInfo": pass ids run from 0 without gaps, scores rise within a pass, and every
// reward is one "id_count" entry with a positive count. lineOf gives the text line of a row id.
void CheckPassRewards(const engine::appfw::DataTableComponent& tables, const std::function<int(int id)>& lineOf,
                      std::vector<Fault>& faults);

} // namespace ContentCheck
