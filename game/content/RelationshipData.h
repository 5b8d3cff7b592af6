#pragma once

#include <string>
#include <vector>

// One word relationship: the composite word and the four base words that form it, in table order. Not changed
// after construction.
class RelationshipData {
public:
    // Throws engine::ArgumentException("Base words must contain exactly 4 elements.") unless baseWords has 4.
    RelationshipData(std::string compositeWord, std::vector<std::string> baseWords);

    const std::string& CompositeWord() const { return m_CompositeWord; }
    const std::vector<std::string>& BaseWords() const { return m_BaseWords; }

    bool operator==(const RelationshipData&) const = default;

private:
    std::string m_CompositeWord;
    std::vector<std::string> m_BaseWords;
};
