/*
 * Converts relationships, single or in a list, to and from JSON by way of a plain stored struct. A
 * read fills the struct first and then runs the record's constructor, so the four-word check
 * covers every stored entry. The target is assigned last, so a throw leaves it unchanged.
 */
#include "engine/json/JsonSerializer.h"
#include "game/tables/RelationshipData.h"

#include <string>

namespace {

// The stored shape of one relationship, read before the record is constructed.
struct StoredRelationship {
    std::string CompositeWord;
    std::vector<std::string> BaseWords;

    VEXA_JSON_RECORD(StoredRelationship, VEXA_FIELD(CompositeWord), VEXA_FIELD(BaseWords))
};

// Shared by both read overloads. The strings are moved out of stored, which is not used
// afterwards.
RelationshipData ReadRelationship(const engine::json::Json& json) {
    auto stored = engine::json::FromJsonValue<StoredRelationship>(json);
    return RelationshipData(std::move(stored.CompositeWord), std::move(stored.BaseWords));
}

} // namespace

engine::json::Json JsonWriteValue(const RelationshipData& data) {
    return engine::json::ToJsonValue(StoredRelationship{data.CompositeWord(), data.BaseWords()});
}

void JsonReadValue(const engine::json::Json& json, RelationshipData& data) {
    data = ReadRelationship(json);
}

engine::json::Json JsonWriteValue(const std::vector<RelationshipData>& list) {
    auto out = engine::json::Json::array();
    for (const auto& data : list)
        out.push_back(JsonWriteValue(data));
    return out;
}

void JsonReadValue(const engine::json::Json& json, std::vector<RelationshipData>& list) {
    // One bad entry throws away the whole list read so far, while a null json replaces the
    // caller's list with an empty one.
    std::vector<RelationshipData> read;
    if (json.is_array()) {
        read.reserve(json.size());
        for (const auto& item : json)
            read.push_back(ReadRelationship(item));
    } else if (!json.is_null()) {
        throw engine::json::JsonException("a list of relationships must be an array, not " +
                                          std::string(json.type_name()));
    }
    list = std::move(read);
}
