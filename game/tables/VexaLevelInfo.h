#pragma once

#include "engine/appfw/DataTable.h"
#include "framework/core/VexaModelBase.h"
#include "game/tables/RelationshipData.h"
#include "game/tables/VexaRelationshipInfo.h"
#include "game/tables/VexaTableRow.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// How a level's starting board is made (the level tables' RandomType column).
enum class RandomType : int { NoRandom = 0, RandomMatrix = 1, RandomLevel = 2 };

// The ten columns of the level tables, one table per language and level set, in the common order. Relationship is
// read and kept but not used: a level's relationships come from the relationship table of its language.
class VexaLevelInfoColumns {
#define VEXA_LEVEL_INFO_COLUMNS(C)                                                                                     \
    C(std::string, Relationship)                                                                                       \
    C(int, RandomType)                                                                                                 \
    C(VexaStringArray, ManualLayout) C(VexaIntArray, MiddleNum) C(bool, IsMiddleWordSymmetrical)                       \
        C(int, FirstSolutionNum) C(int, SameGroupPerRowNum) C(VexaStringArray, FinalWord)                              \
            C(VexaStringArray, MiddleWord) C(VexaStringArray, BaseWord)
    VEXA_ROW_COLUMNS(VEXA_LEVEL_INFO_COLUMNS)
#undef VEXA_LEVEL_INFO_COLUMNS
};

// The same columns in the order of the table "LevelInfoES".
class VexaLevelInfoESColumns : public VexaLevelInfoColumns {
protected:
    template <class Reader> void ReadColumns(Reader& reader) {
        reader(m_RandomType)(m_ManualLayout)(
            m_FinalWord)(m_MiddleWord)(m_BaseWord)(m_MiddleNum)(m_IsMiddleWordSymmetrical)(m_FirstSolutionNum)(m_SameGroupPerRowNum)(m_Relationship);
    }
};

using VexaLevelInfoRow = VexaTableRow<VexaLevelInfoColumns>;

class VexaLevelInfoEnA final : public VexaLevelInfoRow {};
class VexaLevelInfoEnB final : public VexaLevelInfoRow {};
class VexaLevelInfoEnC final : public VexaLevelInfoRow {};
class VexaLevelInfoChineseTraditional final : public VexaLevelInfoRow {};
class VexaLevelInfoFrench final : public VexaLevelInfoRow {};
class VexaLevelInfoFrenchB final : public VexaLevelInfoRow {};
class VexaLevelInfoGerman final : public VexaLevelInfoRow {};
class VexaLevelInfoIndonesian final : public VexaLevelInfoRow {};
class VexaLevelInfoItalian final : public VexaLevelInfoRow {};
class VexaLevelInfoJapanese final : public VexaLevelInfoRow {};
class VexaLevelInfoKorean final : public VexaLevelInfoRow {};
class VexaLevelInfoMalay final : public VexaLevelInfoRow {};
class VexaLevelInfoPortugueseBrazil final : public VexaLevelInfoRow {};
class VexaLevelInfoSpanish final : public VexaLevelInfoRow {};
class VexaLevelInfoSpanishB final : public VexaLevelInfoRow {};
class VexaLevelInfoThai final : public VexaLevelInfoRow {};
class VexaLevelInfoES final : public VexaTableRow<VexaLevelInfoESColumns> {};

// The rules for generated levels past the last authored one ("RandomLevelInfo"): Range [from, to] covers the
// levels from last + from to last + to, to = -1 leaving it open upward.
class VexaRandomLevelInfoColumns {
#define VEXA_RANDOM_LEVEL_INFO_COLUMNS(C)                                                                              \
    C(VexaIntArray, Range)                                                                                             \
    C(VexaIntArray, MiddleNum) C(bool, IsMiddleWordSymmetrical) C(int, FirstSolutionNum) C(int, SameGroupPerRowNum)
    VEXA_ROW_COLUMNS(VEXA_RANDOM_LEVEL_INFO_COLUMNS)
#undef VEXA_RANDOM_LEVEL_INFO_COLUMNS

public:
    // Whether Range covers the level when the last authored level is lastAuthoredLevel. A Range without two values
    // covers nothing.
    bool Covers(int lastAuthoredLevel, int level) const;
};

class VexaRandomLevelInfo final : public VexaTableRow<VexaRandomLevelInfoColumns> {
public:
    // The first row in file order that covers the level, else the first row; null for no rows.
    static std::shared_ptr<VexaRandomLevelInfo> Choose(const std::vector<std::shared_ptr<VexaRandomLevelInfo>>& rows,
                                                       int lastAuthoredLevel, int level);
};

// The level sets with a column in the hard-level table.
enum class VexaDifficultLevelSet : int { EnA, EnB, EnC, SpA };

// Hard-level flags ("DifficultLevelInfo"): the Id is the level, 1 in a level set's column means hard.
class VexaDifficultLevelInfoColumns {
#define VEXA_DIFFICULT_LEVEL_INFO_COLUMNS(C) C(int, EnA) C(int, EnB) C(int, EnC) C(int, SpA)
    VEXA_ROW_COLUMNS(VEXA_DIFFICULT_LEVEL_INFO_COLUMNS)
#undef VEXA_DIFFICULT_LEVEL_INFO_COLUMNS

public:
    bool IsDifficult(VexaDifficultLevelSet levelSet) const;
};

class VexaDifficultLevelInfo final : public VexaTableRow<VexaDifficultLevelInfoColumns> {
public:
    // Whether the level is hard in the level set. A level above the row count is not hard; one without a row is not
    // hard either, and logs "关卡难度表异常" as an error of the table.
    static bool IsDifficultLevel(const engine::appfw::DataTable<VexaDifficultLevelInfo>& table,
                                 VexaDifficultLevelSet levelSet, int levelId);
};

// A level as the puzzle works with it, whatever the language: the level row's columns and the level's
// relationships from the language's relationship table.
class VexaBaseLevelInfo : public VexaModelBase {
public:
    // Id 0, RandomType 0, no layout or word arrays, an empty MiddleNum, symmetrical middle words, both counts 0 and no
    // relationships.
    VexaBaseLevelInfo() = default;
    VexaBaseLevelInfo(int id, int randomType, std::shared_ptr<const VexaStringArray> manualLayout,
                      std::shared_ptr<const VexaStringArray> finalWord,
                      std::shared_ptr<const VexaStringArray> middleWord,
                      std::shared_ptr<const VexaStringArray> baseWord, VexaIntArray middleNum,
                      bool isMiddleWordSymmetrical, int firstSolutionNum, int sameGroupPerRowNum,
                      std::optional<std::vector<RelationshipData>> relationship);

    int RandomType() const { return m_RandomType; }
    void SetRandomType(int value) { m_RandomType = value; }
    const VexaIntArray& MiddleNum() const { return m_MiddleNum; }
    void SetMiddleNum(VexaIntArray value) { m_MiddleNum = std::move(value); }
    bool IsMiddleWordSymmetrical() const { return m_IsMiddleWordSymmetrical; }
    void SetIsMiddleWordSymmetrical(bool value) { m_IsMiddleWordSymmetrical = value; }
    int FirstSolutionNum() const { return m_FirstSolutionNum; }
    void SetFirstSolutionNum(int value) { m_FirstSolutionNum = value; }
    int SameGroupPerRowNum() const { return m_SameGroupPerRowNum; }
    void SetSameGroupPerRowNum(int value) { m_SameGroupPerRowNum = value; }

    // Absent (null) unless the level gives them; shared with the row they come from.
    std::shared_ptr<const VexaStringArray> ManualLayout;
    std::shared_ptr<const VexaStringArray> FinalWord;
    std::shared_ptr<const VexaStringArray> MiddleWord;
    std::shared_ptr<const VexaStringArray> BaseWord;
    std::vector<RelationshipData> Relationship;

private:
    int m_RandomType = 0;
    VexaIntArray m_MiddleNum;
    bool m_IsMiddleWordSymmetrical = true;
    int m_FirstSolutionNum = 0;
    int m_SameGroupPerRowNum = 0;
};

// Lookups over a language's level and relationship tables.
namespace VexaLevelTables {

// The record of a level row with the given relationships; its arrays share the row.
VexaBaseLevelInfo MakeLevelInfo(int id, const std::shared_ptr<const VexaLevelInfoColumns>& row,
                                std::vector<RelationshipData> relationship);

// The relationships of the level, in table order.
template <class TRelationshipRow>
std::vector<RelationshipData> RelationshipsOfLevel(const engine::appfw::DataTable<TRelationshipRow>& relationships,
                                                   int levelId) {
    std::vector<RelationshipData> result;
    for (const auto& row : relationships.GetAllDataRows()) {
        if (row->LevelId() == levelId)
            result.push_back(VexaBaseRelationshipInfo(*row).ToRelationshipData());
    }
    return result;
}

// The level's record: its row's columns and its relationships; none when the table has no row of that id.
template <class TLevelRow, class TRelationshipRow>
std::optional<VexaBaseLevelInfo> GetLevelInfo(const engine::appfw::DataTable<TLevelRow>& levels,
                                              const engine::appfw::DataTable<TRelationshipRow>& relationships,
                                              int levelId) {
    const auto row = levels.GetDataRow(levelId);
    if (!row)
        return std::nullopt;
    return MakeLevelInfo(row->Id(), row, RelationshipsOfLevel(relationships, levelId));
}

} // namespace VexaLevelTables
