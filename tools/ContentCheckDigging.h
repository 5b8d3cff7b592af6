#pragma once

#include "tools/ContentCheck.h"

#include <vector>

namespace engine::appfw {
class DataTableComponent;
}

namespace ContentCheck {

// The digging levels of DiggingInfo: rows 1 to 5 without gaps or extras, each asking for a treasure, its treasures
// placed on its grid, its box holding rewards that read and that the reward grant gives.
void CheckDigging(const TableReader& reader, const engine::appfw::DataTableComponent& tables,
                  std::vector<Fault>& faults);

} // namespace ContentCheck
