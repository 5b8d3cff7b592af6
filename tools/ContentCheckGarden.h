#pragma once

#include "tools/ContentCheck.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine::appfw {
class DataTableComponent;
}

namespace ContentCheck {

// The line of a row of a table in its text; 0 when unknown.
using RowLine = std::function<int(std::string_view table, int id)>;

// The garden's tables and its remote default: flower and scene ids run from 1 without gaps (the rules index them
// by position), every flower names a sprite for each of its three levels and has a weight that is not negative,
// the weights add up to more than 0, every scene has a slot, and the default of "garden_control_json" reads with
// seed targets above 0 and prices that are not negative.
std::vector<Fault> CheckGarden(const engine::appfw::DataTableComponent& tables, const RowLine& lineOf);

} // namespace ContentCheck
