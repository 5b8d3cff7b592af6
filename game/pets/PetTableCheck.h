#pragma once

#include "game/tables/VexaGameTables.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A fault of the pet tables that the pet rules would otherwise meet only when a player gets there: the table, the
// row when one is to blame, and what is wrong.
struct PetTableProblem {
    std::string Table;
    std::optional<int> RowId;
    std::string Message;
};

// What in the rotating pools' rows would leave a draw without a pet: pool ids that do not run from 1 without gaps,
// a pool without rows, a pool after the first without a quality-4 row for its guaranteed draw, a row naming a pet
// that has no "PetParamInfo" row, and a missing pet 1 or 2 (the first two draws give them).
std::vector<PetTableProblem> CheckPetPools(const std::vector<std::shared_ptr<VexaPetLotteryInfo>>& lotteryRows,
                                           const std::vector<std::shared_ptr<VexaPetParamInfo>>& petRows);
