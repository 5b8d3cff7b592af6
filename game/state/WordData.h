#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/scene/Math.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

// A word's role in the level's tree: a tile, a tile formed by merging four tiles, or a group's banner title.
enum class WordType : int { Base = 0, Middle = 1, Final = 2 };

// One word of the level in play. Shared by reference: the level's dictionary, the supply queues and the board
// tiles hold the same record, so a flag set through one is seen by all.
class WordData {
public:
    WordData(std::optional<std::string> parentKey, WordType type, std::string key, int colorTag, engine::Color bgColor,
             std::optional<std::string> iconPath, bool isCollectItem, bool isSeedWord, bool canCollectGold,
             bool isKettleWord, std::optional<std::string> icon = std::nullopt);
    WordData() = default;

    // The final word for a child of a final word, the middle word for a child of a middle word; none for a final
    // word.
    std::optional<std::string> ParentKey;
    WordType Type = WordType::Base;
    // The word itself; unique within the level.
    std::string Key;
    // A sprite's asset path; the model never sets it (views load IconPath).
    std::optional<std::string> Icon;
    // Index 0..5 of the word's final word in tree order.
    int ColorTag = 0;
    engine::Color BgColor = engine::Color::white();
    // A middle word's picture from the language's middle-word mapping; none for other words.
    std::optional<std::string> IconPath;
    bool IsCollectItem = false;
    bool CanCollectGold = false;
    bool IsSeedWord = false;
    bool IsKettleWord = false;

    // BgColor has no JSON form of its own: JsonWriteValue/JsonReadValue below store it after ColorTag as
    // {"r":..,"g":..,"b":..,"a":..}.
    VEXA_JSON_RECORD(WordData, VEXA_FIELD(ParentKey), VEXA_FIELD(Type), VEXA_FIELD(Key), VEXA_FIELD(Icon),
                     VEXA_FIELD(ColorTag), VEXA_FIELD(IconPath), VEXA_FIELD(IsCollectItem), VEXA_FIELD(CanCollectGold),
                     VEXA_FIELD(IsSeedWord), VEXA_FIELD(IsKettleWord))
};

using WordDataPtr = std::shared_ptr<WordData>;

// One group banner: Keys[0] is the final word (the title), Keys[1..4] the four words shown under it.
struct WordGroupData {
    WordGroupData() = default;
    WordGroupData(bool isActive, std::array<std::string, 5> keys) : IsActive(isActive), Keys(std::move(keys)) {}

    bool IsActive = false;
    std::array<std::string, 5> Keys;
};

// One board slot as saved.
struct SaveWordData {
    SaveWordData() = default;
    SaveWordData(bool isInterlocked, bool haveMerged, WordDataPtr wordData)
        : IsInterlocked(isInterlocked), HaveMerged(haveMerged), WordData(std::move(wordData)) {}

    bool IsInterlocked = false;
    bool HaveMerged = false;
    WordDataPtr WordData;

    VEXA_JSON_RECORD(SaveWordData, VEXA_FIELD(IsInterlocked), VEXA_FIELD(HaveMerged), VEXA_FIELD(WordData))
};

// The stored forms of the level save. A record read back is a new object: words shared by several lists come back
// as separate, equal records.
engine::json::Json JsonWriteValue(const WordData& data);
void JsonReadValue(const engine::json::Json& json, WordData& data);
// {"IsActive":..,"Keys":[5 texts]}; another number of keys fails the read.
engine::json::Json JsonWriteValue(const WordGroupData& data);
void JsonReadValue(const engine::json::Json& json, WordGroupData& data);
// The board: an array of 24 slots; another length fails the read, null reads as 24 empty slots.
engine::json::Json JsonWriteValue(const std::array<SaveWordData, 24>& board);
void JsonReadValue(const engine::json::Json& json, std::array<SaveWordData, 24>& board);

// What one tile hands to another during a swap: where to fly from and the word that moves.
struct ExchangeData {
    ExchangeData(engine::Vector2 pos, WordDataPtr data) : Position(pos), WordData(std::move(data)) {}

    engine::Vector2 Position;
    WordDataPtr WordData;
};
