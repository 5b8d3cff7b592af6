/*
 * Drives the level error log through test runs and checks what it records, what it refuses and the
 * report it writes. A run opens with StartTest, gathers faults and confirmations, and closes with
 * EndTest or with BuildReportFiles, which also returns the report's path. The cases share one
 * manager instance, so the fixture resets the process state around each of them and a fault logged
 * in one does not reach the next.
 */
#include "game/puzzle/GameEditorManager.h"
#include "engine/appfw/AtomicFile.h"
#include "engine/base/ProcessState.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The level error log of a test run and the report it writes.

namespace {

class LevelErrorLog : public ::testing::Test {
protected:
    // The world member already exists when this body runs and still exists when the destructor
    // body runs, so both resets happen with a live world.
    LevelErrorLog() { engine::ResetProcessState(); }
    ~LevelErrorLog() override { engine::ResetProcessState(); }

    static GameEditorManager& Log() { return *GameEditorManager::Instance(); }

    engine::testing::World world;
};

TEST_F(LevelErrorLog, RecordsNothingOutsideATestRun) {
    Log().AddErrorLevel(3, "fault");
    Log().TryAddConfirmLevel(3);
    EXPECT_TRUE(Log().errorLevels.empty());
    EXPECT_TRUE(Log().confirmLevels.empty());
    EXPECT_TRUE(Log().isCurrentLevelConfirmed);

    Log().StartTest();
    Log().EndTest();
    Log().AddErrorLevel(3, "fault");
    EXPECT_TRUE(Log().errorLevels.empty());
}

TEST_F(LevelErrorLog, KeepsEveryErrorOfALevelInOrderAndHoldsBackItsConfirmation) {
    Log().StartTest();
    Log().AddErrorLevel(4, "first");
    Log().AddErrorLevel(4, "second");
    Log().AddErrorLevel(2, "other");
    ASSERT_EQ(Log().errorLevels.size(), 2u);
    EXPECT_EQ(Log().errorLevels.At(4), (std::vector<std::string>{"first", "second"}));
    // Levels keep the order of their first error, not numeric order: 4 was added before 2 and so
    // comes first.
    EXPECT_EQ(Log().errorLevels.begin()->first, 4);

    // The errors above cleared the confirm status, so level 5 is refused until the reset. After it
    // the calls 5, 5, 6 leave {5, 6}: a repeat adds nothing.
    Log().TryAddConfirmLevel(5);
    EXPECT_TRUE(Log().confirmLevels.empty());
    Log().ResetCurrentLevelConfirmStatus();
    Log().TryAddConfirmLevel(5);
    Log().TryAddConfirmLevel(5);
    Log().TryAddConfirmLevel(6);
    EXPECT_EQ(Log().confirmLevels, (std::vector<int>{5, 6}));
}

TEST_F(LevelErrorLog, StartingARunEmptiesTheLog) {
    Log().StartTest();
    Log().AddErrorLevel(1, "fault");
    Log().StartTest();
    EXPECT_TRUE(Log().errorLevels.empty());
    EXPECT_TRUE(Log().isCurrentLevelConfirmed);
    EXPECT_TRUE(Log().isInTest);
}

TEST_F(LevelErrorLog, ReportListsFaultyLevelsWithTheirErrorsThenConfirmedLevels) {
    Log().StartTest();
    Log().TryAddConfirmLevel(1);
    Log().AddErrorLevel(2, "Cannot find suitable final word with 2 middle words");
    Log().AddErrorLevel(2, "second fault");
    // Level 2's faults would hold back level 3 as well; the reset lets it join level 1 under the
    // confirmed levels.
    Log().ResetCurrentLevelConfirmStatus();
    Log().TryAddConfirmLevel(3);

    const std::string path = Log().BuildReportFiles(1);

    EXPECT_FALSE(Log().isInTest);
    EXPECT_EQ(std::filesystem::path(path), world.DataPath() / "Report" / "LevelReport1.txt");
    std::string text;
    ASSERT_TRUE(engine::appfw::ReadWholeFile(path, text));
    EXPECT_EQ(text, "Level report of Assets/ConfigsData/DataTables/LevelInfoEnB.xlsx\n"
                    "\n"
                    "Faulty levels: 1\n"
                    "Level 2\n"
                    "\tCannot find suitable final word with 2 middle words\n"
                    "\tsecond fault\n"
                    "\n"
                    "Confirmed levels: 2\n"
                    "1,3\n");
}

TEST_F(LevelErrorLog, ReportThatCannotBeWrittenIsLoggedAndGivesNoPath) {
    // A file where the report folder should be.
    ASSERT_TRUE(engine::appfw::WriteFileAtomically(world.DataPath() / "Report", "keep"));
    Log().StartTest();
    EXPECT_EQ(Log().BuildReportFiles(0), "");
    EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Error, "The level report cannot be written"), 1u);
    std::string text;
    // The failed write must leave the blocking file as it was.
    ASSERT_TRUE(engine::appfw::ReadWholeFile(world.DataPath() / "Report", text));
    EXPECT_EQ(text, "keep");
}

} // namespace
