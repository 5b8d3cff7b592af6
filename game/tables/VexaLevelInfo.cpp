/*
 * Picks the rule row for a generated level, answers whether a level is flagged hard, and builds
 * the language-neutral level record from a table row. The random and hard-level lookups read their
 * rows without changing them. The level record shares the row's word arrays but holds its own
 * relationships and numbers.
 */
#include "game/tables/VexaLevelInfo.h"

#include "framework/core/VexaDebug.h"

bool VexaRandomLevelInfoColumns::Covers(int lastAuthoredLevel, int level) const {
    if (m_Range.size() < 2)
        return false;
    // Added as long long so that a large level plus a large offset can't overflow int. With last
    // level 100, Range {1, 50} covers 101 to 150 and {51, -1} covers 151 upward.
    const long long from = static_cast<long long>(lastAuthoredLevel) + m_Range[0];
    const long long to = static_cast<long long>(lastAuthoredLevel) + m_Range[1];
    // The open end is tested on the raw value, since the sum for -1 would be 99 in that example.
    return from <= level && (m_Range[1] == -1 || level <= to);
}

std::shared_ptr<VexaRandomLevelInfo>
VexaRandomLevelInfo::Choose(const std::vector<std::shared_ptr<VexaRandomLevelInfo>>& rows, int lastAuthoredLevel,
                            int level) {
    // Where ranges overlap the earlier row wins, so a narrow range must stand before a wider one.
    for (const auto& row : rows) {
        if (row->Covers(lastAuthoredLevel, level))
            return row;
    }
    return rows.empty() ? nullptr : rows.front();
}

bool VexaDifficultLevelInfoColumns::IsDifficult(VexaDifficultLevelSet levelSet) const {
    // Only the exact value 1 counts as hard. A new level set needs its own case, or it falls
    // through to false.
    switch (levelSet) {
    case VexaDifficultLevelSet::EnA:
        return m_EnA == 1;
    case VexaDifficultLevelSet::EnB:
        return m_EnB == 1;
    case VexaDifficultLevelSet::EnC:
        return m_EnC == 1;
    case VexaDifficultLevelSet::SpA:
        return m_SpA == 1;
    }
    return false;
}

bool VexaDifficultLevelInfo::IsDifficultLevel(const engine::appfw::DataTable<VexaDifficultLevelInfo>& table,
                                              VexaDifficultLevelSet levelSet, int levelId) {
    // With 50 rows, level 51 is quietly not hard, while a gap at level 30 reaches the error log
    // below.
    if (table.Count() < levelId)
        return false;
    const auto row = table.GetDataRow(levelId);
    if (!row) {
        VexaDebug::LogError("关卡难度表异常");
        return false;
    }
    return row->IsDifficult(levelSet);
}

// An absent relationship list becomes an empty vector, so readers of Relationship need no separate
// check for it.
VexaBaseLevelInfo::VexaBaseLevelInfo(int id, int randomType, std::shared_ptr<const VexaStringArray> manualLayout,
                                     std::shared_ptr<const VexaStringArray> finalWord,
                                     std::shared_ptr<const VexaStringArray> middleWord,
                                     std::shared_ptr<const VexaStringArray> baseWord, VexaIntArray middleNum,
                                     bool isMiddleWordSymmetrical, int firstSolutionNum, int sameGroupPerRowNum,
                                     std::optional<std::vector<RelationshipData>> relationship)
    : ManualLayout(std::move(manualLayout)), FinalWord(std::move(finalWord)), MiddleWord(std::move(middleWord)),
      BaseWord(std::move(baseWord)),
      Relationship(relationship ? std::move(*relationship) : std::vector<RelationshipData>{}), m_RandomType(randomType),
      m_MiddleNum(std::move(middleNum)), m_IsMiddleWordSymmetrical(isMiddleWordSymmetrical),
      m_FirstSolutionNum(firstSolutionNum), m_SameGroupPerRowNum(sameGroupPerRowNum) {
    // m_Id is inherited from the base class, so it can't be set in the initialiser list.
    m_Id = id;
}

namespace VexaLevelTables {

// row must not be null, as it is dereferenced at once. MiddleNum is passed by value, so changing
// it on the record leaves the row alone.
VexaBaseLevelInfo MakeLevelInfo(int id, const std::shared_ptr<const VexaLevelInfoColumns>& row,
                                std::vector<RelationshipData> relationship) {
    // Aliasing pointers: the record keeps the row alive and reads its arrays in place.
    return VexaBaseLevelInfo(id, row->RandomType(), {row, &row->ManualLayout()}, {row, &row->FinalWord()},
                             {row, &row->MiddleWord()}, {row, &row->BaseWord()}, row->MiddleNum(),
                             row->IsMiddleWordSymmetrical(), row->FirstSolutionNum(), row->SameGroupPerRowNum(),
                             std::move(relationship));
}

} // namespace VexaLevelTables
