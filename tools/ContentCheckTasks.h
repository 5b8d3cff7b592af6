#pragma once

#include "engine/appfw/DataTableComponent.h"
#include "tools/ContentCheck.h"

#include <functional>
#include <string>
#include <vector>

namespace ContentCheck {

// The line of a row's Id in a table's text; 0 when it is not known.
using LineOfRow = std::function<int(const std::string& table, int id)>;

// The seven-day task tables and the daily reward steps: a kind row for every task type, days and kinds that exist,
// four milestones, ten daily steps with ids in order, reward texts that parse into items the feature can give.
void CheckTasks(const engine::appfw::DataTableComponent& tables, const LineOfRow& lineOf, std::vector<Fault>& faults);

} // namespace ContentCheck
