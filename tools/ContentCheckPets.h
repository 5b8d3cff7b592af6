#pragma once

#include "tools/ContentCheck.h"

#include <vector>

namespace engine::appfw {
class DataTableComponent;
}

namespace ContentCheck {

// The pet tables across each other: pets numbered by row, qualities with their exp rows, rotating pools from 1
// without gaps with a quality-4 pet in every pool after the first, pets of the pools and head positions present,
// and the built-in pet configuration. Faults name the table, row and column (their line is left 0).
std::vector<Fault> CheckPetTables(const engine::appfw::DataTableComponent& tables);

} // namespace ContentCheck
