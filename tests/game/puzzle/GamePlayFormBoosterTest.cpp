// The level screen's booster handlers, their flights, the super hint's tiles and the end-of-level stars on the
// booted game.
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/WordGroupItemView.h"
#include "game/state/SaveManager.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <set>

namespace {

using engine::Ref;
using level_screen_test::LevelScreenTest;

// Compares the colour held in the word data, not what is drawn, and compares it exactly: a tile
// part of the way through a blend would not count as white.
bool IsWhite(const WordItemPtr& tile) {
    return tile->wordData->BgColor == engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

class GamePlayFormBoosterTest : public LevelScreenTest {
protected:
    // Runs the handler's flight to its end; its answer.
    bool Run(engine::Task<bool> task, float seconds = 12.0f) {
        // The wait is bounded, so a flight that hangs fails the expectation instead of blocking
        // the run. The result is read after a successful completion; a failed or unfinished task
        // answers false.
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, seconds));
        return task.IsCompletedSuccessfully() && task.Result();
    }
    static const std::vector<WordItemPtr>& Tiles() { return Form()->WordItems(); }
};

// ---- Bee and butterfly ----

struct FlyerCase {
    const char* name;
    bool butterfly;
};

// Runs the same cases for both flyers. The parameter picks the handler, the mark it gives, the
// mark that blocks a tile and the slot pool it draws from.
class FlyerTest : public GamePlayFormBoosterTest, public ::testing::WithParamInterface<FlyerCase> {
protected:
    engine::Task<bool> Use() {
        return GetParam().butterfly ? Form()->HandleButterflyProp() : Form()->HandleBeeWordProp();
    }
    // The mark the flyer gives, and the mark that keeps it away.
    bool Given(const WordItemPtr& tile) const {
        return GetParam().butterfly ? tile->wordData->IsSeedWord : tile->wordData->CanCollectGold;
    }
    // For the butterfly the blocking mark is the given mark itself, so Given is true for a blocked
    // tile too. For the bee the two marks differ, which lets a test see gold landing on a kettle
    // tile.
    void Block(const WordItemPtr& tile) const {
        if (GetParam().butterfly)
            tile->wordData->IsSeedWord = true;
        else
            tile->wordData->IsKettleWord = true;
    }
    const std::vector<int>& Pool() const {
        return GetParam().butterfly ? Form()->ButterflySlots() : Form()->BeeSlots();
    }
};

TEST_P(FlyerTest, ThreeUsesTouchSixDifferentTilesAndNeverAMarkedOne) {
    ASSERT_TRUE(StartToLevel());
    // Checked before any tile is blocked: the pool starts with the whole board of 24 slots.
    ASSERT_EQ(Pool().size(), 24u);
    std::set<int> blocked;
    for (int slot : {0, 3, 5, 8, 13, 21}) {
        Block(Tiles()[slot]);
        blocked.insert(slot);
    }
    for (int use = 0; use < 3; ++use)
        ASSERT_TRUE(Run(Use())) << "use " << use;

    std::set<int> given;
    for (const auto& tile : Tiles()) {
        // Blocked tiles are left out of the count because a tile blocked for the butterfly already
        // carries the mark that Given looks for.
        if (!blocked.count(tile->ID) && Given(tile))
            given.insert(tile->ID);
    }
    // Three uses of two tiles make six. A tile picked twice would enter the set once and bring the
    // count below six.
    EXPECT_EQ(given.size(), 6u);
    // Skipped for the butterfly, whose blocked tiles carry its mark from the start and so could
    // not show a wrong pick here.
    if (!GetParam().butterfly) {
        for (int slot : blocked)
            EXPECT_FALSE(Tiles()[slot]->wordData->CanCollectGold) << "kettle tile " << slot << " got gold";
    }
    // Blocked slots leave the pool as well as used ones: 24 - 6 - 6 = 12.
    EXPECT_EQ(Pool().size(), 24u - blocked.size() - 6u);
    EXPECT_EQ(Form()->RunningFlights(), 0);
    EXPECT_TRUE(SaveManager::Instance()->LevelData());
}

TEST_P(FlyerTest, APoolRunningShortUsesWhatIsLeftThenReportsFalse) {
    ASSERT_TRUE(StartToLevel());
    // Leaves slot 17 as the one tile the flyer may take, one short of the two that a use normally
    // marks. That use must still succeed.
    for (const auto& tile : Tiles()) {
        if (tile->ID != 17)
            Block(tile);
    }
    ASSERT_TRUE(Run(Use()));
    EXPECT_TRUE(Given(Tiles()[17]));
    EXPECT_TRUE(Pool().empty());

    // Copies the word data by value, so the later comparison is with the state before the second
    // use and not with the same live objects.
    std::vector<WordData> before;
    for (const auto& tile : Tiles())
        before.push_back(*tile->wordData);
    EXPECT_FALSE(Run(Use()));
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(Tiles()[i]->wordData->CanCollectGold, before[i].CanCollectGold) << i;
        EXPECT_EQ(Tiles()[i]->wordData->IsSeedWord, before[i].IsSeedWord) << i;
    }
    EXPECT_EQ(Form()->RunningFlights(), 0);
}

INSTANTIATE_TEST_SUITE_P(Flyers, FlyerTest, ::testing::Values(FlyerCase{"Bee", false}, FlyerCase{"Butterfly", true}),
                         [](const ::testing::TestParamInfo<FlyerCase>& info) { return std::string(info.param.name); });

// ---- Flower ----

TEST_F(GamePlayFormBoosterTest, AFlowerColoursOneFullRowInSlotOrder) {
    ASSERT_TRUE(StartToLevel());
    engine::Task<bool> use = Form()->HandleFlowerWordProp();
    // The row is taken out as soon as the handler starts, before any frame has run: six rows of
    // four slots become five.
    ASSERT_EQ(Form()->FlowerRows().size(), 5u);
    std::vector<int> order;
    // Records a tile the first time it is seen coloured, so the order comes from watching the
    // flight. Tiles that change between two looks are added in board order.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& tile : Tiles()) {
                if (!IsWhite(tile) && std::find(order.begin(), order.end(), tile->ID) == order.end())
                    order.push_back(tile->ID);
            }
            return use.IsCompleted();
        },
        6.0f));
    ASSERT_TRUE(use.Result());
    // Each tile shows the flower burst of the entity table.
    EXPECT_FALSE(world.Logs().Contains("is not registered"));
    EXPECT_FALSE(world.Logs().Contains("from data table"));
    ASSERT_EQ(order.size(), 4u);
    // Slots are numbered along the rows, four to a row. If slot 8 colours first, the row is 8 / 4
    // = 2 and the expected order is 8, 9, 10, 11; starting at slot 9 would give the same row and
    // fail.
    const int row = order.front() / 4;
    EXPECT_EQ(order, (std::vector<int>{4 * row, 4 * row + 1, 4 * row + 2, 4 * row + 3}));
    EXPECT_EQ(std::find(Form()->FlowerRows().begin(), Form()->FlowerRows().end(), row), Form()->FlowerRows().end());
    for (int slot : order) {
        const auto& word = *Tiles()[slot]->wordData;
        EXPECT_EQ(word.BgColor, GamePlayManager::GetColorByTag(word.ColorTag)) << slot;
    }
}

TEST_F(GamePlayFormBoosterTest, AFlowerWithNoRowLeftReportsFalse) {
    ASSERT_TRUE(StartToLevel());
    // Six uses empty the pool of six rows. The tiles are then set back to white by hand, so that
    // any tile coloured by a seventh use would show up.
    for (int use = 0; use < 6; ++use)
        ASSERT_TRUE(Run(Form()->HandleFlowerWordProp())) << "use " << use;
    for (const auto& tile : Tiles())
        tile->wordData->BgColor = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    EXPECT_FALSE(Run(Form()->HandleFlowerWordProp()));
    for (const auto& tile : Tiles())
        EXPECT_TRUE(IsWhite(tile)) << tile->ID;
}

// ---- Buttons while boosters fly ----

TEST_F(GamePlayFormBoosterTest, TheButtonsComeBackWhenTheLastFlightLands) {
    Draw = true;
    ASSERT_TRUE(StartToLevel());
    const Ref<engine::Button> reset = Node("Top/LevelResetBtn")->GetComponent<engine::Button>();
    const Ref<engine::Button> word = Node("Bottom/Props/WordPropBtn")->GetComponent<engine::Button>();
    // The flower ends after about 2.25 s, the two bees after about 3.75 s.
    engine::Task<bool> bee = Form()->HandleBeeWordProp();
    // Staggers the two bees so that their flights overlap without ending together.
    RunFor(0.15f);
    engine::Task<bool> second = Form()->HandleBeeWordProp();
    engine::Task<bool> flower = Form()->HandleFlowerWordProp();
    // Counts one flight for each handler call, not for each tile a flyer visits.
    EXPECT_EQ(Form()->RunningFlights(), 3);
    RunFor(1.0f);
    SaveShot("boosters-in-flight.png");
    ASSERT_TRUE(RunUntil([&] { return flower.IsCompleted(); }, 4.0f));
    // The flower starts 0.15 s after the first bee and lands at about 0.15 + 2.25 = 2.4 s, well
    // before that bee's 3.75 s. The buttons must therefore stay closed here, which a plain re-open
    // at the end of any flight would break.
    EXPECT_FALSE(bee.IsCompleted());
    EXPECT_FALSE(reset->interactable()) << "the flower's end re-opened the reset button while the bees fly";
    EXPECT_FALSE(word->interactable());
    ASSERT_TRUE(RunUntil([&] { return bee.IsCompleted() && second.IsCompleted(); }, 4.0f));
    EXPECT_TRUE(reset->interactable());
    EXPECT_TRUE(word->interactable());
    EXPECT_EQ(Form()->RunningFlights(), 0);
    RunFor(0.5f);
    SaveShot("boosters-landed.png");
}

// ---- Magic wand and super hint ----

TEST_F(GamePlayFormBoosterTest, TheMagicWandColoursTwoWordsOrReportsFalse) {
    ASSERT_TRUE(StartToLevel());
    ASSERT_TRUE(Run(Form()->HandleMagicWandProp()));
    EXPECT_EQ(GamePlayManager::CanMergeWords().size(), 2u);
    int coloured = 0;
    for (const auto& tile : Tiles())
        coloured += IsWhite(tile) ? 0 : 1;
    EXPECT_EQ(coloured, 2);

    // With every tile marked as merged there is nothing left to pick. The hint list must keep the
    // two words of the first use and gain none.
    for (const auto& tile : Tiles())
        tile->HaveMerged = true;
    EXPECT_FALSE(Run(Form()->HandleMagicWandProp()));
    EXPECT_EQ(GamePlayManager::CanMergeWords().size(), 2u);
}

// One use of the super hint: the thresholds in force, the progress before it, and the progress and
// threshold expected after it.
struct SuperHintCase {
    const char* name;
    std::vector<int> thresholds;
    int progress;
    int progressAfter;
    int thresholdAfter;
};

class SuperHintTest : public GamePlayFormBoosterTest, public ::testing::WithParamInterface<SuperHintCase> {};

TEST_P(SuperHintTest, AUseTakesTheThresholdAndMovesToTheNext) {
    const SuperHintCase& c = GetParam();
    ASSERT_TRUE(StartToLevel());
    // The accessor hands out the list itself, so this assignment replaces the thresholds for the
    // level already started.
    GamePlayManager::SuperHintThreshold() = c.thresholds;
    const auto& save = SaveManager::Instance();
    save->SetSuperHintActiveTime(0);
    save->SetSuperHintCollectProgress(c.progress);

    ASSERT_TRUE(Run(Form()->HandleSuperWordProp()));
    // The use subtracts the threshold and keeps the surplus: 7 - 5 = 2. The next threshold is 8
    // for the list {5, 8}, and 5 again when the list has no further entry.
    EXPECT_EQ(save->SuperHintCollectProgress(), c.progressAfter);
    EXPECT_EQ(GamePlayManager::GetSuperHintCollectThreshold(), c.thresholdAfter);
    EXPECT_EQ(GamePlayManager::CanMergeWords().size(), 4u);
    for (const auto& key : GamePlayManager::CanMergeWords()) {
        const auto tile =
            std::find_if(Tiles().begin(), Tiles().end(), [&](const WordItemPtr& t) { return t->wordData->Key == key; });
        // Stops the test when a hinted key has no tile on the board, since the lines below read
        // through the iterator.
        ASSERT_NE(tile, Tiles().end());
        EXPECT_FALSE(IsWhite(*tile)) << key;
        EXPECT_TRUE((*tile)->wordData->CanCollectGold) << key;
    }
    RunFor(0.6f);
    // The label shows the progress left over against the new threshold: "2/8" in the first case
    // and "2/5" in the second.
    const std::string ring = std::to_string(c.progressAfter) + "/" + std::to_string(c.thresholdAfter);
    const Ref<engine::Text> text = Node("Top/SuperHint/ProgressBase/Progress")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), ring);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, SuperHintTest,
                         ::testing::Values(SuperHintCase{"NextEntry", {5, 8}, 7, 2, 8},
                                           SuperHintCase{"LastEntryRepeats", {5}, 7, 2, 5}),
                         [](const ::testing::TestParamInfo<SuperHintCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GamePlayFormBoosterTest, ASuperHintThatFindsNothingChangesNothing) {
    ASSERT_TRUE(StartToLevel());
    GamePlayManager::SuperHintThreshold() = {5};
    // Progress 6 covers the threshold of 5, so the refusal comes from the lack of a tile to hint.
    // A use that charged anyway would leave 6 - 5 = 1.
    SaveManager::Instance()->SetSuperHintCollectProgress(6);
    for (const auto& tile : Tiles())
        tile->HaveMerged = true;
    EXPECT_FALSE(Run(Form()->HandleSuperWordProp()));
    EXPECT_EQ(SaveManager::Instance()->SuperHintCollectProgress(), 6);
    EXPECT_TRUE(GamePlayManager::CanMergeWords().empty());
}

// ---- Stars ----

TEST_F(GamePlayFormBoosterTest, TheStarsHideTheBannerStarsFirstAndEndAfterAboutFourSeconds) {
    Draw = true;
    ASSERT_TRUE(StartToLevel());
    // Keeps the task and checks before any frame is stepped: the banner stars must already be
    // transparent and the six flying stars in place at full size, or both sets would be seen at
    // once.
    engine::Task<void> stars = Form()->PlaySettlementEffect();
    for (const auto& banner : Form()->WordGroupItems()) {
        const auto view = std::static_pointer_cast<WordGroupItemView>(banner);
        ASSERT_TRUE(view->star);
        EXPECT_FLOAT_EQ(view->star->color().a, 0.0f);
    }
    for (int k = 0; k < 6; ++k) {
        const Ref<engine::Transform> star = Node(("Effect/Mask/Star" + std::to_string(k)).c_str());
        ASSERT_TRUE(star);
        EXPECT_FLOAT_EQ(star->localScale().x, 1.0f) << k;
    }
    float elapsed = 0.0f;
    bool shot = false;
    // Time is counted in stepped frames, not by the clock, so the result does not depend on the
    // machine. The 6 s limit ends the loop if the effect never completes, and the range of 3.72 to
    // 3.92 s below then fails.
    while (!stars.IsCompleted() && elapsed < 6.0f) {
        Step();
        elapsed += level_screen_test::Frame;
        if (!shot && elapsed >= 0.8f) {
            SaveShot("stars.png");
            shot = true;
        }
    }
    EXPECT_NEAR(elapsed, 3.82f, 0.1f);
    const Ref<engine::Transform> vfx = Node("Effect/StarSettlement");
    const Ref<engine::SkeletonAnimation> animation = vfx->GetComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(animation);
    ASSERT_TRUE(animation->AnimationState()->GetCurrent(0));
    // The settlement animation is still the current one on track 0 when the task ends; it takes
    // the reset below to bring back the idle one and clear the mask.
    EXPECT_EQ(animation->AnimationState()->GetCurrent(0)->animationName(), "Show_A1");

    Form()->ResetSettlementEffect();
    EXPECT_EQ(animation->AnimationState()->GetCurrent(0)->animationName(), "Idle");
    EXPECT_FLOAT_EQ(Node("Effect/Mask")->GetComponent<engine::Image>()->color().a, 0.0f);
}

} // namespace
