#pragma once

#include "engine/json/Json.h"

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

// Stored as {"CompositeWord":"...","BaseWords":["...","...","...","..."]}. A stored entry whose base words are not
// four fails the read with the constructor's message.
engine::json::Json JsonWriteValue(const RelationshipData& data);
void JsonReadValue(const engine::json::Json& json, RelationshipData& data);
// The list form, an array of the objects above (the element type has no empty state to read into).
engine::json::Json JsonWriteValue(const std::vector<RelationshipData>& list);
void JsonReadValue(const engine::json::Json& json, std::vector<RelationshipData>& list);
