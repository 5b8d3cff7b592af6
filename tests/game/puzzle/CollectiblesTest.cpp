/*
 * Follows the rewards tied to a level's words from the marks set at level start to their pay-out,
 * then the boosters used when a level opens. Words carry flags for collect, seed, kettle and gold;
 * a merging row pays the flags of its words and clears them, and a collect word's flight has to
 * land before the super hint can fire. Tests move time by running the simulated world and land
 * flights by hand, which lets them look at the state in between.
 */
#include "game/puzzle/GamePlayManager.h"

#include "game/pets/PetManager.h"
#include "game/pets/PropManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/SevenDaysTaskManager.h"
#include "tests/game/puzzle/HintTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

#include <set>

namespace {

using KeyList = std::vector<std::string>;

// A pass round on now, whose ladder leaves `collectable` pass items to place in a level.
void OpenPassRound(int collectable) {
    // Fills the manager's fields directly. The ladder has a single step, so the scores, both
    // reward lists and RewardCount agree on a length of one.
    auto& pass = *PassManager::Instance();
    pass.passConfigData = PassConfigData{-1, 24, 24, collectable};
    pass.scores = {1000};
    pass.freeRewards = pass.payRewards = {ItemData{}};
    pass.RewardCount = 1;
    pass.haveCache = true;
}

// ---- Marked words at level start ----

enum class Picker { Collect, Seed, Kettle };

// The expected number is baseWords / 10 in whole numbers, cut to limit for seeds and kettles: 29
// words give 2, 9 give 0, and 40 give 4, which a limit of 1 cuts to 1. Collect words have no
// limit, so their rows leave it at 0.
struct PickerCase {
    const char* name;
    Picker picker;
    int baseWords;
    // maxSeedPerLevel for seeds, the pass items still collectable for kettles.
    int limit;
    int marked;

    // GoogleTest finds this function through the argument's type and prints the case name instead
    // of the bytes of the struct.
    friend void PrintTo(const PickerCase& c, std::ostream* out) { *out << c.name; }
};

class MarkedWordPicker : public HintTest, public ::testing::WithParamInterface<PickerCase> {};

TEST_P(MarkedWordPicker, MarksATenthOfTheBaseWordsWithinTheLimit) {
    const auto& c = GetParam();
    for (int i = 0; i < c.baseWords; ++i) {
        const std::string key = "w" + std::to_string(i);
        AddWord(key, "P", WordType::Base);
        LevelManager::CurBaseWordInfos().push_back(key);
    }
    // Stands for a key left from an earlier level. SetCollectItem has to replace the list and not
    // add to it, even when it marks nothing, as with 9 words.
    GamePlayManager::CollectWords() = {"stale"};
    // A pointer to member selects the flag to count, so the loop below serves the three pickers.
    bool WordData::*mark = &WordData::IsCollectItem;
    switch (c.picker) {
    case Picker::Collect:
        GamePlayManager::SetCollectItem();
        break;
    case Picker::Seed:
        RemoteConfigManager::Instance()->gardenControl.emplace().maxSeedPerLevel = c.limit;
        mark = &WordData::IsSeedWord;
        GamePlayManager::SetSeedWord();
        break;
    case Picker::Kettle:
        OpenPassRound(c.limit);
        mark = &WordData::IsKettleWord;
        GamePlayManager::SetKettleWord();
        break;
    }

    std::set<std::string> marked;
    for (const auto& [key, word] : LevelManager::WordDatas())
        if ((*word).*mark)
            marked.insert(key);
    EXPECT_EQ(static_cast<int>(marked.size()), c.marked);
    if (c.picker == Picker::Collect) {
        EXPECT_EQ(std::set<std::string>(GamePlayManager::CollectWords().begin(), GamePlayManager::CollectWords().end()),
                  marked);
        // The set comparison hides repeats; the size shows a key listed twice.
        EXPECT_EQ(static_cast<int>(GamePlayManager::CollectWords().size()), c.marked);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkedWordPicker,
                         ::testing::Values(PickerCase{"CollectOf29", Picker::Collect, 29, 0, 2},
                                           PickerCase{"CollectOf9", Picker::Collect, 9, 0, 0},
                                           PickerCase{"CollectOf10", Picker::Collect, 10, 0, 1},
                                           PickerCase{"SeedCappedAtOne", Picker::Seed, 40, 1, 1},
                                           PickerCase{"SeedOfTwentyFive", Picker::Seed, 25, 5, 2},
                                           PickerCase{"SeedOff", Picker::Seed, 40, 0, 0},
                                           PickerCase{"KettleOfThreeItems", Picker::Kettle, 25, 3, 2},
                                           PickerCase{"KettleOfOneItem", Picker::Kettle, 40, 1, 1},
                                           PickerCase{"KettleWithNothingLeft", Picker::Kettle, 40, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The saved list is filtered against the level's dictionary: w2 gets its mark back, while gone has
// no word here and drops out of CollectWords. w1 was not saved and stays unmarked.
TEST_F(HintTest, ResumedLevelMarksOnlyItsOwnSavedCollectWords) {
    AddWord("w1", "P", WordType::Base);
    AddWord("w2", "P", WordType::Base);
    GamePlayManager::SetCollectItemWithLevelData({"w2", "gone"});
    EXPECT_TRUE(LevelManager::WordDatas().at("w2")->IsCollectItem);
    EXPECT_FALSE(LevelManager::WordDatas().at("w1")->IsCollectItem);
    EXPECT_EQ(GamePlayManager::CollectWords(), (KeyList{"w2"}));
}

// ---- Pay-out of a merging row ----

class RowPayout : public HintTest {
protected:
    // Row 0 holds the group g under the final word G; the row merges when tiles 3 and 7 swap.
    void DealRow() {
        Final("G", 2);
        ColouredGroup("g", "G", 2);
        DealGroupAcrossRows("g");
        LevelManager::SetMergeCount(8);
    }
    // at() throws on an unknown key, so a mistyped key fails the test instead of adding an empty
    // entry.
    WordData& Word(const std::string& key) { return *LevelManager::WordDatas().at(key); }
    // Pays row 0 by direct calls, without a swap. Collect comes before gold, as in a real merge,
    // and the row is read once so that both calls get the same words.
    void Pay() {
        const auto row = GamePlayManager::GetWordItemsSameRow(0);
        GamePlayManager::MergeCollectWords(row, [] { return true; });
        GamePlayManager::MergeGoldWords(row);
    }
    std::vector<std::string> GoldEvents() const {
        std::vector<std::string> events;
        for (const auto& json : Tracked("item_get"))
            if (json.find("\"item_id\":1001") != std::string::npos)
                events.push_back(json);
        return events;
    }
};

// A gold word pays 10 unless it is also a collect word: gold on ga and gd with ga a collect word
// comes to 10. The analytics event carries the total of the row, 20 for two paying words, and not
// one event per word.
struct GoldCase {
    const char* name;
    std::vector<std::string> goldWords;
    std::vector<std::string> collectWords;
    int gold;
    // The item_type2 of the one analytics event; 0 for none.
    int reported;

    friend void PrintTo(const GoldCase& c, std::ostream* out) { *out << c.name; }
};

class GoldPayout : public RowPayout, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(GoldPayout, PaysEachGoldWordAndReportsTheRowOnce) {
    const auto& c = GetParam();
    Final("G", 2);
    ColouredGroup("g", "G", 2);
    DealPlaced({{0, "ga"}, {1, "gb"}, {2, "gc"}, {3, "gd"}});
    for (const auto& key : c.goldWords)
        Word(key).CanCollectGold = true;
    for (const auto& key : c.collectWords)
        Word(key).IsCollectItem = true;
    // A known balance makes the check exact: two gold words bring 100 to 120.
    SaveManager::Instance()->SetGold(100);

    Pay();
    world.Step();
    EXPECT_EQ(SaveManager::Instance()->Gold(), 100 + c.gold);
    const auto events = GoldEvents();
    if (c.reported == 0) {
        EXPECT_TRUE(events.empty());
    } else {
        ASSERT_EQ(events.size(), 1u);
        // The comma closes the number, so an expected 10 does not match a reported 100.
        EXPECT_NE(events[0].find("\"item_type2\":" + std::to_string(c.reported) + ","), std::string::npos) << events[0];
        EXPECT_NE(events[0].find("\"activity_name\":\"superHint\""), std::string::npos) << events[0];
    }
    // One flight starts for each 10 gold, so a row that pays 20 starts two.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "PlayFlyAniBoom 1001"), c.gold / 10);
    // The flag is cleared even on a collect word that paid no gold.
    for (const char* key : {"ga", "gb", "gc", "gd"})
        EXPECT_FALSE(Word(key).CanCollectGold) << key;
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldPayout,
                         ::testing::Values(GoldCase{"TwoGoldWordsPayTwice", {"gb", "gc"}, {}, 20, 20},
                                           GoldCase{"SlotZeroAlone", {"ga"}, {}, 10, 10},
                                           GoldCase{"NoGold", {}, {}, 0, 0},
                                           GoldCase{"CollectWordPaysNoGold", {"ga", "gd"}, {"ga"}, 10, 10},
                                           GoldCase{"OnlyACollectWordCarriedGold", {"gb"}, {"gb"}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each word carries a different mark, so a single merge goes through the four pay-outs. The swap
// brings gd from slot 7 to slot 3 and completes row 0.
TEST_F(RowPayout, AMergePaysItsMarksBeforeTheRowMerges) {
    DealRow();
    Word("ga").IsCollectItem = true;
    Word("gb").IsSeedWord = true;
    Word("gc").IsKettleWord = true;
    Word("gd").CanCollectGold = true;
    GamePlayManager::CollectWords() = {"ga"};
    OpenPassRound(3);
    const auto gold = SaveManager::Instance()->Gold();

    ASSERT_TRUE(board->Swap(3, 7));
    world.RunFor(0.5f);
    EXPECT_EQ(SaveManager::Instance()->SuperHintCollectProgress(), 1);
    EXPECT_EQ(GamePlayManager::CollectCount(), 1);
    EXPECT_TRUE(GamePlayManager::CollectWords().empty()) << "a resume does not mark a paid word again";
    EXPECT_EQ(SaveManager::Instance()->TempSeedCount(), 1);
    EXPECT_EQ(PassManager::Instance()->Data().TempCollectedItemCount, 1);
    EXPECT_EQ(SaveManager::Instance()->Gold(), gold + 10);
    // The whole list is compared, so the order and the number of flights both count: collect,
    // seed, kettle, then gold.
    EXPECT_EQ(notes, (std::vector<std::string>{"PlayFlyAniBoom 2003", "PlayFlyAniStraight 2007",
                                               "PlayFlyAniStraight 2013", "PlayFlyAniBoom 1001"}));
    for (const char* key : {"ga", "gb", "gc", "gd"}) {
        const auto& word = Word(key);
        EXPECT_FALSE(word.IsCollectItem || word.IsSeedWord || word.IsKettleWord || word.CanCollectGold) << key;
    }
    // The seed rises 100 above its tag and counts nowhere else.
    const auto& seed = *flights[1];
    EXPECT_EQ(seed.TargetPos.y - seed.OriginalPos.y, 100.0f);
    EXPECT_EQ(seed.FlyingTarget, FlyingTarget::None);
    EXPECT_EQ(flights[0]->FlyingTarget, FlyingTarget::CollectIcon);
}

TEST_F(RowPayout, TheSuperHintFiresOnceTheCollectFlightHasLanded) {
    DealRow();
    ColouredGroup("b", "B", 3);
    // Dealt again with the whole group b in row 2, slots 8 to 11, so that the super hint has words
    // to put gold on once row 0 has merged. gd stays at slot 7 for the swap.
    DealPlaced({{0, "ga"}, {1, "gb"}, {2, "gc"}, {7, "gd"}, {8, "ba"}, {9, "bb"}, {10, "bc"}, {11, "bd"}});
    Word("ga").IsCollectItem = true;
    // One collected word reaches the threshold, so this single merge is enough.
    GamePlayManager::SuperHintThreshold() = {1};

    ASSERT_TRUE(board->Swap(3, 7));
    // Three seconds without a landing show that the hint waits for the flight and not for a delay.
    world.RunFor(3.0f);
    EXPECT_EQ(recorder->SuperHints, 0) << "the flight is still in the air";
    EXPECT_EQ(recorder->Bounces, 0);
    LandFlights();
    world.RunFor(0.1f);
    EXPECT_EQ(recorder->ProgressRedraws, 1);
    EXPECT_EQ(recorder->Bounces, 1);
    EXPECT_EQ(recorder->SuperHints, 1);
    // Firing uses up the progress that the merge had added.
    EXPECT_EQ(SaveManager::Instance()->SuperHintCollectProgress(), 0);
    for (const char* key : {"ba", "bb", "bc", "bd"})
        EXPECT_TRUE(Word(key).CanCollectGold) << key;
}

// The ways a level can end while a collect flight is still in the air; each has to stop the wait.
enum class LevelEnd { Left, Completed, ScreenGone, NextLevel };

struct CollectWaitCase {
    const char* name;
    LevelEnd end;

    friend void PrintTo(const CollectWaitCase& c, std::ostream* out) { *out << c.name; }
};

class CollectWait : public RowPayout, public ::testing::WithParamInterface<CollectWaitCase> {};

// Watches the waiting code through the predicate it holds. The predicate captures alive, so once
// the test drops its own pointer, watch expires when the wait lets go of the predicate. The
// predicate answers true throughout, so its answer cannot be what ends the wait.
TEST_P(CollectWait, EndsWithItsLevel) {
    DealRow();
    Word("ga").IsCollectItem = true;
    auto alive = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = alive;
    GamePlayManager::MergeCollectWords(GamePlayManager::GetWordItemsSameRow(0), [alive] { return true; });
    alive.reset();
    world.RunFor(1.0f);
    ASSERT_FALSE(watch.expired()) << "waits for the collect flight";

    switch (GetParam().end) {
    case LevelEnd::Left:
        LevelManager::SetIsInGame(false);
        break;
    case LevelEnd::Completed:
        LevelManager::SetHaveCompleted(true);
        break;
    case LevelEnd::ScreenGone:
        // The recorder goes together with the board, hence the null check at the end of the test.
        board.reset();
        recorder.reset();
        break;
    case LevelEnd::NextLevel:
        LevelManager::SetCurLevel(LevelManager::CurLevel() + 1);
        break;
    }
    // The wait has to end here, before the flight lands.
    world.RunFor(0.1f);
    EXPECT_TRUE(watch.expired());
    // A landing after the level's end must not fire the hint in whatever level comes next.
    LandFlights();
    world.RunFor(0.1f);
    if (recorder) {
        EXPECT_EQ(recorder->SuperHints, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CollectWait,
                         ::testing::Values(CollectWaitCase{"Left", LevelEnd::Left},
                                           CollectWaitCase{"Completed", LevelEnd::Completed},
                                           CollectWaitCase{"ScreenGone", LevelEnd::ScreenGone},
                                           CollectWaitCase{"NextLevel", LevelEnd::NextLevel}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Boosters at level start ----

class Boosters : public HintTest {
protected:
    // Unlocks pets from level 1 and puts the player on level 10, so boosters are active unless a
    // test sets a later level.
    void SetUp() override {
        HintTest::SetUp();
        PetManager::Instance()->petConfigData.emplace().activeLevel = 1;
        SaveManager::Instance()->SetLevel(10);
    }
    static PropManager& Props() { return *PropManager::Instance(); }
    // One new level: the use counters reset, the four checks run to their end.
    void PlayLevelStart() {
        // Without the reset, uses from the level before would count against the limits of this
        // one.
        Props().ResetPropUseCount();
        // The returned task is kept while the world runs and has to finish within 3 simulated
        // seconds; otherwise the callers would check counts that are still changing.
        auto checks = GamePlayManager::CheckActiveProps();
        world.RunFor(3.0f);
        EXPECT_TRUE(checks.IsCompletedSuccessfully());
    }
};

// Bees show a limit of three: a stock of 5 gives 3 in the first level and the remaining 2 in the
// second. Flowers go one per level, from 4 to 3 to 2. The recorder adds up over both levels, so
// its later counts are 5 and 2.
TEST_F(Boosters, EachLevelUsesUpToTheLimitOfEachKind) {
    Props().AddBeeAmount(5);
    Props().AddFlowerAmount(4);
    Props().AddButterflyAmount(1);

    PlayLevelStart();
    EXPECT_EQ(recorder->Uses[ShopItemType::PropBee], 3);
    EXPECT_EQ(recorder->Uses[ShopItemType::PropFlower], 1);
    EXPECT_EQ(recorder->Uses[ShopItemType::PropButterfly], 1);
    EXPECT_EQ(recorder->Uses[ShopItemType::PropMagicWand], 0);
    EXPECT_EQ(Props().BeeAmount(), 2);
    EXPECT_EQ(Props().FlowerAmount(), 3);
    EXPECT_EQ(Props().ButterflyAmount(), 0);
    // A kind is shown and hidden once per level however many are used: the three bees share one
    // pair of notes.
    for (const char* note :
         {"ShowProp 2008", "HideProp 2008", "ShowProp 2009", "HideProp 2009", "ShowProp 2010", "HideProp 2010"})
        EXPECT_EQ(std::count(notes.begin(), notes.end(), note), 1) << note;
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "ShowProp 2011"), 0) << "no stock, nothing shown";

    PlayLevelStart();
    EXPECT_EQ(recorder->Uses[ShopItemType::PropBee], 5);
    EXPECT_EQ(recorder->Uses[ShopItemType::PropFlower], 2);
    EXPECT_EQ(Props().BeeAmount(), 0);
    EXPECT_EQ(Props().FlowerAmount(), 2);
}

TEST_F(Boosters, NoneBeforePetsAreUnlocked) {
    // Replaces the value from SetUp: pets now open at 20 while the player is on level 10, so stock
    // alone must not start a booster.
    PetManager::Instance()->petConfigData.emplace().activeLevel = 20;
    Props().AddBeeAmount(5);
    Props().AddMagicWandAmount(5);
    PlayLevelStart();
    EXPECT_TRUE(recorder->Uses.empty());
    EXPECT_EQ(Props().BeeAmount(), 5);
    EXPECT_TRUE(notes.empty());
}

TEST_F(Boosters, AMagicWandThatChangesNothingIsNotSpent) {
    Props().AddMagicWandAmount(2);
    // No complete group on the board: the word hint finds nothing.
    DealPlaced({});
    PlayLevelStart();
    // The try is recorded, but stock, use counter and task progress stay as they were because
    // nothing was found. It also ends the wand's turn in this level, although a second wand is in
    // stock.
    EXPECT_EQ(recorder->Uses[ShopItemType::PropMagicWand], 1) << "no second try in the same level";
    EXPECT_EQ(Props().MagicWandAmount(), 2);
    EXPECT_EQ(Props().magicWandUseCount, 0);
    EXPECT_EQ(SevenDaysTaskManager::Instance()->GetTaskProgress(static_cast<int>(TaskType::UseAllProps)), 0);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "RefreshPropNum 2011"), 2) << "before the show and after";

    // With group a complete in row 0 the next level start spends both wands: the failed try and
    // two uses make 3, and the stock falls from 2 to 0.
    ColouredGroup("a", "A", 1);
    DealPlaced({{0, "aa"}, {1, "ab"}, {2, "ac"}, {3, "ad"}});
    PlayLevelStart();
    EXPECT_EQ(recorder->Uses[ShopItemType::PropMagicWand], 3);
    EXPECT_EQ(Props().MagicWandAmount(), 0);
    EXPECT_EQ(GamePlayManager::CanMergeWords(), (KeyList{"aa", "ab", "ac", "ad"}));
}

} // namespace
