/*
 * Checks how hints choose groups and words, when the super and automatic hints fire, and which
 * remote settings take effect. Most tests deal a board with known groups and colours, call the
 * static rules of GamePlayManager, and compare the lists of revealed groups and words with the
 * calls noted by a recorder. Those two lists are the shared state: a hint appends to them, and
 * later hints read them to skip or continue what is already shown. The automatic hint is driven by
 * simulated time, so its tests run just short of an interval and then past it.
 */
#include "game/puzzle/GamePlayManager.h"

#include "game/state/RemoteConfigManager.h"
#include "tests/game/puzzle/HintTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using KeyList = std::vector<std::string>;

// Complete groups A (tiles 0, 1, 2 and 20, colour 1), B (4..7, colour 2) and C (8..11, colour 3); partial groups D
// (tiles 12, 13, colour 1), E (tile 14, colour 2) and G (tile 15, colour 3). By the position of their fourth tile
// the complete groups come B, C, A; by their first tile A, B, C.
class HintBoard : public HintTest {
protected:
    // The places that are not listed, such as tile 3 and tiles 16 to 19, get filler words that
    // complete no group.
    void DealStandard() {
        ColouredGroup("a", "A", 1);
        ColouredGroup("b", "B", 2);
        ColouredGroup("c", "C", 3);
        ColouredGroup("d", "D", 1);
        ColouredGroup("e", "E", 2);
        ColouredGroup("g", "G", 3);
        DealPlaced({{0, "aa"},
                    {1, "ab"},
                    {2, "ac"},
                    {20, "ad"},
                    {4, "ba"},
                    {5, "bb"},
                    {6, "bc"},
                    {7, "bd"},
                    {8, "ca"},
                    {9, "cb"},
                    {10, "cc"},
                    {11, "cd"},
                    {12, "da"},
                    {13, "db"},
                    {14, "ea"},
                    {15, "ga"}});
    }
};

// ---- Group hint ----

struct MergeHintCase {
    const char* name;
    KeyList revealedBefore;
    // The most groups one hint may reveal, where 0 means no limit.
    int quantity;
    KeyList revealed;
    std::vector<std::string> calls;

    // GoogleTest finds this overload by argument lookup and prints the case name in failures
    // instead of the raw bytes of the struct.
    friend void PrintTo(const MergeHintCase& c, std::ostream* out) { *out << c.name; }
};

class GroupHintChoice : public HintBoard, public ::testing::WithParamInterface<MergeHintCase> {};

TEST_P(GroupHintChoice, RevealsCompleteGroupsByTheirFourthTile) {
    const auto& c = GetParam();
    DealStandard();
    GamePlayManager::CanMergeGroups() = c.revealedBefore;
    GamePlayManager::mergeHintEffectiveQuantity() = c.quantity;

    // New groups are appended behind the ones already revealed, so the order of the list is
    // checked as well as its content.
    KeyList expected = c.revealedBefore;
    expected.insert(expected.end(), c.revealed.begin(), c.revealed.end());
    // The return value tells whether anything was revealed, which is false when all complete
    // groups are known already.
    EXPECT_EQ(GamePlayManager::HandleMergeHint(), !c.revealed.empty());
    EXPECT_EQ(GamePlayManager::CanMergeGroups(), expected);
    EXPECT_EQ(recorder->Calls, c.calls);
}

// The fourth tiles are 7 for B, 11 for C and 20 for A, which gives the order B, C, A although A
// has the first tile on the board. A group already revealed does not use up the quantity: with B
// known and a quantity of 2, both C and A appear. The partial groups D, E and G never qualify.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupHintChoice,
    ::testing::Values(MergeHintCase{"TwoByDefaultThirdHidden", {}, 2, {"B", "C"}, {"ShowTips B 2", "ShowTips C 3"}},
                      MergeHintCase{"OneAtATime", {}, 1, {"B"}, {"ShowTips B 2"}},
                      MergeHintCase{"RevealedGroupIsSkipped", {"B"}, 2, {"C", "A"}, {"ShowTips C 3", "ShowTips A 1"}},
                      MergeHintCase{
                          "NoLimitAtZero", {}, 0, {"B", "C", "A"}, {"ShowTips B 2", "ShowTips C 3", "ShowTips A 1"}},
                      MergeHintCase{"NothingLeft", {"A", "B", "C"}, 2, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintBoard, GroupHintSkipsBannerTiles) {
    DealStandard();
    // Solved tiles no longer count for their group, so B drops out and the next two by fourth tile
    // are C and A.
    for (int id = 4; id < 8; ++id)
        Tile(id)->HaveMerged = true;
    EXPECT_TRUE(GamePlayManager::HandleMergeHint());
    EXPECT_EQ(GamePlayManager::CanMergeGroups(), (KeyList{"C", "A"}));
}

// ---- Word hint ----

struct WordHintCase {
    const char* name;
    KeyList revealedBefore;
    // Selects the mode: 4 asks for a full group, smaller numbers for that many words at most.
    int hintCount;
    KeyList result;

    friend void PrintTo(const WordHintCase& c, std::ostream* out) { *out << c.name; }
};

class WordHintChoice : public HintBoard, public ::testing::WithParamInterface<WordHintCase> {};

TEST_P(WordHintChoice, ChoosesTheWordsToColour) {
    const auto& c = GetParam();
    DealStandard();
    GamePlayManager::CanMergeWords() = c.revealedBefore;

    KeyList result;
    for (const auto& tile : GamePlayManager::HandleWordProp(c.hintCount))
        result.push_back(tile->wordData->Key);
    EXPECT_EQ(result, c.result);
    // The chosen words are stored by the call itself, behind the earlier ones, so a repeated hint
    // sees them as revealed.
    KeyList expected = c.revealedBefore;
    expected.insert(expected.end(), c.result.begin(), c.result.end());
    EXPECT_EQ(GamePlayManager::CanMergeWords(), expected);
}

// Groups are tried by their first tile here, so A comes first. In full-group mode the words at
// positions 0, 2, 4 of the revealed list mark their colours as taken: da takes colour 1, which
// passes over A and gives B, and ea at position 2 takes colour 2 as well, which leaves C. A group
// with a revealed word is no candidate. Partial mode first continues a group that is partly
// revealed, and it never fills up from another group: with three words of A shown, a wand of 2
// returns only ad.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordHintChoice,
    ::testing::Values(
        // Full-group mode.
        WordHintCase{"FirstCompleteGroupWhenNothingIsRevealed", {}, 4, {"aa", "ab", "ac", "ad"}},
        WordHintCase{"PrefersAColourNotYetRevealed", {"da"}, 4, {"ba", "bb", "bc", "bd"}},
        WordHintCase{"ComparesEveryEvenPosition", {"da", "x0", "ea"}, 4, {"ca", "cb", "cc", "cd"}},
        WordHintCase{"IgnoresOddPositions", {"x0", "da"}, 4, {"aa", "ab", "ac", "ad"}},
        WordHintCase{
            "FirstCandidateWhenEveryColourIsTaken", {"da", "x0", "ea", "x3", "ga"}, 4, {"aa", "ab", "ac", "ad"}},
        WordHintCase{"RevealedWordsOffTheBoardArePassedOver", {"gone"}, 4, {"aa", "ab", "ac", "ad"}},
        WordHintCase{"TheOnlyCandidate", {"aa", "ca"}, 4, {"ba", "bb", "bc", "bd"}},
        WordHintCase{"NothingWithoutAnUnrevealedGroup", {"aa", "ba", "ca"}, 4, {}},
        // Partial mode, as the magic wand uses it.
        WordHintCase{"WandStartsTheFirstCompleteGroup", {}, 2, {"aa", "ab"}},
        WordHintCase{"WandEndsAGroupWithThreeRevealed", {"aa", "ab", "ac"}, 2, {"ad"}},
        WordHintCase{"WandGoesOnWithAPartlyRevealedGroup", {"ab"}, 2, {"aa", "ac"}},
        WordHintCase{"WandOfOne", {"ab"}, 1, {"aa"}},
        WordHintCase{"WandPrefersThePartlyRevealedGroup", {"bb"}, 2, {"ba", "bc"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintBoard, FullGroupModeRevealsTheRestOfTheLastGroup) {
    ColouredGroup("a", "A", 1);
    DealPlaced({{20, "aa"}, {21, "ab"}, {22, "ac"}, {23, "ad"}});
    // All other tiles are solved, so A is the only group left. That makes the difference from the
    // case in which three partly revealed groups remain and full-group mode returns nothing.
    for (int id = 0; id < 20; ++id)
        Tile(id)->HaveMerged = true;
    GamePlayManager::CanMergeWords() = {"ab", "ad"};

    // The tiles come in board order with the revealed ones left out, so of aa, ab, ac, ad only aa
    // and ac remain.
    const auto tiles = GamePlayManager::HandleWordProp(4);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->wordData->Key, "aa");
    EXPECT_EQ(tiles[1]->wordData->Key, "ac");
    EXPECT_TRUE(GamePlayManager::HandleWordProp(4).empty()) << "a word is never revealed twice";
    EXPECT_EQ(GamePlayManager::CanMergeWords(), (KeyList{"ab", "ad", "aa", "ac"}));
}

TEST_F(HintBoard, RemovingHintsHidesTheChipAndRecoloursTheBoard) {
    DealStandard();
    GamePlayManager::CanMergeGroups() = {"A", "B"};
    GamePlayManager::CanMergeWords() = {"aa", "ab", "ba"};

    // The first call hides the chip of A. Z is not in the list and causes no call, and the cancel
    // for B removes its entry without asking the form to hide anything.
    GamePlayManager::RemoveGroupPropData("A");
    GamePlayManager::RemoveGroupPropData("Z");
    GamePlayManager::CancelGroupPropVisual("B");
    // Unknown words are ignored, and the board is recoloured once for the whole list, not once per
    // word.
    GamePlayManager::RemoveWordPropData({"ab", "ba", "zz"});

    EXPECT_TRUE(GamePlayManager::CanMergeGroups().empty());
    EXPECT_EQ(GamePlayManager::CanMergeWords(), (KeyList{"aa"}));
    EXPECT_EQ(recorder->Calls, (std::vector<std::string>{"HideTips A ani"}));
    EXPECT_EQ(recorder->WordTipUpdates, 1);
}

// ---- Super hint ----

struct SuperHintCase {
    const char* name;
    std::vector<int> thresholds;
    // How often the super hint has fired so far; it serves as the index into the thresholds.
    int activeTime;
    int progress;
    int threshold;
    bool fires;

    friend void PrintTo(const SuperHintCase& c, std::ostream* out) { *out << c.name; }
};

class SuperHintThreshold : public HintBoard, public ::testing::WithParamInterface<SuperHintCase> {};

TEST_P(SuperHintThreshold, FiresOnceTheProgressReachesTheThreshold) {
    const auto& c = GetParam();
    DealStandard();
    GamePlayManager::SuperHintThreshold() = c.thresholds;
    SaveManager::Instance()->SetSuperHintActiveTime(c.activeTime);
    // Progress and active time live in the save data, so both have to be set before the check
    // reads them.
    SaveManager::Instance()->SetSuperHintCollectProgress(c.progress);

    EXPECT_EQ(GamePlayManager::GetSuperHintCollectThreshold(), c.threshold);
    // The check returns a task. The short run gives it time to finish, and the assertion then also
    // rules out an exception.
    auto check = GamePlayManager::CheckActiveSuperHint();
    world.RunFor(0.1f);
    EXPECT_TRUE(check.IsCompletedSuccessfully());
    EXPECT_EQ(recorder->SuperHints, c.fires ? 1 : 0);
}

// The last threshold goes on applying once the index runs past the list: after seven hints, {3, 5}
// still asks for 5. A threshold of 0, from an empty list or a zero entry, switches the hint off,
// so even a progress of 100 does not fire.
INSTANTIATE_TEST_SUITE_P(Cases, SuperHintThreshold,
                         ::testing::Values(SuperHintCase{"FirstNeedsThree", {3, 5}, 0, 3, 3, true},
                                           SuperHintCase{"TwoIsNotEnough", {3, 5}, 0, 2, 3, false},
                                           SuperHintCase{"SecondNeedsFive", {3, 5}, 1, 4, 5, false},
                                           SuperHintCase{"SecondAtFive", {3, 5}, 1, 5, 5, true},
                                           SuperHintCase{"LastEntryRepeats", {3, 5}, 7, 5, 5, true},
                                           SuperHintCase{"EmptyListIsOff", {}, 0, 100, 0, false},
                                           SuperHintCase{"ZeroIsOff", {0}, 0, 100, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintBoard, SuperHintProgressCarriesOver) {
    DealStandard();
    GamePlayManager::SuperHintThreshold() = {3, 5};
    auto& save = *SaveManager::Instance();
    // Firing subtracts the threshold instead of clearing the progress: 7 - 3 leaves 4, and the
    // next threshold is 5, so 4 is too little. With 6 it fires again and leaves 1.
    save.SetSuperHintCollectProgress(7);

    GamePlayManager::CheckActiveSuperHint().Forget();
    world.Step();
    EXPECT_EQ(save.SuperHintCollectProgress(), 4);
    EXPECT_EQ(save.SuperHintActiveTime(), 1);
    GamePlayManager::CheckActiveSuperHint().Forget();
    EXPECT_EQ(recorder->SuperHints, 1) << "4 of 5";
    save.SetSuperHintCollectProgress(6);
    GamePlayManager::CheckActiveSuperHint().Forget();
    EXPECT_EQ(save.SuperHintCollectProgress(), 1);
    EXPECT_EQ(save.SuperHintActiveTime(), 2);
    EXPECT_EQ(recorder->SuperHints, 2);
}

// ---- Automatic hint ----

class AutoHint : public HintBoard {
protected:
    void SetUp() override {
        HintBoard::SetUp();
        // Level 2 lies inside the default range of the automatic hint, which ends at level 3. The
        // base setup has to run first, since it prepares the state changed here.
        LevelManager::SetCurLevel(2);
    }
    int Tips() const {
        // Counts only calls that begin with ShowTips, so hide calls are left out. One group step
        // can add two, because a tip is counted per group.
        return static_cast<int>(std::count_if(recorder->Calls.begin(), recorder->Calls.end(),
                                              [](const auto& call) { return call.rfind("ShowTips", 0) == 0; }));
    }
};

TEST_F(AutoHint, AlternatesGroupAndWordStepsEveryInterval) {
    DealStandard();
    GamePlayManager::StartAutoHint();

    // The default interval is 30 seconds, and the two runs end at 29.9 and 30.1 on either side of
    // it.
    world.RunFor(29.9f);
    EXPECT_EQ(Tips(), 0);
    world.RunFor(0.2f);
    EXPECT_EQ(recorder->Calls, (std::vector<std::string>{"ShowTips B 2", "ShowTips C 3"}));
    EXPECT_EQ(recorder->AutoHintExplanations, 1);
    EXPECT_FALSE(SaveManager::Instance()->IsFirstAutoHint());

    world.RunFor(30.0f);
    // The second step colours words, which raises the word update count but adds no tip.
    EXPECT_EQ(Tips(), 2);
    EXPECT_EQ(GamePlayManager::CanMergeWords(), (KeyList{"aa", "ab", "ac", "ad"}));
    EXPECT_EQ(recorder->WordTipUpdates, 1);

    world.RunFor(30.0f);
    // The third step is a group step again. B and C are known from the first one, so only A is
    // left to show.
    EXPECT_EQ(recorder->Calls.back(), "ShowTips A 1");
    EXPECT_EQ(recorder->AutoHintExplanations, 1) << "the explanation shows once in the player's life";
}

TEST_F(AutoHint, AMergeRestartsTheCycleWithAGroupStep) {
    Final("F1", 4);
    ColouredGroup("f", "F1", 4);
    ColouredGroup("b", "B", 2);
    ColouredGroup("c", "C", 3);
    // F1 has its fourth word on tile 7 and B on tile 11, so the first step reveals these two and
    // leaves C for later. Swapping tiles 3 and 7 then completes the row of F1.
    DealPlaced({{0, "fa"},
                {1, "fb"},
                {2, "fc"},
                {7, "fd"},
                {8, "ba"},
                {9, "bb"},
                {10, "bc"},
                {11, "bd"},
                {12, "ca"},
                {13, "cb"},
                {14, "cc"},
                {15, "cd"}});
    LevelManager::SetMergeCount(8);
    GamePlayManager::StartAutoHint();

    world.RunFor(30.1f);
    EXPECT_EQ(GamePlayManager::CanMergeGroups(), (KeyList{"F1", "B"}));
    world.RunFor(5.0f);
    ASSERT_TRUE(board->Swap(3, 7));
    // The merge comes at 35.1 seconds. This run ends at 64.6, past the 60 at which the old cycle
    // would have acted, and the next one passes 65.1, where the restarted interval ends.
    world.RunFor(29.5f);
    EXPECT_EQ(Tips(), 2) << "the merge restarted the timer";
    world.RunFor(1.0f);
    EXPECT_EQ(recorder->Calls.back(), "ShowTips C 3") << "a group step, not a word step";
    // An empty word list proves that the cycle began anew: without the restart its second step
    // would have coloured words.
    EXPECT_TRUE(GamePlayManager::CanMergeWords().empty());
}

TEST_F(AutoHint, WaitsForOpenInput) {
    DealStandard();
    GamePlayManager::StartAutoHint();
    world.RunFor(29.0f);
    // The gate closes at 29 seconds and opens at 34. The hint then comes within 0.1 seconds, so
    // the timer runs on behind a closed gate and only the step itself waits.
    TouchManager::SetCanBeInteracted(false);
    world.RunFor(5.0f);
    EXPECT_EQ(Tips(), 0);
    TouchManager::SetCanBeInteracted(true);
    world.RunFor(0.1f);
    EXPECT_EQ(Tips(), 2);
}

TEST_F(AutoHint, ALevelStartedAgainRunsOneTask) {
    DealStandard();
    GamePlayManager::StartAutoHint();
    world.RunFor(20.0f);
    // The reset popup starts the level again without stopping the hint first.
    GamePlayManager::Init();
    GamePlayManager::StartAutoHint();

    // The second start comes at 20 seconds and counts from zero. If the old time were kept, the
    // first hint would fall 10 seconds into this run.
    world.RunFor(29.5f);
    EXPECT_EQ(Tips(), 0) << "two tasks would fill the shared timer twice as fast";
    world.RunFor(1.0f);
    EXPECT_EQ(Tips(), 2);
    world.RunFor(30.0f);
    // After the group step, the second interval brings exactly one word step, so only one task is
    // alternating.
    EXPECT_EQ(Tips(), 2);
    EXPECT_EQ(recorder->WordTipUpdates, 1);
}

TEST_F(AutoHint, StopsWithItsLevel) {
    DealStandard();
    GamePlayManager::StartAutoHint();
    world.RunFor(10.0f);
    GamePlayManager::StopAutoHint();
    world.RunFor(60.0f);
    EXPECT_EQ(Tips(), 0);

    GamePlayManager::StartAutoHint();
    // Leaving the game must end the task just as an explicit stop does, and neither way may be
    // logged as an error.
    LevelManager::SetIsInGame(false);
    world.RunFor(60.0f);
    EXPECT_EQ(Tips(), 0);
    EXPECT_TRUE(world.Logs().Texts(engine::LogLevel::Error).empty());
}

struct AutoHintLevelCase {
    const char* name;
    int level;
    // The last level that still gets the hint, inclusive; -1 turns it off.
    int autoHintLevel;
    bool runs;

    friend void PrintTo(const AutoHintLevelCase& c, std::ostream* out) { *out << c.name; }
};

class AutoHintLevels : public AutoHint, public ::testing::WithParamInterface<AutoHintLevelCase> {};

TEST_P(AutoHintLevels, RunsFromLevelOneUpToTheLastLevel) {
    const auto& c = GetParam();
    DealStandard();
    // Replaces the level 2 from the setup before the hint starts. The run of 31 seconds covers one
    // interval, so a running hint shows the two groups of its first step.
    LevelManager::SetCurLevel(c.level);
    GamePlayManager::AutoHintLevel() = c.autoHintLevel;
    GamePlayManager::StartAutoHint();
    world.RunFor(31.0f);
    EXPECT_EQ(Tips(), c.runs ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoHintLevels,
                         ::testing::Values(AutoHintLevelCase{"FirstLevel", 1, 3, true},
                                           AutoHintLevelCase{"LastLevel", 3, 3, true},
                                           AutoHintLevelCase{"PastTheLastLevel", 4, 3, false},
                                           AutoHintLevelCase{"SwitchedOff", 1, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Settings ----

TEST_F(HintBoard, RemoteSettingsReplaceTheDefaults) {
    auto& remote = *RemoteConfigManager::Instance();
    remote.superHint = SuperHintConfigData{7, 0, 25, {2, 4}};
    remote.autoHintControl = AutoHintControlConfigData{5, 20};
    // The first number of an entry picks the item and the last one is its quantity: 2001 sets the
    // group hint and 2002 the word hint. Of the two entries for 2001 the earlier one wins, so the
    // quantity is 1 and not 9.
    remote.itemControl = ItemControlConfigData{{{2002, 100, 1, 3}, {2001, 80, 1, 1}, {2001, 0, 0, 9}}};

    GamePlayManager::UpdateConfig();
    EXPECT_EQ(GamePlayManager::SuperHintActiveLevel(), 7);
    EXPECT_EQ(GamePlayManager::SuperHintThreshold(), (std::vector<int>{2, 4}));
    EXPECT_EQ(GamePlayManager::receiveGoldNumPerWord(), 25);
    EXPECT_EQ(GamePlayManager::AutoHintLevel(), 5);
    EXPECT_EQ(GamePlayManager::AutoHintTime(), 20.0f);
    EXPECT_EQ(GamePlayManager::mergeHintEffectiveQuantity(), 1) << "the first entry of 2001";
    EXPECT_EQ(GamePlayManager::WordHintEffectiveQuantity(), 3);
}

TEST_F(HintBoard, FaultyRemoteSettingsKeepTheDefaults) {
    auto& remote = *RemoteConfigManager::Instance();
    // An interval of 0 is rejected and 30 seconds stay in force, but the level from the same
    // record is still applied.
    remote.autoHintControl = AutoHintControlConfigData{2, 0};
    // Without an entry for 2001 the group hint keeps its default quantity of 2.
    remote.itemControl = ItemControlConfigData{{{2002, 100, 1, 2}}};
    remote.superHint = SuperHintConfigData{5, 0, 10, {}};

    GamePlayManager::UpdateConfig();
    EXPECT_EQ(GamePlayManager::AutoHintLevel(), 2);
    EXPECT_EQ(GamePlayManager::AutoHintTime(), 30.0f);
    EXPECT_EQ(GamePlayManager::mergeHintEffectiveQuantity(), 2);
    EXPECT_EQ(GamePlayManager::WordHintEffectiveQuantity(), 2);
    // An empty list is accepted, unlike the interval of 0: it replaces the default {1}, and the
    // threshold of 0 that follows switches the super hint off.
    EXPECT_TRUE(GamePlayManager::SuperHintThreshold().empty());
    EXPECT_EQ(GamePlayManager::GetSuperHintCollectThreshold(), 0);
    EXPECT_EQ(world.Logs().Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(HintBoard, AbsentRemoteRecordsChangeNothing) {
    // No record has been set in this test, so the update has nothing to apply and the defaults can
    // be read directly.
    GamePlayManager::UpdateConfig();
    EXPECT_EQ(GamePlayManager::SuperHintThreshold(), (std::vector<int>{1}));
    EXPECT_EQ(GamePlayManager::AutoHintLevel(), 3);
    EXPECT_EQ(GamePlayManager::mergeHintEffectiveQuantity(), 2);
}

} // namespace
