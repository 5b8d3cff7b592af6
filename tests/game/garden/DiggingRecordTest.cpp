/*
 * Checks how DiggingManager reads, repairs and writes its saved record as JSON text. A test puts a
 * text under the save key, restarts the managers and looks at the record that the first read
 * produces. Three outcomes are told apart: a good text is kept exactly, a readable text with
 * missing or bad fields is repaired field by field, and an unreadable one is set aside and
 * replaced.
 */
#include "game/garden/DiggingManager.h"

#include "engine/json/JsonSerializer.h"
#include "tests/game/garden/DiggingTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Record = DiggingManager::DigSaveData;
using engine::LogLevel;

// The three states are stored as the numbers 1, 2 and 3, which is how they appear in the JSON
// texts below.
constexpr TaskState Open = TaskState::InProgress;
constexpr TaskState Done = TaskState::Completed;
constexpr TaskState Taken = TaskState::Collected;

// Level 2 of a round, its 2x2 grid holding one 1x2 treasure across the top row, the top-left cell dug.
constexpr const char* kFixture =
    R"({"CurDigGridData":{"Grid":{"list":[1,0,1,0]},"GridUnlockData":{"list":[1,0,0,0]},"Size":2,)"
    R"("Rewards":{"_keys":[1],"_values":[{"ID":1,"Size":2,"IsRotate":false,"HaveCollected":false,)"
    R"("Covering":{"list":[{"x":0,"y":0},{"x":0,"y":1}]}}]},"RewardCollectedCount":0},)"
    R"("ThisRoundStartTime":1705305600,"HaveShowTips":true,"HaveForcePopup":false,"ForcePopupLevel":1,"CurLevel":2,)"
    R"("ShovelCount":3,"BoxesCollectState":[2,1,1,1,1]})";

class DiggingRecordTest : public DiggingTest {
protected:
    std::string StoredText() { return settings->GetString(DiggingManager::SaveKey); }
    // The reboot is needed because a running manager may already hold a record in memory; new ones
    // have to read the text.
    void Store(const std::string& text) {
        settings->SetString(DiggingManager::SaveKey, text);
        Reboot();
    }
};

TEST_F(DiggingRecordTest, AStoredRecordReadsAsWrittenAndIsWrittenBackTheSame) {
    Store(kFixture);
    const Record& record = Dig().Data();
    EXPECT_EQ(record.CurLevel, 2);
    EXPECT_EQ(record.ShovelCount, 3);
    EXPECT_EQ(record.ForcePopupLevel, 1);
    EXPECT_TRUE(record.HaveShowTips);
    EXPECT_EQ(record.ThisRoundStartTime, 1705305600);
    EXPECT_EQ(record.BoxesCollectState, (std::vector<TaskState>{Done, Open, Open, Open, Open}));
    ASSERT_TRUE(record.CurDigGridData);
    // Level 2 in the table is 3x3, so a size of 2 proves that the grid came from the text.
    EXPECT_EQ(Grid().Size, 2) << "the stored grid is kept, not made again";
    // Cells are listed by y * Size + x: the treasure's cells {0,0} and {0,1} are entries 0 and 2,
    // matching the stored list [1,0,1,0].
    EXPECT_EQ(Grid().Rewards.Find(1)->Covering.Count(), 2);
    EXPECT_TRUE(Errors().empty());
    // Compares the whole text, so a renamed field, another field order or another number format
    // fails here.
    EXPECT_EQ(StoredText(), kFixture);

    // Cell {0,0} is dug in the text already, so this one dig completes the treasure and with it
    // level 2, whose box has index 1.
    EXPECT_EQ(Dig().DigCell(0, 1), DiggingManager::DigResult::Dug);
    EXPECT_TRUE(Dig().Data().BoxesCollectState[1] == Done) << "the stored treasure is found where it lies";
}

// Nothing is saved by hand before the restart, so shovels, dug cell and tips flag must each have
// been written by the call that changed them.
TEST_F(DiggingRecordTest, ARecordSurvivesARestart) {
    Dig().AddShovel(5);
    const DigCellData empty = EmptyCell();
    Dig().DigCell(empty.x, empty.y);
    Dig().MarkHaveShowTips();
    const std::string before = engine::json::ToJson(Dig().Data());

    Reboot();
    EXPECT_EQ(engine::json::ToJson(Dig().Data()), before);
    EXPECT_EQ(StoredText(), before);
}

TEST_F(DiggingRecordTest, TheFirstReadStoresANewRecordStartingTheRoundNow) {
    // Booting the managers writes nothing; the record appears with the first query, even one that
    // just asks whether to show.
    EXPECT_FALSE(settings->HasSetting(DiggingManager::SaveKey));
    Dig().CheckHaveShow(0);
    ASSERT_TRUE(settings->HasSetting(DiggingManager::SaveKey));
    const auto stored = Stored<Record>(DiggingManager::SaveKey);
    EXPECT_EQ(stored.ThisRoundStartTime, Now());
    EXPECT_EQ(stored.CurLevel, 1);
    ASSERT_TRUE(stored.CurDigGridData);
    EXPECT_EQ(stored.CurDigGridData->Size, 3);
}

struct MissingCase {
    const char* Name;
    const char* Json;
    int Level;
    int Shovels;
    std::vector<TaskState> Boxes;
    int GridSize;
    // Whether the repair reports an error; a field that is merely absent or null does not.
    bool Logged;
};

class DiggingRecordFieldsTest : public DiggingRecordTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(DiggingRecordFieldsTest, AMissingOrBadFieldReadsAsItsDefault) {
    const auto& c = GetParam();
    Store(c.Json);
    const Record& record = Dig().Data();
    EXPECT_EQ(record.CurLevel, c.Level);
    EXPECT_EQ(record.ShovelCount, c.Shovels);
    EXPECT_EQ(record.BoxesCollectState, c.Boxes);
    EXPECT_EQ(record.ThisRoundStartTime, Now()) << "a missing start is the start of a new round";
    ASSERT_TRUE(record.CurDigGridData);
    EXPECT_EQ(Grid().Size, c.GridSize);
    // A remade grid has one entry per cell: 9 for size 3 and 16 for size 4.
    EXPECT_EQ(Grid().GridUnlockData.Count(), c.GridSize * c.GridSize);
    EXPECT_EQ(!Errors().empty(), c.Logged) << ::testing::PrintToString(Errors());
    // The text is kept aside when it cannot be read as a whole, not when single fields are
    // repaired.
    EXPECT_FALSE(settings->HasSetting(std::string(DiggingManager::SaveKey) + ".corrupt"));
}

const std::vector<TaskState> kFresh(5, Open);

// Level 9 is cut to 5 and -4 shovels become 0, the latter without an error. A short box list is
// filled up with open boxes, and the unknown states 0 and 7 read as open. A grid of size 3 needs 9
// entries, so one with 3 is made again, as is one whose treasure lists no cells; that is why the
// last case ends with size 3 and not the stored 1.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, DiggingRecordFieldsTest,
    ::testing::Values(
        MissingCase{"EmptyObject", "{}", 1, 0, kFresh, 3, false},
        MissingCase{"NoGrid", R"({"CurLevel":3,"ShovelCount":7})", 3, 7, kFresh, 4, false},
        MissingCase{"NullGrid", R"({"CurDigGridData":null,"CurLevel":2})", 2, 0, kFresh, 3, false},
        MissingCase{"ShortBoxList", R"({"BoxesCollectState":[2,3]})", 1, 0, {Done, Taken, Open, Open, Open}, 3, true},
        MissingCase{
            "UnknownBoxStates", R"({"BoxesCollectState":[0,1,2,3,7]})", 1, 0, {Open, Open, Done, Taken, Open}, 3, true},
        MissingCase{"LevelBeyondFive", R"({"CurLevel":9})", 5, 0, kFresh, 4, true},
        MissingCase{"NegativeShovels", R"({"ShovelCount":-4})", 1, 0, kFresh, 3, false},
        MissingCase{"GridOfTheWrongLength", R"({"CurDigGridData":{"Size":3,"Grid":{"list":[0,0,0]}}})", 1, 0, kFresh, 3,
                    true},
        MissingCase{"TreasureWithoutCells",
                    R"({"CurDigGridData":{"Size":1,"Grid":{"list":[0]},"GridUnlockData":{"list":[0]},)"
                    R"("Rewards":{"_keys":[1],"_values":[{"ID":1,"Size":2}]}}})",
                    1, 0, kFresh, 3, true}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.Name); });

class DiggingUnreadableTest : public DiggingRecordTest, public ::testing::WithParamInterface<const char*> {};

// These texts fail as a whole: broken syntax, a word for a number, an object for a list, and a
// repeated treasure key. The text is copied unchanged to the ".corrupt" key, so the player's data
// is not lost when the new record takes its place.
TEST_P(DiggingUnreadableTest, IsKeptAsideAndANewRecordIsUsed) {
    Store(GetParam());
    EXPECT_EQ(Dig().CurLevel(), 1);
    EXPECT_EQ(Dig().Data().BoxesCollectState, kFresh);
    EXPECT_EQ(settings->GetString(std::string(DiggingManager::SaveKey) + ".corrupt"), GetParam());
    EXPECT_FALSE(Errors().empty());
    EXPECT_NE(StoredText(), GetParam()) << "the new record takes the key";
}

INSTANTIATE_TEST_SUITE_P(Texts, DiggingUnreadableTest,
                         ::testing::Values("{oops", R"({"CurLevel":"two"})", R"({"BoxesCollectState":{"list":[]}})",
                                           R"({"CurDigGridData":{"Rewards":{"_keys":[1,1],"_values":[{},{}]}}})"));

} // namespace
