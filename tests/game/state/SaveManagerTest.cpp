/*
 * Drives the save manager through its getters and setters and compares the answers, the records
 * parsed back from the settings store and the side effects: notifications, gold fed to the
 * seven-day event and reported properties. Tests that begin with a stored record put its JSON into
 * the store before the manager's first read, because a record is loaded when it is first asked
 * for. Parameterised suites cover the setters, the move of old garden slots into lists per scene,
 * and a store whose save fails. The last tests take the store away, damage a record and go through
 * the framework's provider.
 */
#include "game/state/SaveManager.h"

#include "engine/appfw/MemorySettingHelper.h"
#include "engine/base/Clock.h"
#include "engine/base/Exception.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaSettingRecord.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/state/RemoteConfigManager.h"
#include "game/tables/VexaGameTables.h"
#include "game/tasks/SevenDaysTaskManager.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Notification = Constant::Notification;

// Keeps the common properties the save manager reports.
class RecordingAnalytics : public VexaAnalyticsBase {
public:
    using VexaAnalyticsBase::DynamicCommonProperties;
    // Overriding one overload would hide the others of the base, hence the using above. The cast
    // drops any fraction, so a level of 14 is kept as "level_id=14".
    void DynamicCommonProperties(const std::string& property, double value, bool) override {
        Common.push_back(property + "=" + std::to_string(static_cast<int>(value)));
    }
    std::vector<std::string> Common;
};

class SaveManagerTest : public SaveManagerWorldTest {
protected:
    // Members are built before this body runs, so the service is handed a live recorder.
    SaveManagerTest() { VexaAnalyticsService::SetAnalytics(analytics); }
    // Takes the recorder out again, so that reports made after this test do not land in it.
    ~SaveManagerTest() override { VexaAnalyticsService::SetAnalytics(nullptr); }

    // Answers a running total, so a test has to read it before and after an action and compare the
    // two.
    std::int64_t GoldFed() {
        return SevenDaysTaskManager::Instance()->GetTaskProgress(static_cast<int>(TaskType::GoldCount));
    }

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(SaveManagerTest, AFirstLaunchHasANewPlayerAndStoresNothingUntilAChange) {
    const PlayerData& player = Save()._PlayerData();
    EXPECT_EQ(player.Level, 1);
    EXPECT_EQ(player.Gold, RemoteConfigManager::Instance()->GetInitialGold());
    EXPECT_EQ(player.WordPropCount, 1);
    EXPECT_EQ(player.GroupPropCount, 1);
    EXPECT_TRUE(player.IsFirstAutoHint);
    EXPECT_TRUE(player.IsFirstActiveSuperWordProp);
    EXPECT_FALSE(player.NoAd);
    EXPECT_FALSE(settings->HasSetting(SaveManager::playerDataKey));
    EXPECT_EQ(Save().CurBackground(), 0);
    EXPECT_TRUE(Save().IsFirstActiveDailyTask());
    EXPECT_EQ(Save().CurRewardId(), 1);
    // The level record has no default to fall back on: without a stored one the answer is null, so
    // callers have to check it.
    EXPECT_EQ(Save().LevelData(), nullptr);

    Save().SetIntegral(3);
    EXPECT_EQ(Stored<PlayerData>(SaveManager::playerDataKey).Integral, 3);
}

TEST_F(SaveManagerTest, AStoredPlayerWithoutALaterKeyKeepsTheNewRecordsValue) {
    // IsFirstAutoHint is absent from the text and must then read as true, the value of a new
    // player, and not as the false of an empty bool.
    settings->SetString(SaveManager::playerDataKey, R"({"Level":9,"Gold":40})");
    EXPECT_EQ(Save().Level(), 9);
    EXPECT_EQ(Save().Gold(), 40);
    EXPECT_TRUE(Save().IsFirstAutoHint());
}

// ---- Side effects of the setters ----

struct SideEffectCase {
    // Becomes part of the gtest name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    // Runs before the log and the gold baseline exist, so its own effects are not counted. May be
    // empty.
    std::function<void(SaveManager&)> arrange;
    // The step under test: the notifications and the fed gold are measured around this call.
    std::function<void(SaveManager&)> act;
    // Notifications pushed, as "id:type".
    std::vector<std::string> notifications;
    // What the seven-day gold counter was fed.
    std::int64_t goldFed;
    // Gets the live manager and the records parsed from the store, so a case can tell a value in
    // memory from one that was written. The garden is a default record if none was stored.
    std::function<void(SaveManager&, const PlayerData& stored, const GardenData& storedGarden)> check;
};

class SaveManagerSideEffects : public SaveManagerTest, public ::testing::WithParamInterface<SideEffectCase> {};

TEST_P(SaveManagerSideEffects, HaveTheirEffectsAndAreStored) {
    const auto& c = GetParam();
    if (c.arrange)
        c.arrange(Save());
    // The seven-day event counts the gold only once it is open.
    auto& tasks = *SevenDaysTaskManager::Instance();
    tasks.Init();
    tasks.MarkHaveForcePop();
    world.Step();
    // Read after the arrange step, so the starting gold does not count: from 100 to 150 the
    // difference is 50, not 150.
    const std::int64_t fedBefore = GoldFed();
    // Created after the arrange step, so the refreshes pushed by StartWithGold stay out of the
    // comparison.
    NotificationLog log(
        {Notification::EventId_RefreshProp, Notification::EventId_ShowGoldEffect, Notification::EventId_Garden});

    c.act(Save());
    // Stepped before the checks, so that an effect put off to the next step is counted too.
    world.Step();

    EXPECT_EQ(log.Received, c.notifications);
    EXPECT_EQ(GoldFed() - fedBefore, c.goldFed);
    const auto stored = Stored<PlayerData>(SaveManager::playerDataKey);
    // The player record is parsed without this check, so a case has to leave a saved player
    // behind. The garden may be absent, and a default one is passed on then.
    const auto storedGarden = settings->HasSetting(SaveManager::gardenDataKey)
                                  ? Stored<GardenData>(SaveManager::gardenDataKey)
                                  : GardenData();
    if (c.check)
        c.check(Save(), stored, storedGarden);
}

// The order counts, because the log is compared as a whole list: the group refresh comes before
// the word refresh.
const std::vector<std::string> kRefreshProps = {"11000:RefreshGroup", "11000:RefreshWord"};

// The gold is captured by value, because the returned function runs long after this call has
// ended.
std::function<void(SaveManager&)> StartWithGold(std::int64_t gold) {
    return [gold](SaveManager& save) { save.SetGold(gold); };
}

// Compares both the stored record and the live manager with one number, so a change that stays in
// memory fails the case.
std::function<void(SaveManager&, const PlayerData&, const GardenData&)> StoredGold(std::int64_t gold) {
    return [gold](SaveManager& save, const PlayerData& stored, const GardenData&) {
        EXPECT_EQ(stored.Gold, gold);
        EXPECT_EQ(save.Gold(), gold);
    };
}

// Takes the level expected after correction, not the argument of the setter: SetLevel(-4) is
// checked with 1.
std::function<void(SaveManager&, const PlayerData&, const GardenData&)> StoredLevel(int level) {
    return [level](SaveManager& save, const PlayerData& stored, const GardenData&) {
        EXPECT_EQ(stored.Level, level);
        EXPECT_EQ(save.Level(), level);
    };
}

// The fields are name, arrange, act, notifications, fed gold and check. A gain feeds the
// difference: 100 to 150 gives 50, and -20 to 30 gives 50 as well. A drop or an equal amount feeds
// 0, and so does the rise from -20 to -5, which ends below zero. Both refreshes are expected in
// the gold cases whatever the amount, even when it stays at 100.
INSTANTIATE_TEST_SUITE_P(
    Setters, SaveManagerSideEffects,
    ::testing::Values(
        SideEffectCase{"GoldGainFeedsTheGainOnly", StartWithGold(100), [](SaveManager& s) { s.SetGold(150); },
                       kRefreshProps, 50, StoredGold(150)},
        SideEffectCase{"GoldSpendFeedsNothing", StartWithGold(100), [](SaveManager& s) { s.SetGold(60); },
                       kRefreshProps, 0, StoredGold(60)},
        SideEffectCase{"GoldUnchangedFeedsNothing", StartWithGold(100), [](SaveManager& s) { s.SetGold(100); },
                       kRefreshProps, 0, StoredGold(100)},
        SideEffectCase{"GoldZeroStillRefreshesAndSaves", StartWithGold(100), [](SaveManager& s) { s.SetGold(0); },
                       kRefreshProps, 0, StoredGold(0)},
        SideEffectCase{"GoldNegativeStillRefreshesAndSaves", StartWithGold(-20), [](SaveManager& s) { s.SetGold(-5); },
                       kRefreshProps, 0, StoredGold(-5)},
        SideEffectCase{"GoldFromNegativeToPositiveFeedsTheGain", StartWithGold(-20),
                       [](SaveManager& s) { s.SetGold(30); }, kRefreshProps, 50, StoredGold(30)},
        SideEffectCase{"LevelZeroStoresOne", nullptr, [](SaveManager& s) { s.SetLevel(0); }, {}, 0, StoredLevel(1)},
        SideEffectCase{
            "LevelNegativeStoresOne", nullptr, [](SaveManager& s) { s.SetLevel(-4); }, {}, 0, StoredLevel(1)},
        SideEffectCase{"LevelIsStoredAsGiven", nullptr, [](SaveManager& s) { s.SetLevel(23); }, {}, 0, StoredLevel(23)},
        SideEffectCase{"NoAdsOverrideIsReadAndThenStored",
                       [](SaveManager& s) {
                           s.SetNoAd(false);
                           // The flag itself was just set to false, so a true answer below can
                           // come only from this override.
                           s.NoAdTemp = 1;
                       },
                       [](SaveManager& s) {
                           EXPECT_TRUE(s.NoAd());
                           // Changes a field that has nothing to do with ads, to get the player
                           // record saved after the override was read.
                           s.SetUserTag(5);
                       },
                       {},
                       0,
                       [](SaveManager&, const PlayerData& stored, const GardenData&) {
                           // The flag was last set to false, so true here shows that the override
                           // went into the record and was not just answered by the getter.
                           EXPECT_TRUE(stored.NoAd);
                           EXPECT_EQ(stored.UserTag, 5);
                       }},
        SideEffectCase{"WithoutOverrideTheStoredNoAdsFlagIsRead",
                       [](SaveManager& s) { s.SetNoAd(true); },
                       [](SaveManager& s) { EXPECT_TRUE(s.NoAd()); },
                       {},
                       0,
                       [](SaveManager&, const PlayerData& stored, const GardenData&) { EXPECT_TRUE(stored.NoAd); }},
        SideEffectCase{"GardenGoldPushesItsAnimation",
                       StartWithGold(1),
                       [](SaveManager& s) { s.SetGardenGold(12); },
                       {"10001:RefreshGardenGoldAni"},
                       0,
                       [](SaveManager& s, const PlayerData&, const GardenData& garden) {
                           // Garden gold lives in the garden record, apart from the player's gold,
                           // which is why this case feeds nothing to the gold counter.
                           EXPECT_EQ(garden.GardenGold, 12);
                           EXPECT_EQ(s.GardenGold(), 12);
                       }},
        SideEffectCase{"RedDotMarksPushTheGardenRefresh",
                       StartWithGold(1),
                       [](SaveManager& s) {
                           // Two marks give two equal entries in the log: the pushes are not
                           // merged into one.
                           s.SetMarkIllustration(true);
                           s.SetMarkDecorate(true);
                       },
                       {"7003:RefreshGardenRedDot", "7003:RefreshGardenRedDot"},
                       0,
                       [](SaveManager&, const PlayerData&, const GardenData& garden) {
                           EXPECT_TRUE(garden.MarkIllustration);
                           EXPECT_TRUE(garden.MarkDecorate);
                       }}),
    [](const ::testing::TestParamInfo<SideEffectCase>& info) { return std::string(info.param.name); });

TEST_F(SaveManagerTest, ALevelChangeIsReportedAsTheCommonLevelProperty) {
    Save().SetLevel(0);
    Save().SetLevel(14);
    // SetLevel(0) is reported as 1, so the property carries the corrected level and not the
    // argument.
    EXPECT_EQ(analytics->Common, (std::vector<std::string>{"level_id=1", "level_id=14"}));
}

TEST_F(SaveManagerTest, UnchangedValuesOfTheGuardedSettersWriteNothing) {
    // Zero and true are what a new record already holds, so these calls change nothing and must
    // not create the keys.
    Save().SetSuperHintActiveTime(0);
    Save().SetIsFirstAutoHint(true);
    Save().SetCurrentDailyTaskProgress(0);
    // Unlike the call before, -1 differs from the current 0 and is still dropped, so a negative
    // progress is refused by more than the test for equality.
    Save().SetCurrentDailyTaskProgress(-1);
    EXPECT_FALSE(settings->HasSetting(SaveManager::playerDataKey));
    EXPECT_FALSE(settings->HasSetting(SaveManager::dailyTaskDataKey));

    Save().SetSuperHintActiveTime(30);
    Save().SetCurrentDailyTaskProgress(4);
    EXPECT_EQ(Stored<PlayerData>(SaveManager::playerDataKey).SuperHintActiveTime, 30);
    EXPECT_EQ(Stored<DailyTaskData>(SaveManager::dailyTaskDataKey).CurrentProgress, 4);
}

TEST_F(SaveManagerTest, TheBackgroundTakesOnlyARowIndexThatChangesIt) {
    LoadTable<VexaBackgroundInfo>("\t1\tbg1\n\t2\tbg2\n\t3\tbg3\n");
    // Three rows have the indices 0 to 2. So 3 is one past the end, -1 lies before the start, and
    // 0 is valid but already the current value.
    for (int ignored : {3, -1, 0})
        Save().SetCurBackground(ignored);
    EXPECT_FALSE(settings->HasSetting(SaveManager::decorateDataKey));

    Save().SetCurBackground(2);
    EXPECT_EQ(Save().CurBackground(), 2);
    EXPECT_EQ(Stored<DecorateData>(SaveManager::decorateDataKey).CurBackground, 2);
}

// A device eight hours ahead of UTC.
class SaveManagerLocalTimeTest : public SaveManagerWorldTest {
protected:
    SaveManagerLocalTimeTest() : SaveManagerWorldTest({.CreateComponents = true, .LocalOffsetMinutes = 480}) {}
};

TEST_F(SaveManagerLocalTimeTest, ALocalTimeWrittenToTheDailyTasksReadsBackAsTheSameInstant) {
    const engine::DateTime local(2024, 3, 5, 21, 7, 9, 123, engine::DateTimeKind::Local);
    Save().SetDailyTaskActiveTime(local);

    const engine::DateTime read = Save().DailyTaskActiveTime();
    // Ticks hold the clock reading without its zone, so equal ticks prove the same instant only
    // together with the kind.
    EXPECT_EQ(read.Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(read.Ticks(), local.Ticks());
    // 21:07:09 local less eight hours is 13:07:09 UTC. The stamp is taken from the instant, so it
    // must match the one of this UTC value.
    const engine::DateTime utc(2024, 3, 5, 13, 7, 9, 123, engine::DateTimeKind::Utc);
    EXPECT_EQ(Stored<DailyTaskData>(SaveManager::dailyTaskDataKey).ActiveTimeStamp,
              SaveManager::DateTimeToTimestamp(utc));
    // One second after the start of 1970 gives 1000, so the stamps count milliseconds.
    EXPECT_EQ(SaveManager::DateTimeToTimestamp(engine::DateTime(1970, 1, 1, 0, 0, 1, engine::DateTimeKind::Utc)), 1000);
    // A damaged stamp reads as the end of the calendar, with a logged error.
    settings->SetString(SaveManager::dailyTaskDataKey, R"({"DoubleExpirationTimeStamp":9223372036854775807})");
    // The manager has already read the daily record, and would go on using it instead of the text
    // just put into the store.
    Restart();
    EXPECT_EQ(Save().DoubleExpirationTime().Ticks(), engine::DateTime::MaxTicks);
    EXPECT_EQ(Errors().size(), 1u);
    // A date-time without a zone counts as local.
    EXPECT_EQ(SaveManager::DateTimeToTimestamp(engine::DateTime(local.Ticks())), SaveManager::DateTimeToTimestamp(utc));
}

TEST_F(SaveManagerTest, AResetOfTheDailyTasksKeepsTheFirstFlagAndTheDoubleExpiry) {
    // The values set here differ from those of a new record, so the checks can tell a field that
    // was kept from one that was reset.
    Save().SetIsFirstActiveDailyTask(false);
    Save().SetDoubleExpirationTime(engine::DateTime(2024, 2, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    Save().SetCurRewardId(4);
    Save().SetLastProgress(8);
    Save().SetHaveCollectToday(true);

    Save().ResetDailyTaskData();

    const auto stored = Stored<DailyTaskData>(SaveManager::dailyTaskDataKey);
    EXPECT_FALSE(stored.IsFirstActive);
    EXPECT_EQ(stored.CurRewardId, 1);
    EXPECT_EQ(stored.LastProgress, 0);
    EXPECT_FALSE(stored.HaveCollectToday);
    // The reset stamps the current time. The comparison is exact to the millisecond, so the clock
    // must not move between the reset and this line.
    EXPECT_EQ(stored.ActiveTimeStamp, SaveManager::DateTimeToTimestamp(engine::Clock::Now()));
    EXPECT_EQ(stored.DoubleExpirationTimeStamp,
              SaveManager::DateTimeToTimestamp(engine::DateTime(2024, 2, 1, 0, 0, 0, engine::DateTimeKind::Utc)));
}

// ---- The garden ----

struct MigrationCase {
    const char* name;
    std::optional<std::string> stored; // none: no garden record yet
    // Scene id with its slots, in the order of the record; a slot of -1 is empty.
    std::vector<std::pair<int, std::vector<int>>> slotLists;
    std::vector<int> scenes;
    // The scene id of the equipped flower 7 afterwards; 0 where the record has no flowers.
    int flowerSevenScene;
};

using SlotLists = std::vector<std::pair<int, std::vector<int>>>;

// Turns the keyed record into plain pairs, which compare with the expected lists in one step and
// make the order of the scenes count.
SlotLists GardenListsOf(const GardenData& garden) {
    SlotLists lists;
    for (const auto& [scene, slots] : garden.EquipedFlowerDic)
        lists.emplace_back(scene, std::vector<int>(slots.begin(), slots.end()));
    return lists;
}

class GardenMigration : public SaveManagerTest, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(GardenMigration, MovesTheOldSlotArrayUnderTheFirstSceneOnce) {
    const auto& c = GetParam();
    // Without a text the key stays absent, and the read below has to make a new record.
    if (c.stored)
        settings->SetString(SaveManager::gardenDataKey, *c.stored);

    // This first read does the migration. No setter is called in the test, so the stored checks
    // further down show that the read itself wrote the result.
    const GardenData& garden = Save()._gardenData();

    EXPECT_EQ(GardenListsOf(garden), c.slotLists);
    EXPECT_EQ(garden.Scenes, c.scenes);
    // Zero skips the lookup: a new record has no flower 7 to find, and the case that already has
    // slot lists is not migrated.
    if (c.flowerSevenScene != 0) {
        EXPECT_EQ(garden.Flowers.At(7).EquipedSceneId, c.flowerSevenScene);
    }
    const auto stored = Stored<GardenData>(SaveManager::gardenDataKey);
    EXPECT_EQ(GardenListsOf(stored), c.slotLists);
    EXPECT_EQ(stored.Scenes, c.scenes);
    if (c.flowerSevenScene != 0) {
        EXPECT_EQ(stored.Flowers.At(7).EquipedSceneId, c.flowerSevenScene);
    }
}

// Keys and values are parallel arrays, so 7 belongs to the first value and 8 to the second. Flower
// 7 is equipped but has scene id 0, which the migration has to fill in.
const std::string kFlowers = R"("Flowers":{"_keys":[7,8],"_values":[)"
                             R"({"ID":7,"Level":1,"isEquiped":true,"EquipedSceneId":0},)"
                             R"({"ID":8,"Level":1,"isEquiped":false,"EquipedSceneId":0}]})";

// The old array goes under one scene. With Scenes 3 and 5 that is 3, the first listed, although 5
// is on show; without Scenes it is the scene on show, 2, which is then listed too. Flower 7 gets
// the id of that scene. An array of one entry is not padded here. In the last case both forms are
// present: the lists stay and the old array of 1 to 4 is ignored.
INSTANTIATE_TEST_SUITE_P(
    Records, GardenMigration,
    ::testing::Values(
        MigrationCase{"NewRecordIsStoredWithFourEmptySlotsOfSceneOne", std::nullopt, {{1, {-1, -1, -1, -1}}}, {1}, 0},
        MigrationCase{"FullArrayGoesUnderTheFirstListedScene",
                      R"({"EquipedFlowers":[7,-1,3,4],"Scenes":[3,5],"EquipedScene":5,)" + kFlowers + "}",
                      {{3, {7, -1, 3, 4}}},
                      {3, 5},
                      3},
        MigrationCase{"WithoutScenesTheSceneOnShowIsListedFirst",
                      R"({"EquipedFlowers":[7,2,3,4],"EquipedScene":2,)" + kFlowers + "}",
                      {{2, {7, 2, 3, 4}}},
                      {2},
                      2},
        MigrationCase{"AShortenedArrayIsTakenAsItIs",
                      R"({"EquipedFlowers":[7],"Scenes":[1],"EquipedScene":1,)" + kFlowers + "}",
                      {{1, {7}}},
                      {1},
                      1},
        MigrationCase{"ARecordWithSlotListsIsLeftAsItIs",
                      R"({"EquipedFlowerDic":{"_keys":[4],"_values":[[7,-1]]},"EquipedFlowers":[1,2,3,4],)"
                      R"("Scenes":[4],"EquipedScene":4,)" +
                          kFlowers + "}",
                      {{4, {7, -1}}},
                      {4},
                      0}),
    [](const ::testing::TestParamInfo<MigrationCase>& info) { return std::string(info.param.name); });

TEST_F(SaveManagerTest, ARecordWithSlotListsIsNotWrittenByItsFirstRead) {
    const std::string text = R"({"EquipedFlowerDic":{"_keys":[1],"_values":[[5]]},"Scenes":[1]})";
    settings->SetString(SaveManager::gardenDataKey, text);
    Save()._gardenData();
    // Compares the raw text, because a rewrite could leave the values equal and still change the
    // text, for instance by adding fields that are absent here.
    EXPECT_EQ(settings->GetString(SaveManager::gardenDataKey), text);
}

class GardenSlotsTest : public SaveManagerTest {
protected:
    // Scene 1 has four slots and scene 2 has six. These counts set the padding and the index
    // limits in the tests below.
    GardenSlotsTest() { LoadTable<VexaGardenSceneInfo>("\t1\tGarden1\t4\n\t2\tGarden2\t6\n"); }
};

TEST_F(GardenSlotsTest, ASlotPastAShortenedMigratedListPadsItWithEmptySlots) {
    settings->SetString(SaveManager::gardenDataKey, R"({"EquipedFlowers":[7],"Scenes":[1],"EquipedScene":1})");

    // The migrated list is just {7}. Index 3 is within the four slots of scene 1 but past the end
    // of the list, so slots 1 and 2 become -1 before 9 goes into slot 3.
    Save().SetEquipedFlowers(3, 9);

    EXPECT_EQ(Save().EquipedFlowers(), (std::vector<int>{7, -1, -1, 9}));
    EXPECT_EQ(GardenListsOf(Stored<GardenData>(SaveManager::gardenDataKey)), (SlotLists{{1, {7, -1, -1, 9}}}));
}

TEST_F(GardenSlotsTest, AShortenedListReadsAsTheScenesSlotCount) {
    settings->SetString(SaveManager::gardenDataKey, R"({"EquipedFlowers":[7,8],"Scenes":[1],"EquipedScene":1})");
    // Two entries and four slots leave two to fill with -1, so a caller can index by the scene's
    // slot count even where the record is shorter.
    EXPECT_EQ(Save().EquipedFlowers(), (std::vector<int>{7, 8, -1, -1}));
}

TEST_F(GardenSlotsTest, AnIndexOutsideTheScenesSlotsChangesNothing) {
    Save().SetEquipedScene(2);
    // Taken after the scene change, so that a write made by that call is not blamed on the refused
    // indices.
    const std::string before = settings->GetString(SaveManager::gardenDataKey);
    // The last index of scene 2 is 5, so 6 is the first one past its end.
    for (int index : {-1, 6})
        Save().SetEquipedFlowers(index, 3);
    EXPECT_EQ(settings->GetString(SaveManager::gardenDataKey), before);
    // The slot list made on the way is stored with the next garden save.
    Save().AddFlowerNumb();
    // The four slots of scene 1 come with the new record, the six of scene 2 from the refused
    // calls. Both hold -1 throughout, so the refused flower 3 got into neither.
    EXPECT_EQ(GardenListsOf(Stored<GardenData>(SaveManager::gardenDataKey)),
              (SlotLists{{1, {-1, -1, -1, -1}}, {2, {-1, -1, -1, -1, -1, -1}}}));
}

TEST_F(GardenSlotsTest, TheSlotsOfASceneWithoutAListAreEmptyAndStored) {
    Save().SetEquipedScene(2);
    std::vector<int> slots = Save().EquipedFlowers();
    EXPECT_EQ(slots, std::vector<int>(6, -1));
    // The vector is a copy, so this 5 must not show up in the next read or in the store.
    slots[0] = 5;
    EXPECT_EQ(Save().EquipedFlowers(), std::vector<int>(6, -1));
    // The list of scene 2 comes after the one the new record has for scene 1, so it is the last.
    EXPECT_EQ(GardenListsOf(Stored<GardenData>(SaveManager::gardenDataKey)).back().second, std::vector<int>(6, -1));
}

TEST_F(SaveManagerTest, AnOwnedFlowerKeepsItsRecordButTheGainIsStillSaved) {
    Save().SetFlowers(3, FlowerData{3, 1, false, 0}, ActivityName::other);
    // Id 3 is owned by now, so the level 5, the equipped flag and the scene 2 of this call are
    // dropped, and the record keeps level 1.
    Save().SetFlowers(3, FlowerData{3, 5, true, 2}, ActivityName::other);
    EXPECT_EQ(Save().Flowers().At(3), (FlowerData{3, 1, false, 0}));
    EXPECT_EQ(Stored<GardenData>(SaveManager::gardenDataKey).Flowers.At(3), (FlowerData{3, 1, false, 0}));

    // The list of gained ids is a field of its own: an owned flower still adds its id there, and
    // the change is stored.
    Save().AddFlowersIDs(3);
    EXPECT_EQ(Stored<GardenData>(SaveManager::gardenDataKey).FlowersIDs, std::vector<int>{3});
}

TEST_F(SaveManagerTest, OnlyTheFirstGardenGoldTurnsTheFirstGoldFlagOff) {
    Save().AddGardenGold(5);
    EXPECT_FALSE(Save().IsFirstGetGardenGold());
    // The second gain adds up to 7 and must leave the flag off rather than turn it on again.
    Save().AddGardenGold(2);
    const auto stored = Stored<GardenData>(SaveManager::gardenDataKey);
    EXPECT_EQ(stored.GardenGold, 7);
    EXPECT_FALSE(stored.IsFirstGetGardenGold);
}

// ---- Failed saves and unreadable or missing stores ----

// A memory store whose save can be made to fail; Saved holds the texts of the last save that went through.
class FlakySettings : public engine::appfw::MemorySettingHelper {
public:
    // A save can fail in two ways, by answering false or by throwing, and the manager has to get
    // over both.
    enum class Mode { Works, ReportsFailure, Throws };

    bool Save() override {
        if (mode == Mode::ReportsFailure)
            return false;
        if (mode == Mode::Throws)
            throw engine::IOException("disk full");
        // Reached only by a save that works, so a failed one leaves the former texts in place.
        // Clearing first drops the names that are no longer set.
        Saved.clear();
        for (const auto& name : GetAllSettingNames())
            Saved[name] = GetString(name);
        return true;
    }

    Mode mode = Mode::Works;
    std::map<std::string, std::string> Saved;
};

class SaveManagerFailedSave : public SaveManagerTest, public ::testing::WithParamInterface<FlakySettings::Mode> {};

TEST_P(SaveManagerFailedSave, IsLoggedKeptInMemoryAndWrittenWithTheNextSave) {
    auto store = std::make_shared<FlakySettings>();
    settings->SetSettingHelper(store);
    // Saved while the store still works, so that Saved holds a player record: the lookup with at()
    // below throws if the key is missing.
    Save().SetLevel(4);
    store->mode = GetParam();

    Save().SetGold(250);

    EXPECT_EQ(Save().Gold(), 250);
    // An assertion that ends the test, since back() on an empty list is undefined.
    ASSERT_FALSE(Errors().empty());
    EXPECT_NE(Errors().back().find("written again with the next save"), std::string::npos) << Errors().back();
    // The last good save was the one of level 4, before the gold changed, so its gold is 0 and not
    // 250.
    EXPECT_EQ(engine::json::FromJson<PlayerData>(store->Saved.at(SaveManager::playerDataKey)).Gold, 0);

    store->mode = FlakySettings::Mode::Works;
    // Changes another field of the same record. The level and the gold have to be in the text next
    // to the new count, so the failed change is not lost.
    Save().SetWordPropCount(6);

    const auto saved = engine::json::FromJson<PlayerData>(store->Saved.at(SaveManager::playerDataKey));
    EXPECT_EQ(saved.Level, 4);
    EXPECT_EQ(saved.Gold, 250);
    EXPECT_EQ(saved.WordPropCount, 6);
}

INSTANTIATE_TEST_SUITE_P(Stores, SaveManagerFailedSave,
                         ::testing::Values(FlakySettings::Mode::ReportsFailure, FlakySettings::Mode::Throws),
                         [](const ::testing::TestParamInfo<FlakySettings::Mode>& info) {
                             // Without a name function gtest would number the two cases instead of
                             // naming them.
                             return info.param == FlakySettings::Mode::Throws ? std::string("Throws")
                                                                              : std::string("ReportsFailure");
                         });

TEST_F(SaveManagerTest, ARecordSavedWhileTheStoreIsMissingIsWrittenOnceItIsBound) {
    // Reads the record while the store is bound, so that the later change belongs to a loaded
    // record. One first read without a store is treated differently, as the next test shows.
    Save()._DecorateData();
    LoadTable<VexaBackgroundInfo>("\t1\tbg1\n\t2\tbg2\n");
    VexaGameEntryBase::SetSetting(nullptr);
    Save().SetCurBackground(1);
    VexaGameEntryBase::SetSetting(settings);
    EXPECT_FALSE(settings->HasSetting(SaveManager::decorateDataKey));

    // Binding the store again wrote nothing by itself. This save is for the player, yet it has to
    // take the waiting background along.
    Save().SetGold(3);

    EXPECT_EQ(Stored<DecorateData>(SaveManager::decorateDataKey).CurBackground, 1);
}

TEST_F(SaveManagerTest, ARecordReadBeforeTheStoreIsBoundNeverReplacesTheStoredOne) {
    settings->SetString(SaveManager::playerDataKey, R"({"Level":40,"Gold":500})");
    VexaGameEntryBase::SetSetting(nullptr);
    // Without a store the answer comes from a new record, hence level 1 and not 40.
    EXPECT_EQ(Save().Level(), 1);
    // This change sits on a record that was not loaded from the store, so it has to be dropped
    // when the store is bound; otherwise 999 would replace the stored 500.
    Save().SetGold(999);
    VexaGameEntryBase::SetSetting(settings);

    // The same getter now reads the stored record instead of answering from the earlier one.
    EXPECT_EQ(Save().Level(), 40);
    Save().SetLevel(41);

    const auto stored = Stored<PlayerData>(SaveManager::playerDataKey);
    // Level 41 together with gold 500 shows that the setter worked on the stored record.
    EXPECT_EQ(stored.Level, 41);
    EXPECT_EQ(stored.Gold, 500);
}

TEST_F(SaveManagerTest, AnUnreadablePlayerIsKeptAsideAndTheOtherRecordsReadAsStored) {
    // The level is a text where a number is needed, so the whole player record fails to parse.
    const std::string broken = R"({"Level":"forty"})";
    settings->SetString(SaveManager::playerDataKey, broken);
    settings->SetString(SaveManager::decorateDataKey, R"({"CurBackground":2})");

    EXPECT_EQ(Save().Level(), 1);
    EXPECT_EQ(Save().CurBackground(), 2);
    // The text that could not be read is kept under the player's key plus a suffix, so that saving
    // a new player does not destroy it.
    EXPECT_EQ(settings->GetString(std::string(SaveManager::playerDataKey) + VexaSettingRecord::CorruptSuffix), broken);
    EXPECT_EQ(Errors().size(), 1u);

    // Puts a new player under the normal key. From here on the old text exists only under the
    // suffixed key, which this save must leave alone.
    Save().SetLevel(2);
    EXPECT_EQ(settings->GetString(std::string(SaveManager::playerDataKey) + VexaSettingRecord::CorruptSuffix), broken);
    EXPECT_EQ(Stored<DecorateData>(SaveManager::decorateDataKey).CurBackground, 2);
}

TEST_F(SaveManagerTest, TheFrameworkReadsThePlayerThroughTheProvider) {
    Save().SetLevel(12);
    Save().SetGold(77);
    EXPECT_EQ(VexaGameProvider::Level(), 12);
    EXPECT_EQ(VexaGameProvider::Gold(), 77);
    // Goes the other way: the framework sets the flag through the provider, and the save manager
    // has to answer it.
    VexaGameProvider::MarkNoAdsOwned();
    EXPECT_TRUE(Save().NoAd());
}

} // namespace
