/*
 * Pins the stored JSON form and the behaviour of a list and a dictionary that can be saved inside
 * records. The list is written as an object around one array; the dictionary is written as two
 * parallel arrays of keys and values, built from the map at each write and paired again by
 * position on reading. The tables run one operation on a fresh list and compare the whole result.
 * The last case goes through the settings store to show how a stored record that can not be read
 * is handled.
 */
#include "framework/core/VexaSerializableDictionary.h"
#include "framework/core/VexaSerializableList.h"

#include "SettingsTestSupport.h"
#include "engine/base/Exception.h"
#include "engine/json/JsonSerializer.h"
#include "framework/core/VexaSettingRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::json::FromJson;
using engine::json::ToJson;

using IntList = VexaSerializableList<int>;
using FlowerSlots = VexaSerializableDictionary<int, IntList>;

// A saved record holding both containers, as the garden record does.
struct GardenRecord {
    int Level = 0;
    FlowerSlots EquipedFlowerDic;
    VexaSerializableDictionary<int, bool> Collected;
    VexaSerializableList<std::string> Names;

    VEXA_JSON_RECORD(GardenRecord, VEXA_FIELD(Level), VEXA_FIELD(EquipedFlowerDic), VEXA_FIELD(Collected),
                     VEXA_FIELD(Names))
};

TEST(VexaSerializableList, StoredFormMatchesTheGoldenRecord) {
    // Compares the exact text, so a changed key name or order in the written form fails here
    // before it makes saved data unreadable.
    EXPECT_EQ(ToJson(IntList{3, 5}), Fixture("VexaSerializableList.json"));
    EXPECT_EQ(FromJson<IntList>(Fixture("VexaSerializableList.json")), (IntList{3, 5}));
}

TEST(VexaSerializableList, EmptyListIsWrittenWithAnEmptyArray) {
    EXPECT_EQ(ToJson(IntList()), R"({"list":[]})");
}

TEST(VexaSerializableDictionary, StoredFormMatchesTheGoldenRecord) {
    FlowerSlots slots;
    slots.Add(1, IntList{3, 5});
    // An empty list is a value of its own: the key must come back with zero items and not
    // disappear.
    slots.Add(2, IntList());
    EXPECT_EQ(ToJson(slots), Fixture("VexaSerializableDictionary.json"));

    const auto read = FromJson<FlowerSlots>(Fixture("VexaSerializableDictionary.json"));
    EXPECT_EQ(read.Keys(), (std::vector<int>{1, 2}));
    EXPECT_EQ(read.At(1), (IntList{3, 5}));
    EXPECT_EQ(read.At(2).Count(), 0);
}

// One change to a list that starts as 1 to 5, and the complete content expected afterwards.
struct ListCase {
    const char* name;
    std::function<void(IntList&)> act;
    std::vector<int> expected;
};

// Found by GoogleTest through argument-dependent lookup, so a failing case shows its name and not
// the raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class VexaSerializableListOperationTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(VexaSerializableListOperationTest, OperatesOnTheListInOrder) {
    IntList list{1, 2, 3, 4, 5};
    GetParam().act(list);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), GetParam().expected);
}

// Inserting at index 5, the current length, is allowed and appends. RemoveFirstEqual first makes
// 3,1,2,3,4,5, so a removal of the last match would leave a different order. RemoveRange takes a
// start and a count: (1, 3) drops 2, 3 and 4, and (5, 0) at the very end is valid and changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, VexaSerializableListOperationTest,
    ::testing::Values(ListCase{"Add", [](IntList& l) { l.Add(6); }, {1, 2, 3, 4, 5, 6}},
                      ListCase{"InsertAtEnd", [](IntList& l) { l.Insert(5, 9); }, {1, 2, 3, 4, 5, 9}},
                      ListCase{"InsertAtFront", [](IntList& l) { l.Insert(0, 9); }, {9, 1, 2, 3, 4, 5}},
                      ListCase{"RemoveFirstEqual", [](IntList& l) { l.Insert(0, 3), l.Remove(3); }, {1, 2, 3, 4, 5}},
                      ListCase{"RemoveAt", [](IntList& l) { l.RemoveAt(4); }, {1, 2, 3, 4}},
                      ListCase{"RemoveRange", [](IntList& l) { l.RemoveRange(1, 3); }, {1, 5}},
                      ListCase{"RemoveRangeToEnd", [](IntList& l) { l.RemoveRange(5, 0); }, {1, 2, 3, 4, 5}},
                      ListCase{"SetItem", [](IntList& l) { l[2] = 7; }, {1, 2, 7, 4, 5}},
                      ListCase{"Clear", [](IntList& l) { l.Clear(); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoundsCase {
    const char* name;
    std::function<void(IntList&)> act;
};

void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.name;
}

class VexaSerializableListBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(VexaSerializableListBoundsTest, OutOfRangeFailsAndLeavesTheList) {
    IntList list{1, 2, 3};
    // The check also accepts exceptions derived from ArgumentException, so the operations may
    // report more specific kinds.
    EXPECT_THROW(GetParam().act(list), engine::ArgumentException);
    // Being unchanged after the throw means the arguments are checked before anything is moved or
    // removed.
    EXPECT_EQ(list, (IntList{1, 2, 3}));
}

// With three items the last readable index is 2 and the last insert position is 3, so 3 and 4 are
// the first that fail. RemoveRange(2, 2) starts at a valid index but would need a fourth item.
INSTANTIATE_TEST_SUITE_P(Cases, VexaSerializableListBoundsTest,
                         ::testing::Values(BoundsCase{"ReadPastEnd", [](IntList& l) { (void)l[3]; }},
                                           BoundsCase{"ReadNegative", [](IntList& l) { (void)l.Item(-1); }},
                                           BoundsCase{"InsertPastEnd", [](IntList& l) { l.Insert(4, 0); }},
                                           BoundsCase{"RemoveAtPastEnd", [](IntList& l) { l.RemoveAt(3); }},
                                           BoundsCase{"RemoveRangePastEnd", [](IntList& l) { l.RemoveRange(2, 2); }},
                                           BoundsCase{"RemoveRangeNegative", [](IntList& l) { l.RemoveRange(-1, 1); }},
                                           BoundsCase{"CopyToShortArray",
                                                      [](IntList& l) {
                                                          std::vector<int> target(3);
                                                          // Three items from slot 1 need four slots and the
                                                          // target has three; the copy does not grow the
                                                          // target.
                                                          l.CopyTo(target, 1);
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VexaSerializableList, QueriesAnswerAsAList) {
    IntList list{4, 8, 8};
    EXPECT_TRUE(list.Contains(8));
    EXPECT_FALSE(list.Contains(5));
    // The value occurs twice, and the first position is the answer.
    EXPECT_EQ(list.IndexOf(8), 1);
    EXPECT_EQ(list.IndexOf(5), -1);
    EXPECT_FALSE(list.IsReadOnly());
    std::vector<int> target(5, 0);
    // Starts at slot 2, so three items fill the five slots exactly and the first two keep their
    // zeros.
    list.CopyTo(target, 2);
    EXPECT_EQ(target, (std::vector<int>{0, 0, 4, 8, 8}));
    EXPECT_EQ(IntList(std::vector<int>{7, 9}), (IntList{7, 9}));
}

// A stored text and the pairs expected from it, in iteration order.
struct PairsCase {
    const char* name;
    const char* json;
    std::vector<std::pair<int, int>> expected;
};

void PrintTo(const PairsCase& c, std::ostream* os) {
    *os << c.name;
}

class VexaSerializableDictionaryReadTest : public ::testing::TestWithParam<PairsCase> {};

TEST_P(VexaSerializableDictionaryReadTest, PairsAreTakenFromEqualPositions) {
    const auto read = FromJson<VexaSerializableDictionary<int, int>>(GetParam().json);
    std::vector<std::pair<int, int>> pairs(read.begin(), read.end());
    EXPECT_EQ(pairs, GetParam().expected);
}

// Reading stops at the shorter of the two lists, so three keys with two values give two pairs and
// the surplus is dropped without an error. Keys 3, 1, 2 stay in that order and are not sorted.
// Missing lists give an empty dictionary.
INSTANTIATE_TEST_SUITE_P(
    Cases, VexaSerializableDictionaryReadTest,
    ::testing::Values(PairsCase{"MoreKeys", R"({"_keys":[1,2,3],"_values":[10,20]})", {{1, 10}, {2, 20}}},
                      PairsCase{"MoreValues", R"({"_keys":[1],"_values":[10,20]})", {{1, 10}}},
                      PairsCase{
                          "KeepsStoredOrder", R"({"_keys":[3,1,2],"_values":[30,10,20]})", {{3, 30}, {1, 10}, {2, 20}}},
                      PairsCase{"NoLists", R"({})", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VexaSerializableDictionary, EachWriteRebuildsTheListsFromTheMap) {
    VexaSerializableDictionary<int, int> map;
    map.Add(1, 10);
    map.Add(2, 20);
    const std::string first = ToJson(map);
    // A write that appended to the lists of the previous one would hold each pair twice here.
    EXPECT_EQ(ToJson(map), first);

    map.Remove(1);
    // Key 3 is appended after 2, and assigning to the existing key 2 changes its value but not its
    // place, which gives keys 2, 3 with values 21, 30.
    map.Set(3, 30);
    map[2] = 21;
    EXPECT_EQ(ToJson(map), R"({"_keys":[2,3],"_values":[21,30]})");
}

TEST(VexaSerializableDictionary, ConstRecordIsWrittenWithFreshLists) {
    GardenRecord garden;
    garden.EquipedFlowerDic.Add(1, IntList{3, 5});
    // Writing through a const reference shows that building the key and value lists does not need
    // a mutable record. Containers left empty are still written, as empty lists.
    const GardenRecord& view = garden;
    EXPECT_EQ(ToJson(view), R"({"Level":0,"EquipedFlowerDic":{"_keys":[1],"_values":[{"list":[3,5]}]},)"
                            R"("Collected":{"_keys":[],"_values":[]},"Names":{"list":[]}})");
}

TEST(VexaSerializableDictionary, KeyStoredTwiceFailsTheRead) {
    using IntMap = VexaSerializableDictionary<int, int>;
    // A repeated key is an error; neither the first nor the last value silently wins.
    EXPECT_THROW(FromJson<IntMap>(R"({"_keys":[1,1],"_values":[10,20]})"), engine::ArgumentException);
}

TEST(VexaSerializableContainers, RecordHoldingBothRoundTrips) {
    GardenRecord garden;
    garden.Level = 4;
    // Key 2 goes in before key 1, so a dictionary that sorted its keys would not pass the order
    // check after the round trip.
    garden.EquipedFlowerDic.Add(2, IntList{7});
    garden.EquipedFlowerDic.Add(1, IntList{3, 5});
    garden.Collected.Add(5, true);
    garden.Collected.Add(6, false);
    garden.Names.Add("rose");

    const auto read = FromJson<GardenRecord>(ToJson(garden));
    EXPECT_EQ(read.Level, 4);
    EXPECT_EQ(read.EquipedFlowerDic, garden.EquipedFlowerDic);
    EXPECT_EQ(read.EquipedFlowerDic.Keys(), (std::vector<int>{2, 1}));
    EXPECT_EQ(read.Collected, garden.Collected);
    EXPECT_EQ(read.Names, garden.Names);
}

class VexaSerializableContainersSettingsTest : public SettingsWorldTest {};

TEST_F(VexaSerializableContainersSettingsTest, RecordWithADuplicateKeyIsKeptAsideAndReadAsNew) {
    // Level is well formed and stands before the dictionary with the repeated key, so a partly
    // filled record would show up as level 9.
    const std::string stored =
        R"({"Level":9,"EquipedFlowerDic":{"_keys":[1,1],"_values":[{"list":[3]},{"list":[4]}]}})";
    settings->SetString("Garden", stored);

    const GardenRecord read = VexaSettingRecord::GetObject<GardenRecord>(*settings, "Garden");
    // The whole record falls back to its initial values, not just the part that could not be read.
    EXPECT_EQ(read.Level, 0);
    EXPECT_EQ(read.EquipedFlowerDic.Count(), 0u);
    // The unreadable text is copied under a second key, and the read leaves the original entry in
    // place, so the stored data is not lost by reading it.
    EXPECT_EQ(settings->GetString("Garden.corrupt"), stored);
    EXPECT_EQ(settings->GetString("Garden"), stored);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Saved record 'Garden' can not be read"));
}

} // namespace
