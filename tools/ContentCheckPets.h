#pragma once

#include "tools/ContentCheck.h"

#include <functional>
#include <string_view>

#include <vector>

namespace engine::appfw {
class DataTableComponent;
}

namespace ContentCheck {

// The pet tables across each other: pets numbered by row, qualities with their exp rows, rotating pools from 1
// without gaps with a quality-4 pet in every pool after the first, pets of the pools and head positions present,
// and the built-in pet configuration. lineOf gives the line of a table's row in its text.
std::vector<Fault> CheckPetTables(const engine::appfw::DataTableComponent& tables,
                                  const std::function<int(std::string_view table, int id)>& lineOf);

} // namespace ContentCheck
