#pragma once

#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "framework/core/VexaSerializableDictionary.h"
#include "framework/core/VexaSerializableList.h"

#include <vector>

// The slots of one garden scene: a flower id per slot, -1 for an empty slot. Stored as {"list":[...]}; the bare
// array that earlier builds wrote reads as well, so their records keep their slots.
class FlowerSlotList : public VexaSerializableList<int> {
public:
    using VexaSerializableList<int>::VexaSerializableList;
    FlowerSlotList() = default;

    // Appends empty slots until the list holds count; true when it grew.
    bool PadTo(int count);

    friend engine::json::Json JsonWriteValue(const FlowerSlotList& slots);
    friend void JsonReadValue(const engine::json::Json& json, FlowerSlotList& slots);
};

// One owned flower of the garden.
struct FlowerData {
    int ID = 0;
    int Level = 0;
    bool isEquiped = false;
    int EquipedSceneId = 0;

    bool operator==(const FlowerData&) const = default;

    VEXA_JSON_RECORD(FlowerData, VEXA_FIELD(ID), VEXA_FIELD(Level), VEXA_FIELD(isEquiped), VEXA_FIELD(EquipedSceneId))
};

// The garden record, saved under "gardenDataKey".
struct GardenData {
    // Garden scene id to that scene's slot list.
    VexaSerializableDictionary<int, FlowerSlotList> EquipedFlowerDic;
    // The slot list of records made before scenes had their own; moved into EquipedFlowerDic once.
    std::vector<int> EquipedFlowers{-1, -1, -1, -1};
    // Owned flowers by id.
    VexaSerializableDictionary<int, FlowerData> Flowers;
    // Owned flower ids in the order gained.
    std::vector<int> FlowersIDs;
    // The scene on show.
    int EquipedScene = 1;
    // Unlocked scenes.
    std::vector<int> Scenes;
    // Seeds collected in the level in play, credited when it ends.
    int TempSeedCount = 0;
    int SeedCount = 0;
    // Index into the seed targets of the next grow (grows so far, capped at the last target).
    int SeedEnoughLevel = 0;
    // Garden gold, item 1002.
    int GardenGold = 0;
    bool ActiveGardenHomePage = false;
    bool IsFirstOpenGarden = true;
    bool IsFirstGetGardenGold = true;
    bool MarkIllustration = false;
    bool MarkDecorate = false;
    // Flowers gained or upgraded, and grows: analytics user properties.
    int FlowerNumb = 0;
    int FlowerTimes = 0;

    VEXA_JSON_RECORD(GardenData, VEXA_FIELD(EquipedFlowerDic), VEXA_FIELD(EquipedFlowers), VEXA_FIELD(Flowers),
                     VEXA_FIELD(FlowersIDs), VEXA_FIELD(EquipedScene), VEXA_FIELD(Scenes), VEXA_FIELD(TempSeedCount),
                     VEXA_FIELD(SeedCount), VEXA_FIELD(SeedEnoughLevel), VEXA_FIELD(GardenGold),
                     VEXA_FIELD(ActiveGardenHomePage), VEXA_FIELD(IsFirstOpenGarden), VEXA_FIELD(IsFirstGetGardenGold),
                     VEXA_FIELD(MarkIllustration), VEXA_FIELD(MarkDecorate), VEXA_FIELD(FlowerNumb),
                     VEXA_FIELD(FlowerTimes))
};
