#pragma once

#include "game/tables/VexaLevelInfo.h"
#include "tools/ContentCheck.h"

#include <functional>
#include <string>
#include <vector>

namespace ContentCheck {

// The authored levels of one level table, with their relationships: the pool that generated levels are made from.
struct LevelPool {
    std::string Table;
    std::vector<VexaBaseLevelInfo> Levels;
};

// What the level generator needs of a pool. A generated level takes each of its six final words from another level
// of the pool, with the middle words the symmetric spread of its count asks: for every count that a row of
// "RandomLevelInfo" asks, enough levels must offer final words of each shape (else the level falls back to fewer
// middle words), and six levels must offer a final word without middle words (the last fallback; else no level can
// be generated). ruleLineOf gives the text line of a rule row.
void CheckLevelPool(const LevelPool& pool, const engine::appfw::DataTable<VexaRandomLevelInfo>& rules,
                    const std::function<int(int id)>& ruleLineOf, std::vector<Fault>& faults);

} // namespace ContentCheck
