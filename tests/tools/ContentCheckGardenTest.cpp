/*
 * Checks that the garden's flowers, scenes and remote control value are found consistent, or that
 * a fault is reported at the right place. Each case carries the rows of all three tables; Check
 * puts the headers in front, serves the texts by table name and reduces the faults to table, row
 * and column. Most of a broken case is taken from the shared good constants, so that a single
 * table differs.
 */
#include "tools/ContentCheckGarden.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* const kFlowerHeader =
    "#\tFlowerInfo: fixture.\n#\tId\tNameKey\tAssetName\tWeight\n#\tint\tstring\tstring[]\tint\n";
const char* const kSceneHeader = "#\tGardenSceneInfo: fixture.\n#\tId\tNameKey\tFlowerCount\n#\tint\tstring\tint\n";
const char* const kRemoteHeader = "#\tRemoteConfigInfo: fixture.\n#\tId\tName\tRemoteValue\n#\tint\tstring\tstring\n";

// The second flower's weight of 0 is deliberate: a zero must pass as long as another flower has a
// positive weight. NoPositiveWeight leaves a single flower with 0 and expects a fault for the
// table as a whole.
const char* const kFlowers = "\t1\tFlower.Rose\tRose_1,Rose_2,Rose_3\t5\n\t2\tFlower.Lily\tLily_1,Lily_2,Lily_3\t0\n";
const char* const kScenes = "\t1\tGardenScene1\t4\n\t2\tGardenScene2\t6\n";
// Two adjacent raw literals that the compiler joins into one JSON object; the split falls between
// two members, after the comma.
const char* const kControl = R"({"activeLevel":3,"maxSeedPerLevel":3,"unlockCost":100,"upgrade2Cost":200,)"
                             R"("upgrade3Cost":400,"repetitiveTransition":50,"progress":[5,10]})";

struct GardenContentCase {
    const char* name;
    std::string flowers;
    std::string scenes;
    std::optional<std::string> control; // none: no garden row in the remote defaults
    // "<Table>:<row>:<column>" of each fault; empty: the content is consistent.
    std::vector<std::string> faults;
};

// With no control value the RemoteConfigInfo table is still served, but with its header alone.
// That makes NoControlRow a test of a missing row, not of a missing table.
std::vector<std::string> Check(const GardenContentCase& c) {
    // The transparent comparator std::less<> lets find() take the loader's string_view without
    // building a std::string.
    std::map<std::string, std::string, std::less<>> tables{
        {"FlowerInfo", kFlowerHeader + c.flowers},
        {"GardenSceneInfo", kSceneHeader + c.scenes},
        {"RemoteConfigInfo",
         std::string(kRemoteHeader) + (c.control ? "\t1013\tGarden Control\t" + *c.control + "\n" : "")}};
    const auto faults = ContentCheck::CheckTables([&](std::string_view name) -> std::optional<std::string> {
        const auto it = tables.find(name);
        return it == tables.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    std::vector<std::string> found;
    // A fault without a row id gets "-", and an empty column leaves the text ending in a colon:
    // "FlowerInfo:-:" is a fault of the whole table, "FlowerInfo:4:Id" one of a single cell.
    for (const auto& fault : faults)
        found.push_back(fault.Table + ":" + (fault.RowId ? std::to_string(*fault.RowId) : "-") + ":" + fault.Column);
    return found;
}

class GardenContent : public ::testing::TestWithParam<GardenContentCase> {};

TEST_P(GardenContent, ReportsEachFaultWithItsRowAndColumn) {
    const auto& c = GetParam();
    // Compares whole vectors, so an extra, missing or reordered fault fails the case. Messages and
    // line numbers are not compared.
    EXPECT_EQ(Check(c), c.faults);
}

// An id gap is reported at the row that follows it: flowers 1, 2, 4 give a fault at 4, and a scene
// table that starts with 2 gives one at 2. Several broken control values also leave out members,
// yet expect just one fault, so those omissions must not be reported.
INSTANTIATE_TEST_SUITE_P(
    Tables, GardenContent,
    ::testing::Values(
        GardenContentCase{"Consistent", kFlowers, kScenes, kControl, {}},
        GardenContentCase{"FlowerIdGap",
                          std::string(kFlowers) + "\t4\tFlower.Iris\tIris_1,Iris_2,Iris_3\t1\n",
                          kScenes,
                          kControl,
                          {"FlowerInfo:4:Id"}},
        GardenContentCase{"TwoSpritesForThreeLevels",
                          "\t1\tFlower.Rose\tRose_1,Rose_2\t5\n",
                          kScenes,
                          kControl,
                          {"FlowerInfo:1:AssetName"}},
        GardenContentCase{"NegativeWeight",
                          "\t1\tFlower.Rose\tRose_1,Rose_2,Rose_3\t5\n\t2\tFlower.Lily\tLily_1,Lily_2,Lily_3\t-2\n",
                          kScenes,
                          kControl,
                          {"FlowerInfo:2:Weight"}},
        GardenContentCase{
            "NoPositiveWeight", "\t1\tFlower.Rose\tRose_1,Rose_2,Rose_3\t0\n", kScenes, kControl, {"FlowerInfo:-:"}},
        GardenContentCase{"SceneIdGap", kFlowers, "\t2\tGardenScene2\t6\n", kControl, {"GardenSceneInfo:2:Id"}},
        GardenContentCase{
            "SceneWithoutSlots", kFlowers, "\t1\tGardenScene1\t0\n", kControl, {"GardenSceneInfo:1:FlowerCount"}},
        GardenContentCase{"NoSeedTargets",
                          kFlowers,
                          kScenes,
                          R"({"activeLevel":3,"unlockCost":100,"progress":[]})",
                          {"RemoteConfigInfo:1013:RemoteValue"}},
        GardenContentCase{"ZeroSeedTarget",
                          kFlowers,
                          kScenes,
                          R"({"activeLevel":3,"progress":[5,0]})",
                          {"RemoteConfigInfo:1013:RemoteValue"}},
        GardenContentCase{"NegativePrice",
                          kFlowers,
                          kScenes,
                          R"({"unlockCost":-1,"progress":[5]})",
                          {"RemoteConfigInfo:1013:RemoteValue"}},
        GardenContentCase{
            "UnreadableControl", kFlowers, kScenes, R"({"progress":"5"})", {"RemoteConfigInfo:1013:RemoteValue"}},
        GardenContentCase{"NoControlRow", kFlowers, kScenes, std::nullopt, {"RemoteConfigInfo:-:"}}),
    [](const ::testing::TestParamInfo<GardenContentCase>& info) { return std::string(info.param.name); });

} // namespace
