/*
 * Constructs a relationship and refuses any number of base words other than four.
 */
#include "game/tables/RelationshipData.h"

#include "engine/base/Exception.h"

RelationshipData::RelationshipData(std::string compositeWord, std::vector<std::string> baseWords)
    : m_CompositeWord(std::move(compositeWord)), m_BaseWords(std::move(baseWords)) {
    // Tests the member because the baseWords parameter has already been moved from.
    if (m_BaseWords.size() != 4)
        throw engine::ArgumentException("Base words must contain exactly 4 elements.");
}
