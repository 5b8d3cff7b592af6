/*
 * Gives access to a relationship row's four base words by key or by index, and carries a row over
 * into a RelationshipData. The lookups read the pair array, not the columns, so
 * GeneratePropertyArray must run before them.
 */
#include "game/tables/VexaRelationshipInfo.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/Format.h"

// Keys start at 1 and indexes at 0, so GetBaseWord(1) and GetBaseWordAt(0) give the same word.
// Before the pairs are generated their keys are all 0, and GetBaseWord(1) throws.
const std::string& VexaRelationshipInfoColumns::GetBaseWord(int id) const {
    for (const auto& [key, word] : m_BaseWord) {
        if (key == id)
            return word;
    }
    throw engine::ArgumentException(
        engine::Format(engine::Culture::Invariant(), "GetBaseWord with invalid id '{0}'.", id));
}

const std::string& VexaRelationshipInfoColumns::GetBaseWordAt(int index) const {
    if (index < 0 || index >= BaseWordCount) {
        throw engine::ArgumentOutOfRangeException(
            engine::Format(engine::Culture::Invariant(), "GetBaseWordAt with invalid index '{0}'.", index));
    }
    return m_BaseWord[static_cast<std::size_t>(index)].second;
}

// The pairs hold copies, so a changed column shows in the lookups only after this runs again.
void VexaRelationshipInfoColumns::GeneratePropertyArray() {
    m_BaseWord = {{{1, m_BaseWord1}, {2, m_BaseWord2}, {3, m_BaseWord3}, {4, m_BaseWord4}}};
}

VexaBaseRelationshipInfo::VexaBaseRelationshipInfo(int id, std::string compositeWord, std::string baseWords1,
                                                   std::string baseWords2, std::string baseWords3,
                                                   std::string baseWords4)
    : m_CompositeWord(std::move(compositeWord)), m_BaseWords1(std::move(baseWords1)),
      m_BaseWords2(std::move(baseWords2)), m_BaseWords3(std::move(baseWords3)), m_BaseWords4(std::move(baseWords4)) {
    m_Id = id;
}

VexaBaseRelationshipInfo::VexaBaseRelationshipInfo(const VexaRelationshipInfoRow& row)
    : VexaBaseRelationshipInfo(row.Id(), row.CompositeWord(), row.BaseWord1(), row.BaseWord2(), row.BaseWord3(),
                               row.BaseWord4()) {}

// Always passes four words, so the count check in RelationshipData's constructor can't fail here.
// The Id is not carried over.
RelationshipData VexaBaseRelationshipInfo::ToRelationshipData() const {
    return RelationshipData(m_CompositeWord, {m_BaseWords1, m_BaseWords2, m_BaseWords3, m_BaseWords4});
}
