#pragma once

#include "tools/ContentCheck.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::appfw {
class DataTableComponent;
}

namespace ContentCheck {

// The line of a table's row by Id; 0 when unknown.
using LineOfRow = std::function<int(const std::string& table, int id)>;

// The store catalogue's tables, each variant on its own: every id and list position the sellers look up, the
// endless chain's order and kinds, and reward entries that read as "id_count". A table not loaded is skipped.
void CheckShopTables(const engine::appfw::DataTableComponent& tables, const LineOfRow& lineOf,
                     std::vector<Fault>& faults);

} // namespace ContentCheck
