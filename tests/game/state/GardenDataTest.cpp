/*
 * Checks how the garden record is read from and written to JSON, first on its own and then through
 * the save manager and the settings store. Slot lists are accepted both as an object with a list
 * and as a bare array, but are written back only in the object form. ListsOf turns the dictionary
 * into plain vectors so both halves can compare it. A record that cannot be read must be set aside
 * under its own key and replaced by a fresh garden.
 */
#include "game/state/GardenData.h"

#include "engine/json/JsonSerializer.h"
#include "game/state/SaveManager.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using SlotLists = std::vector<std::pair<int, std::vector<int>>>;

// Keeps the dictionary's own order, so expected lists must name the scenes in the order of _keys.
SlotLists ListsOf(const GardenData& garden) {
    SlotLists lists;
    for (const auto& [scene, slots] : garden.EquipedFlowerDic)
        lists.emplace_back(scene, std::vector<int>(slots.begin(), slots.end()));
    return lists;
}

// ---- Reading the slot lists ----

struct ReadCase {
    const char* name;
    std::string json;
    // None: the record does not read.
    std::optional<SlotLists> slots;
};

class GardenSlotListRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(GardenSlotListRead, ReadsTheListShapeAndTheBareArray) {
    const auto& c = GetParam();
    // A bad slot list must throw and so fail the whole record, not yield a partly filled garden.
    if (!c.slots) {
        EXPECT_THROW(engine::json::FromJson<GardenData>(c.json), engine::json::JsonException);
        return;
    }
    EXPECT_EQ(ListsOf(engine::json::FromJson<GardenData>(c.json)), *c.slots);
}

// Keys and values pair up by position. A missing list and a null both read as empty, while a
// number in place of a list, or a text inside one, is refused. The -1 is kept as an ordinary
// entry.
INSTANTIATE_TEST_SUITE_P(
    Shapes, GardenSlotListRead,
    ::testing::Values(
        ReadCase{"SerialisableLists", R"({"EquipedFlowerDic":{"_keys":[1,2],"_values":[{"list":[3,5]},{"list":[]}]}})",
                 SlotLists{{1, {3, 5}}, {2, {}}}},
        ReadCase{"BareArraysOfEarlierBuilds", R"({"EquipedFlowerDic":{"_keys":[1,2],"_values":[[3,5],[]]}})",
                 SlotLists{{1, {3, 5}}, {2, {}}}},
        ReadCase{"BothShapesInOneRecord", R"({"EquipedFlowerDic":{"_keys":[1,2],"_values":[[3,-1],{"list":[4]}]}})",
                 SlotLists{{1, {3, -1}}, {2, {4}}}},
        ReadCase{"AListWithoutItsKeyIsEmpty", R"({"EquipedFlowerDic":{"_keys":[1],"_values":[{}]}})",
                 SlotLists{{1, {}}}},
        ReadCase{"NullIsAnEmptyList", R"({"EquipedFlowerDic":{"_keys":[1],"_values":[null]}})", SlotLists{{1, {}}}},
        ReadCase{"ANumberIsNoList", R"({"EquipedFlowerDic":{"_keys":[1],"_values":[5]}})", std::nullopt},
        ReadCase{"ATextInTheListFails", R"({"EquipedFlowerDic":{"_keys":[1],"_values":[{"list":["a"]}]}})",
                 std::nullopt},
        ReadCase{"ATextInTheBareArrayFails", R"({"EquipedFlowerDic":{"_keys":[1],"_values":[["a"]]}})", std::nullopt}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(GardenData, WritesEachSlotListAsASerialisableList) {
    GardenData garden;
    garden.EquipedFlowerDic.Add(1, FlowerSlotList(std::vector<int>{3, 5}));
    garden.EquipedFlowerDic.Add(2, FlowerSlotList());
    const auto json = engine::json::ToJsonValue(garden);
    // Compares the exact text, so an empty list must appear as a list object and not as null.
    EXPECT_EQ(engine::json::Dump(json["EquipedFlowerDic"]),
              R"({"_keys":[1,2],"_values":[{"list":[3,5]},{"list":[]}]})");
}

TEST(GardenData, AnEmptyRecordReadsAsTheDocumentedDefaults) {
    const auto garden = engine::json::FromJson<GardenData>("{}");
    EXPECT_TRUE(garden.EquipedFlowerDic.empty());
    // Four slots, each holding -1.
    EXPECT_EQ(garden.EquipedFlowers, (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(garden.EquipedScene, 1);
    EXPECT_TRUE(garden.Scenes.empty());
    EXPECT_EQ(garden.SeedCount + garden.TempSeedCount + garden.SeedEnoughLevel + garden.GardenGold, 0);
    EXPECT_TRUE(garden.IsFirstOpenGarden);
    EXPECT_TRUE(garden.IsFirstGetGardenGold);
    EXPECT_EQ(garden.FlowerNumb + garden.FlowerTimes, 0);
}

// ---- The record in the settings store ----

class GardenRecordTest : public SaveManagerWorldTest {};

// Every stored text needs GardenGold 40 and the same two scenes, because the test body checks that
// amount and the rewritten text literally.
struct StoredCase {
    const char* name;
    std::string stored;
    SlotLists slots;
};

class GardenStoredRecord : public GardenRecordTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(GardenStoredRecord, KeepsItsSlotsAndIsRewrittenInTheListShape) {
    const auto& c = GetParam();
    // Stored before the save manager is first asked for the garden, so that the load sees this
    // text.
    settings->SetString(SaveManager::gardenDataKey, c.stored);

    EXPECT_EQ(ListsOf(SaveManager::Instance()->_gardenData()), c.slots);
    EXPECT_EQ(SaveManager::Instance()->GardenGold(), 40);
    // No set-aside copy and no error: the bare array counts as a valid shape, not as damage
    // repaired on loading.
    EXPECT_FALSE(settings->HasSetting(std::string(SaveManager::gardenDataKey) + ".corrupt"));
    EXPECT_TRUE(Errors().empty());

    // Any change that saves the record would do; it makes the manager write the garden out, and
    // the text is read back with no world step in between.
    SaveManager::Instance()->AddFlowerNumb();
    const std::string written = settings->GetString(SaveManager::gardenDataKey);
    EXPECT_NE(written.find(R"("EquipedFlowerDic":{"_keys":[1,2],"_values":[{"list":[3,5]},{"list":[]}]})"),
              std::string::npos)
        << written;
    EXPECT_EQ(ListsOf(Stored<GardenData>(SaveManager::gardenDataKey)), c.slots);
}

INSTANTIATE_TEST_SUITE_P(
    Records, GardenStoredRecord,
    ::testing::Values(
        StoredCase{"ListShape",
                   R"({"EquipedFlowerDic":{"_keys":[1,2],"_values":[{"list":[3,5]},{"list":[]}]},"GardenGold":40})",
                   SlotLists{{1, {3, 5}}, {2, {}}}},
        StoredCase{"ArrayShape", R"({"EquipedFlowerDic":{"_keys":[1,2],"_values":[[3,5],[]]},"GardenGold":40})",
                   SlotLists{{1, {3, 5}}, {2, {}}}}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

// The 7 is no list, so the whole record is given up, its readable gold included: 40 becomes the
// default 0. The stored text must survive unchanged under the key with .corrupt added, and an
// error must be logged.
TEST_F(GardenRecordTest, AnUnreadableSlotListKeepsTheRecordAsideAndStartsAFreshGarden) {
    const std::string stored = R"({"EquipedFlowerDic":{"_keys":[1],"_values":[7]},"GardenGold":40})";
    settings->SetString(SaveManager::gardenDataKey, stored);

    EXPECT_EQ(SaveManager::Instance()->GardenGold(), 0);
    EXPECT_EQ(settings->GetString(std::string(SaveManager::gardenDataKey) + ".corrupt"), stored);
    EXPECT_FALSE(Errors().empty());
}

} // namespace
