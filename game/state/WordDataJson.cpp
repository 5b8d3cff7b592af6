/*
 * Converts a word's data, a word group and the 24-slot board to and from JSON. The private stored
 * structs give colours and groups a shape the serializer can handle, and their values are copied
 * to and from the game types. A read fills a local value and changes the caller's object only in
 * its last steps, so input that throws leaves the object as it was.
 */
#include "engine/json/JsonSerializer.h"
#include "game/state/WordData.h"

#include <string>
#include <vector>

namespace {

using engine::json::Json;

struct StoredColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    VEXA_JSON_RECORD(StoredColor, VEXA_FIELD(r), VEXA_FIELD(g), VEXA_FIELD(b), VEXA_FIELD(a))
};

struct StoredGroup {
    bool IsActive = false;
    std::vector<std::string> Keys;

    VEXA_JSON_RECORD(StoredGroup, VEXA_FIELD(IsActive), VEXA_FIELD(Keys))
};

} // namespace

Json JsonWriteValue(const WordData& data) {
    const Json fields = engine::json::ToJsonValue(data);
    Json out = Json::object();
    for (const auto& [key, value] : fields.items()) {
        out[key] = value;
        // BgColor is written when ColorTag is met, which places it directly after that key if the
        // object keeps insertion order. Renaming ColorTag would drop BgColor from the output.
        if (key == "ColorTag")
            out["BgColor"] =
                engine::json::ToJsonValue(StoredColor{data.BgColor.r, data.BgColor.g, data.BgColor.b, data.BgColor.a});
    }
    return out;
}

void JsonReadValue(const Json& json, WordData& data) {
    WordData read = data;
    engine::json::FromJsonValueOverwrite(json, read);
    // A missing or null BgColor skips this block, so the colour in read stands.
    if (const auto found = json.find("BgColor"); found != json.end() && !found->is_null()) {
        // Seeded with the current channels, not the white defaults of StoredColor.
        StoredColor color{read.BgColor.r, read.BgColor.g, read.BgColor.b, read.BgColor.a};
        engine::json::FromJsonValueOverwrite(*found, color);
        read.BgColor = engine::Color(color.r, color.g, color.b, color.a);
    }
    data = std::move(read);
}

Json JsonWriteValue(const WordGroupData& data) {
    return engine::json::ToJsonValue(StoredGroup{data.IsActive, {data.Keys.begin(), data.Keys.end()}});
}

void JsonReadValue(const Json& json, WordGroupData& data) {
    StoredGroup stored{data.IsActive, {data.Keys.begin(), data.Keys.end()}};
    engine::json::FromJsonValueOverwrite(json, stored);
    // The move below writes into the existing elements of data.Keys and can't grow it, so a sixth
    // key would land past the end.
    if (stored.Keys.size() != data.Keys.size())
        throw engine::json::JsonException("a group holds 5 keys, not " + std::to_string(stored.Keys.size()));
    data.IsActive = stored.IsActive;
    std::move(stored.Keys.begin(), stored.Keys.end(), data.Keys.begin());
}

Json JsonWriteValue(const std::array<SaveWordData, 24>& board) {
    Json out = Json::array();
    for (const auto& slot : board)
        out.push_back(engine::json::ToJsonValue(slot));
    return out;
}

void JsonReadValue(const Json& json, std::array<SaveWordData, 24>& board) {
    // A null json skips both branches, and the board becomes 24 value-initialised slots.
    std::array<SaveWordData, 24> read{};
    if (json.is_array()) {
        if (json.size() != read.size())
            throw engine::json::JsonException("the board holds 24 slots, not " + std::to_string(json.size()));
        for (std::size_t i = 0; i < read.size(); ++i)
            read[i] = engine::json::FromJsonValue<SaveWordData>(json[i]);
    } else if (!json.is_null()) {
        throw engine::json::JsonException(std::string("the board must be an array, not ") + json.type_name());
    }
    board = std::move(read);
}
