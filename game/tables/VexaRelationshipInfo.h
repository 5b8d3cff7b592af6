#pragma once

#include "framework/core/VexaModelBase.h"
#include "game/tables/RelationshipData.h"
#include "game/tables/VexaTableRow.h"

#include <array>
#include <string>
#include <utility>

// The columns of the relationship tables (one per content language): the level a relationship belongs to, the
// composite word and its four base words. After every parse the four base words are also kept as (key, word)
// pairs keyed 1 to 4.
class VexaRelationshipInfoColumns {
#define VEXA_RELATIONSHIP_COLUMNS(C)                                                                                   \
    C(int, LevelId)                                                                                                    \
    C(std::string, CompositeWord)                                                                                      \
    C(std::string, BaseWord1) C(std::string, BaseWord2) C(std::string, BaseWord3) C(std::string, BaseWord4)
    VEXA_ROW_COLUMNS(VEXA_RELATIONSHIP_COLUMNS)
#undef VEXA_RELATIONSHIP_COLUMNS

public:
    static constexpr int BaseWordCount = 4;

    // The word keyed id (1 to 4); another id throws engine::ArgumentException("GetBaseWord with invalid id '{0}'.").
    const std::string& GetBaseWord(int id) const;
    // The word at index (0 to 3); another index throws
    // engine::ArgumentOutOfRangeException("GetBaseWordAt with invalid index '{0}'.").
    const std::string& GetBaseWordAt(int index) const;

    // Rebuilds the pairs from the four base-word columns.
    void GeneratePropertyArray();

private:
    std::array<std::pair<int, std::string>, BaseWordCount> m_BaseWord;
};

using VexaRelationshipInfoRow = VexaTableRow<VexaRelationshipInfoColumns>;

class VexaRelationshipChineseTraditionalInfo final : public VexaRelationshipInfoRow {};
class VexaRelationshipEnglishInfo final : public VexaRelationshipInfoRow {};
class VexaRelationshipFrenchInfo final : public VexaRelationshipInfoRow {};
class VexaRelationshipGermanInfo final : public VexaRelationshipInfoRow {};
class VexaRelationshipIndonesianInfo final : public VexaRelationshipInfoRow {};
class VexaRelationshipItalianInfo final : public VexaRelationshipInfoRow {};
class VexaRelationshipJapaneseInfo final : public VexaRelationshipInfoRow {};
class VexaRelationshipKoreanInfo final : public VexaRelationshipInfoRow {};
class VexaRelationshipMalayInfo final : public VexaRelationshipInfoRow {};
class VexaRelationshipPortugueseBrazilInfo final : public VexaRelationshipInfoRow {};
class VexaRelationshipSpanishInfo final : public VexaRelationshipInfoRow {};
class VexaRelationshipThaiInfo final : public VexaRelationshipInfoRow {};

// A relationship handed from the language's table to the puzzle, whatever the language.
class VexaBaseRelationshipInfo : public VexaModelBase {
public:
    VexaBaseRelationshipInfo() = default;
    VexaBaseRelationshipInfo(int id, std::string compositeWord, std::string baseWords1, std::string baseWords2,
                             std::string baseWords3, std::string baseWords4);
    // From a row of any relationship table.
    explicit VexaBaseRelationshipInfo(const VexaRelationshipInfoRow& row);

    const std::string& CompositeWord() const { return m_CompositeWord; }
    void SetCompositeWord(std::string value) { m_CompositeWord = std::move(value); }
    const std::string& BaseWords1() const { return m_BaseWords1; }
    void SetBaseWords1(std::string value) { m_BaseWords1 = std::move(value); }
    const std::string& BaseWords2() const { return m_BaseWords2; }
    void SetBaseWords2(std::string value) { m_BaseWords2 = std::move(value); }
    const std::string& BaseWords3() const { return m_BaseWords3; }
    void SetBaseWords3(std::string value) { m_BaseWords3 = std::move(value); }
    const std::string& BaseWords4() const { return m_BaseWords4; }
    void SetBaseWords4(std::string value) { m_BaseWords4 = std::move(value); }

    // The composite word and the four base words in order.
    RelationshipData ToRelationshipData() const;

private:
    std::string m_CompositeWord;
    std::string m_BaseWords1;
    std::string m_BaseWords2;
    std::string m_BaseWords3;
    std::string m_BaseWords4;
};
