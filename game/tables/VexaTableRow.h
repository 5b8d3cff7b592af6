#pragma once

#include "framework/ui/VexaTableRow.h"

#include <string>
#include <vector>

// The game's table rows are VexaTableRow classes (framework/ui/VexaTableRow.h) over columns classes that list
// their columns once with VEXA_ROW_COLUMNS.
using VexaStringArray = std::vector<std::string>;
using VexaIntArray = std::vector<int>;
