// The level screen's hint buttons, chips and caption, tile colouring, middle-word tip, finger guide and home action
// on the booted game.
#include "engine/appfw/SettingComponent.h"
#include "engine/scene/Screen.h"
#include "framework/core/VexaNotification.h"
#include "game/garden/GardenManager.h"
#include "game/home/HomeForm.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/shop/ShopManager.h"
#include "game/state/SaveManager.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"
#include "tests/game/puzzle/WholeWordChecks.h"

#include <array>
#include <optional>
#include <set>
#include <tuple>

namespace {

using engine::Ref;
using level_screen_test::LevelScreenTest;

// Reads the colour stored in the word data and needs that data to be present. The exact comparison
// counts a tile as white when all four channels are 1.
bool IsWhite(const WordItemPtr& tile) {
    const engine::Color c = tile->wordData->BgColor;
    return c.r == 1.0f && c.g == 1.0f && c.b == 1.0f && c.a == 1.0f;
}

class GamePlayFormControlsTest : public LevelScreenTest {
protected:
    // Records the ids of forms the screen asks for in place of opening them. The hook captures
    // this fixture, so the destructor has to clear it before the fixture is gone.
    GamePlayFormControlsTest() {
        LevelFlowHooks::OpenUIForm = [this](int id) { opened.push_back(id); };
    }
    ~GamePlayFormControlsTest() override {
        // Puts back the UI hooks that StartToLevelTold replaced, because its dialog hook also
        // captures this fixture. A test that never called it has nothing saved and leaves the
        // hooks alone.
        if (m_UIHooks)
            VexaGameEntryBase::SetUIHooks(*m_UIHooks);
        LevelFlowHooks::OpenUIForm = nullptr;
    }

    // Gives -1 when the node or its text is missing. No real alpha has that value, so a wrong path
    // fails a check for 0 as well as a check for 1.
    static float Alpha(const char* path) {
        const Ref<engine::Transform> node = Node(path);
        const Ref<engine::Text> text = node ? node->GetComponent<engine::Text>() : Ref<engine::Text>();
        return text ? text->color().a : -1.0f;
    }
    static std::string TextAt(const char* path) {
        const Ref<engine::Transform> node = Node(path);
        const Ref<engine::Text> text = node ? node->GetComponent<engine::Text>() : Ref<engine::Text>();
        // A missing text comes back as a message naming the path, which makes the failed
        // comparison say which node was not found.
        return text ? text->text() : std::string("<no text at ") + path + ">";
    }
    // Finds the groups with exactly four unmerged tiles on the board, by counting tiles per parent
    // key. A group with three tiles showing is left out, and so are tiles without word data or a
    // parent key.
    static std::set<std::string> ParentsWithFourTiles() {
        std::map<std::string, int> counts;
        for (const auto& tile : Form()->WordItems()) {
            if (tile->wordData && tile->wordData->ParentKey && !tile->HaveMerged)
                ++counts[*tile->wordData->ParentKey];
        }
        std::set<std::string> parents;
        for (const auto& [parent, count] : counts) {
            if (count == 4)
                parents.insert(parent);
        }
        return parents;
    }
    // The one count goes to both the group hints and the word hints, so a test of either button
    // can use the same wallet.
    static void SetWallet(int groupCount, std::int64_t gold) {
        const auto& save = SaveManager::Instance();
        save->SetGroupPropCount(groupCount);
        save->SetWordPropCount(groupCount);
        save->SetGold(gold);
    }

    // Starts the level, then keeps what the message dialog is asked to say in told (the boot binds the UI hooks).
    bool StartToLevelTold() {
        if (!StartToLevel())
            return false;
        // The bound hooks are saved first, then a copy with the dialog replaced is installed. The
        // other hooks keep working as the boot set them.
        m_UIHooks = VexaGameEntryBase::GetUIHooks();
        VexaGameEntryBase::UIHooks hooks = *m_UIHooks;
        hooks.OpenMessageDialog = [this](const std::string& message) { told.push_back(message); };
        VexaGameEntryBase::SetUIHooks(hooks);
        return true;
    }

    bool Opened(UIFormId id) const {
        return std::find(opened.begin(), opened.end(), static_cast<int>(id)) != opened.end();
    }

    // Forms the screen opened by id, and what the message dialog was asked to say.
    std::vector<int> opened;
    std::vector<std::string> told;

private:
    // Empty until StartToLevelTold has run; the destructor takes that as the sign that there is
    // nothing to restore.
    std::optional<VexaGameEntryBase::UIHooks> m_UIHooks;
};

// ---- Group hint ----

struct GroupHintCase {
    const char* name;
    bool enoughGold;
    // Every group on the board is already hinted: nothing can be revealed.
    bool nothingToReveal;
    // Expected hint count after the click. It is 0 even for the paid case, because the hint bought
    // is used up by the same click.
    int countAfter;
    bool paid;
    // What the player is told instead, in English; empty when the hint is given.
    std::string told;
};

class GroupHintTest : public GamePlayFormControlsTest, public ::testing::WithParamInterface<GroupHintCase> {};

TEST_P(GroupHintTest, WithNoHintLeftTheButtonBuysOneOrSaysWhyNot) {
    const GroupHintCase& c = GetParam();
    ASSERT_TRUE(StartToLevelTold());
    // The wallet is built around the configured price: price + 7 leaves 7 after a purchase, and
    // price - 1 is the largest amount that is still too little.
    const int price = ShopManager::Instance()->GroupPropCost();
    ASSERT_GT(price, 0);
    const std::int64_t gold = c.enoughGold ? price + 7 : price - 1;
    SetWallet(0, gold);
    // Puts every group with four tiles on the board into the hinted list, so a hint has no new
    // group to reveal although the gold would cover it.
    if (c.nothingToReveal) {
        for (const auto& parent : ParentsWithFourTiles())
            GamePlayManager::CanMergeGroups().push_back(parent);
    }
    // Taken after the list was filled, so that a growth seen later can come from the click alone.
    const std::size_t hintedBefore = GamePlayManager::CanMergeGroups().size();

    Form()->OnGroupPropClick();
    RunFor(0.1f);

    EXPECT_EQ(SaveManager::Instance()->GroupPropCount(), c.countAfter);
    EXPECT_EQ(SaveManager::Instance()->Gold(), c.paid ? gold - price : gold);
    // The build has no free-coin form yet, so the player is told instead.
    EXPECT_FALSE(Opened(UIFormId::FreeCoinForm));
    EXPECT_EQ(told, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
    // A group is revealed exactly when the player paid: no gold goes without a hint and no hint
    // comes without payment.
    const bool revealed = GamePlayManager::CanMergeGroups().size() > hintedBefore;
    EXPECT_EQ(revealed, c.paid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupHintTest,
    ::testing::Values(GroupHintCase{"GoldBelowPriceSaysSo", false, false, 0, false, "Not enough gold for a hint."},
                      GroupHintCase{"EnoughGoldBuysOneAndSpendsIt", true, false, 0, true, ""},
                      GroupHintCase{"NothingToRevealBuysNothing", true, true, 0, false,
                                    "There's nothing to hint right now."}),
    [](const ::testing::TestParamInfo<GroupHintCase>& info) { return std::string(info.param.name); });

// Unlike the other buttons, the group hint does not wait for the tap gate a merge closes.
TEST_F(GamePlayFormControlsTest, TheGroupHintDoesNotWaitWhileARowMerges) {
    ASSERT_TRUE(StartToLevel());
    SetWallet(3, 0);
    // As during a merge: the board takes input, the buttons do not.
    TouchManager::SetCanTapBtn(false);
    Form()->OnGroupPropClick();
    // One of the three hints is spent at once, with no frame stepped, although the button gate is
    // closed.
    EXPECT_EQ(SaveManager::Instance()->GroupPropCount(), 2);
    EXPECT_FALSE(GamePlayManager::CanMergeGroups().empty());
    ASSERT_TRUE(SaveManager::Instance()->LevelData());
    // The new hint must already be in the saved level too, so that resuming it would bring the
    // same hinted groups back.
    EXPECT_EQ(SaveManager::Instance()->LevelData()->CanMergeGroups, GamePlayManager::CanMergeGroups());
}

// ---- Badges ----

struct BadgeCase {
    // A wallet and the marks expected on both hint buttons: the buy mark, the hint count, or
    // neither of them.
    const char* name;
    int count;
    bool enoughGold;
    bool addShown;
    bool countShown;
};

class HintBadgeTest : public GamePlayFormControlsTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(HintBadgeTest, TheBuyMarkShowsOnlyWithNoHintAndTooLittleGold) {
    const BadgeCase& c = GetParam();
    ASSERT_TRUE(StartToLevel());
    const auto& shop = ShopManager::Instance();
    // One amount of gold has to suit both buttons. With prices of, say, 100 and 150, enough is
    // 150, which covers both, and too little is 99, which covers neither.
    const int price = std::max(shop->GroupPropCost(), shop->WordPropCost());
    SetWallet(c.count, c.enoughGold ? price : std::min(shop->GroupPropCost(), shop->WordPropCost()) - 1);
    Form()->UpdateGroupPropBtnVisual();
    Form()->UpdateWordPropBtnVisual();
    // The loop prefix is joined with each child's name, so both buttons go through the same checks
    // and the trace tells which of them failed.
    for (const std::string button : {"Bottom/Props/GroupPropBtn/Point/", "Bottom/Props/WordPropBtn/Point/"}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(IsShown((button + "Add").c_str()), c.addShown);
        EXPECT_EQ(IsShown((button + "NumPoint").c_str()), c.countShown);
        if (c.countShown) {
            EXPECT_EQ(TextAt((button + "NumPoint/Num").c_str()), std::to_string(c.count));
        }
    }
}

// With no hint left and enough gold neither mark shows, since a click can buy the hint directly.
// Any hint in stock brings up the count, whatever the gold.
INSTANTIATE_TEST_SUITE_P(Cases, HintBadgeTest,
                         ::testing::Values(BadgeCase{"NoHintTooLittleGold", 0, false, true, false},
                                           BadgeCase{"NoHintEnoughGold", 0, true, false, false},
                                           BadgeCase{"HintsLeftTooLittleGold", 2, false, false, true},
                                           BadgeCase{"HintsLeftEnoughGold", 12, true, false, true}),
                         [](const ::testing::TestParamInfo<BadgeCase>& info) { return std::string(info.param.name); });

// ---- Word hint and tile colouring ----

TEST_F(GamePlayFormControlsTest, AWordHintColoursItsWhiteTilesAndARepeatDoesNotWait) {
    Draw = true;
    ASSERT_TRUE(StartToLevel());
    SetWallet(1, 0);
    const Ref<engine::Button> reset = Node("Top/LevelResetBtn")->GetComponent<engine::Button>();
    const Ref<engine::Button> word = Node("Bottom/Props/WordPropBtn")->GetComponent<engine::Button>();

    Form()->OnWordPropClick();
    // The buttons wait for the colouring: four bounces of 0.25 s.
    EXPECT_FALSE(reset->interactable());
    EXPECT_FALSE(word->interactable());
    RunFor(0.4f);
    SaveShot("word-hint-colouring.png");
    // Four bounces of 0.25 s take about one second, so the 3 s limit leaves room and still catches
    // a flight that never ends.
    ASSERT_TRUE(RunUntil([] { return Form()->RunningFlights() == 0; }, 3.0f));
    EXPECT_TRUE(reset->interactable());
    EXPECT_TRUE(word->interactable());
    EXPECT_EQ(SaveManager::Instance()->WordPropCount(), 0);

    const std::vector<std::string> hinted = GamePlayManager::CanMergeWords();
    // The buttons opening again is not enough: the hint must have picked four words, and the loop
    // below checks that those tiles took their tag's colour while the rest of the board stayed
    // white.
    ASSERT_EQ(hinted.size(), 4u);
    for (const auto& tile : Form()->WordItems()) {
        const bool isHinted = std::find(hinted.begin(), hinted.end(), tile->wordData->Key) != hinted.end();
        SCOPED_TRACE(tile->wordData->Key);
        if (isHinted) {
            const engine::Color colour = GamePlayManager::GetColorByTag(tile->wordData->ColorTag);
            EXPECT_EQ(tile->wordData->BgColor, colour);
        } else {
            EXPECT_TRUE(IsWhite(tile));
        }
    }
    ASSERT_TRUE(SaveManager::Instance()->LevelData());
    EXPECT_EQ(SaveManager::Instance()->LevelData()->CanMergeWords, hinted);
    RunFor(0.3f);
    SaveShot("word-hint-board.png");

    // Every hinted tile is coloured already: no bounce to wait for.
    engine::Task<void> again = Form()->UpdateWordTips();
    // Read before any frame is stepped: with nothing to colour, the task has to finish within the
    // call itself and register no flight that would hold the buttons.
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(Form()->RunningFlights(), 0);
}

TEST_F(GamePlayFormControlsTest, AWordHintSpendsNothingWhenItRevealsNothingOrCannotBePaid) {
    ASSERT_TRUE(StartToLevelTold());
    // Neither a hint nor gold: the click must end at the message and leave the hint list empty.
    SetWallet(0, 0);
    Form()->OnWordPropClick();
    EXPECT_EQ(told, std::vector<std::string>{"Not enough gold for a hint."});
    EXPECT_TRUE(GamePlayManager::CanMergeWords().empty());

    told.clear();
    // Now the gold covers the price with 5 to spare, so the refusal has to come from the board,
    // where every tile is marked as merged. The full sum must still be there afterwards, which
    // shows that nothing was bought and then lost.
    SetWallet(0, ShopManager::Instance()->WordPropCost() + 5);
    for (const auto& tile : Form()->WordItems())
        tile->HaveMerged = true;
    Form()->OnWordPropClick();
    RunFor(0.1f);
    EXPECT_EQ(told, std::vector<std::string>{"There's nothing to hint right now."});
    EXPECT_EQ(SaveManager::Instance()->WordPropCount(), 0);
    EXPECT_EQ(SaveManager::Instance()->Gold(), ShopManager::Instance()->WordPropCost() + 5) << "nothing bought";
    EXPECT_TRUE(GamePlayManager::CanMergeWords().empty());
}

// ---- Caption ----

TEST_F(GamePlayFormControlsTest, TheCaptionReturnsASecondAfterTheLastHintedGroupGoesUnlessAnotherIsHinted) {
    Draw = true;
    ASSERT_TRUE(StartToLevel());
    GamePlayManager::mergeHintEffectiveQuantity() = 1;
    SetWallet(2, 0);
    EXPECT_FLOAT_EQ(Alpha("Tips/Description"), 1.0f);

    Form()->OnGroupPropClick();
    ASSERT_EQ(GamePlayManager::CanMergeGroups().size(), 1u);
    // Copied by value, since the list it comes from is cleared before the key is used again.
    const std::string first = GamePlayManager::CanMergeGroups().front();
    RunFor(0.6f);
    SaveShot("group-hint-chip.png");
    EXPECT_FLOAT_EQ(Alpha("Tips/Description"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("Tips/Title"), 1.0f);

    // The hinted group merges: its chip goes, the caption waits a second.
    GamePlayManager::CanMergeGroups().clear();
    Form()->HideTips(first, true).Forget();
    // 0.9 s is still within the second of waiting, so the title holds. The next 0.7 s brings the
    // total to 1.6 s, past the wait and the fade back to the description.
    RunFor(0.9f);
    EXPECT_FLOAT_EQ(Alpha("Tips/Title"), 1.0f);
    RunFor(0.7f);
    EXPECT_FLOAT_EQ(Alpha("Tips/Description"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("Tips/Title"), 0.0f);

    // Hinted again, and within the second another group is hinted: the title stays.
    Form()->OnGroupPropClick();
    ASSERT_EQ(GamePlayManager::CanMergeGroups().size(), 1u);
    const std::string second = GamePlayManager::CanMergeGroups().front();
    RunFor(0.6f);
    GamePlayManager::CanMergeGroups().clear();
    Form()->HideTips(second, true).Forget();
    RunFor(0.5f);
    // Halfway through the wait the key goes back into the hinted list and its chip is shown again.
    // The total then reaches 0.5 + 1.5 = 2 s, so a pending return of the caption that ignored the
    // new hint would have happened by now.
    GamePlayManager::CanMergeGroups().push_back(second);
    Form()->ShowTips(second, 0);
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(Alpha("Tips/Title"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("Tips/Description"), 0.0f);
}

// ---- Middle-word tip ----

TEST_F(GamePlayFormControlsTest, TheMiddleWordTipCasesItsWordByTheCapitalsSetting) {
    ASSERT_TRUE(StartToLevel());
    struct Case {
        const char* word;
        bool allCap;
        const char* shown;
    };
    // With the setting off, the whole text is lowered and its first letter raised, once for the
    // text and not for each word: "aPPLE pie" becomes "Apple pie". With it on, the word passes
    // through unchanged, even in lower case.
    for (const Case& c :
         {Case{"APPLE", false, "Apple"}, Case{"apple", false, "Apple"}, Case{"aPPLE pie", false, "Apple pie"},
          Case{"apple", true, "apple"}, Case{"APPLE", true, "APPLE"}}) {
        SCOPED_TRACE(c.word);
        GamePlayManager::IsWordAllCap() = c.allCap;
        Form()->SetMiddleTipsTxt(c.word);
        EXPECT_EQ(TextAt("MiddleTips/Tips/Text"), c.shown);
    }
}

// ---- Finger guide ----

struct TriggerCase {
    const char* name;
    const char* levelType;
    const char* trigger;
};

// Needs no level screen, because the trigger is a static function of the level type; the cases
// therefore run without booting the game.
class FingerGuideTriggerTest : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(FingerGuideTriggerTest, TheLevelVariantPicksTheGuide) {
    EXPECT_EQ(GamePlayForm::FingerGuideTrigger(GetParam().levelType), GetParam().trigger);
}

// "B" and "C" share guide B, and everything else falls back to A, the empty type included. The
// match respects case, so "b" also gives A.
INSTANTIATE_TEST_SUITE_P(Variants, FingerGuideTriggerTest,
                         ::testing::Values(TriggerCase{"A", "A", "A"}, TriggerCase{"B", "B", "B"},
                                           TriggerCase{"C", "C", "B"}, TriggerCase{"Other", "D", "A"},
                                           TriggerCase{"Lowercase", "b", "A"}, TriggerCase{"Empty", "", "A"}),
                         [](const ::testing::TestParamInfo<TriggerCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GamePlayFormControlsTest, TheFingerGuideShowsOnLevelOneUntilItEnds) {
    ASSERT_TRUE(StartToLevel());
    // The guide is expected for level 1, so the test stops here if the boot led to another level.
    ASSERT_EQ(LevelManager::CurLevel(), 1);
    EXPECT_TRUE(IsShown("Finger"));
    EXPECT_TRUE(IsShown("Line"));
    const Ref<engine::Animator> animator = Form()->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->enabled());

    Form()->HideFingerGuide();
    EXPECT_FALSE(IsShown("Finger"));
    EXPECT_FALSE(IsShown("Line"));
    EXPECT_FALSE(animator->enabled());
    // The default passed here is true, so reading false proves that the end of the guide was
    // really stored and not just missing.
    EXPECT_FALSE(GameEntry::Setting()->GetBool("FingerGuide", true));

    // The guide ended for good: a new deal of level 1 does not show it again.
    GamePlayManager::ResetLevel();
    ASSERT_TRUE(RunUntil(Playable, 3.0f));
    EXPECT_FALSE(IsShown("Finger"));
}

// ---- First-seed tip ----

TEST_F(GamePlayFormControlsTest, TheSeedTipPointsAtItsTileOnceAndTheMaskGoesWithIt) {
    ASSERT_TRUE(StartToLevel());
    const WordItemPtr tile = Form()->WordItems()[9];
    Form()->ShowSeedTips(tile);
    EXPECT_TRUE(IsShown("FirstSeedTipsMask"));
    // The first-time flag is spent as soon as the tip shows, not when it ends, so a tip cut short
    // still counts as shown.
    EXPECT_FALSE(GardenManager::Instance()->IsFirstShowSeed());
    // 250 layout units above the tile, in the space the tip is laid out in.
    const Ref<engine::Transform> space = Node("FirstSeedTips")->parent();
    // Both positions are converted into the space of the tip's parent before they are compared.
    // The offset of 250 is in layout units, and world positions would differ by the canvas scale.
    const engine::Vector3 above =
        space->InverseTransformPoint(std::static_pointer_cast<WordItemView>(tile)->rectTransform()->position());
    EXPECT_NEAR(space->InverseTransformPoint(Node("FirstSeedTips")->position()).y - above.y, 250.0f, 0.01f);
    // Fade in, hold and fade out; the mask goes at the end.
    RunFor(3.5f);
    EXPECT_TRUE(IsShown("FirstSeedTipsMask"));
    RunFor(0.2f);
    EXPECT_FALSE(IsShown("FirstSeedTipsMask"));

    // A tap on the mask ends the tip at once.
    Form()->ShowSeedTips(tile);
    // Long enough for the fade in to finish but far from the natural end, so the mask can only go
    // because of the call that follows.
    RunFor(0.5f);
    Form()->HideSeedTips();
    EXPECT_FALSE(IsShown("FirstSeedTipsMask"));
    // The mask leaves at once, while the bubble fades out and needs this time to reach zero.
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(Node("FirstSeedTips")->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
}

// The super-hint tip and the seed tip due at once (a player who reaches the garden after the super hint): the seed
// tip shows alone over its mask, and the super-hint tip comes after it, whether the seed tip ends by itself or by a
// tap.
TEST_F(GamePlayFormControlsTest, TheSuperHintTipWaitsForTheSeedTip) {
    ASSERT_TRUE(StartToLevel());
    const WordItemPtr tile = Form()->WordItems()[9];
    const auto superHintTips = [] { return Node("SuperHintTips")->GetComponent<engine::CanvasGroup>()->alpha(); };
    const auto seedTips = [] { return Node("FirstSeedTips")->GetComponent<engine::CanvasGroup>()->alpha(); };
    // The second pass starts from the state the first one left: both tips have faded to zero by
    // the end of the loop body.
    for (const bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "the tip tapped away" : "the tip ending by itself");
        Form()->ShowSuperHintTips();
        RunFor(0.5f);
        EXPECT_FLOAT_EQ(superHintTips(), 1.0f);
        // Raised while the other tip is fully visible. The seed tip has to push it away, not be
        // drawn over it.
        Form()->ShowSeedTips(tile);
        RunFor(0.5f);
        EXPECT_FLOAT_EQ(superHintTips(), 0.0f);
        EXPECT_FLOAT_EQ(seedTips(), 1.0f);
        if (tap)
            Form()->HideSeedTips();
        else
            RunFor(3.3f);
        EXPECT_FALSE(IsShown("FirstSeedTipsMask"));
        RunFor(0.5f);
        EXPECT_FLOAT_EQ(seedTips(), 0.0f);
        // The pushed-away tip comes back by itself; the test does not ask for it a second time.
        EXPECT_FLOAT_EQ(superHintTips(), 1.0f);
        // It holds its own time and goes.
        RunFor(3.5f);
        EXPECT_FLOAT_EQ(superHintTips(), 0.0f);
    }
}

// A rectangle's bottom-left and top-right corners on the screen.
std::pair<engine::Vector2, engine::Vector2> ScreenBox(const Ref<engine::RectTransform>& rect) {
    // GetWorldCorners fills the array from the bottom left round to the bottom right, so index 0
    // is the bottom left and index 2 the top right. The two describe the whole box as long as the
    // rectangle is not turned.
    std::array<engine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    return {engine::WorldToScreenPoint(nullptr, corners[0]), engine::WorldToScreenPoint(nullptr, corners[2])};
}

TEST_F(GamePlayFormControlsTest, TheSeedTipStaysOnScreenOverATileOfAnyColumnAndPointsAtIt) {
    ASSERT_TRUE(StartToLevel());
    const auto bubble = Node("FirstSeedTips").As<engine::RectTransform>();
    const auto arrow = Node("FirstSeedTips/Arrow").As<engine::RectTransform>();
    // Both casts are checked once here, because the loop below uses the two rectangles for every
    // tile.
    ASSERT_TRUE(bubble && arrow);
    const engine::Rect safe = engine::Screen::safeArea();
    std::set<int> columns;
    for (const WordItemPtr& tile : Form()->WordItems()) {
        const auto view = std::static_pointer_cast<WordItemView>(tile);
        const engine::Vector2 point = ScreenPointOf(tile);
        // Sorts the tile into one of four equal strips of the safe area. With a width of 540 from
        // x = 0 a strip is 135 wide, so a tile at x = 337 gives 337 / 135 = 2.49, column 2.
        columns.insert(static_cast<int>((point.x - safe.xMin()) / (safe.width / 4.0f)));
        SCOPED_TRACE(testing::Message() << "tile at " << point.x << ", " << point.y);
        // Called again for each tile while the previous tip is still up, so the placement has to
        // be worked out afresh each time and not kept from the tile before.
        Form()->ShowSeedTips(tile);
        // Brings the layout up to date now, since no frame is stepped between placing the tip and
        // reading its corners.
        engine::Canvas::ForceUpdateCanvases();
        const auto [min, max] = ScreenBox(bubble);
        EXPECT_GE(min.x, safe.xMin() - 0.5f);
        EXPECT_GE(min.y, safe.yMin() - 0.5f);
        EXPECT_LE(max.x, safe.xMax() + 0.5f);
        EXPECT_LE(max.y, safe.yMax() + 0.5f);
        // Above the tile, with its arrow over the tile's centre.
        EXPECT_GT(min.y, point.y);
        // The bubble may be shifted sideways to stay on the screen at an edge column, but the
        // arrow has to stay centred on the tile. Its top may reach at most 10 pixels into the
        // bubble.
        const auto [arrowMin, arrowMax] = ScreenBox(arrow);
        EXPECT_NEAR((arrowMin.x + arrowMax.x) * 0.5f, point.x, 0.5f);
        EXPECT_LE(arrowMax.y, min.y + 10.0f);
        // The mask dims the rest of the screen and leaves the tile bare.
        const Ref<GuideMask> mask = Node("FirstSeedTipsMask")->GetComponent<GuideMask>();
        ASSERT_TRUE(mask);
        // A single graphic draws the dimming, so no second one on the same object can cover the
        // hole or darken it twice.
        EXPECT_EQ(mask->gameObject()->GetComponents<engine::Graphic>().size(), 1u);
        EXPECT_EQ(mask->color(), engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
        // The hole is stored in the mask's local space. Its centre goes to world space and then to
        // the screen, where it can be compared with the tile's point.
        const engine::Vector3 hole = mask->rectTransform()->TransformPoint(
            engine::Vector3{mask->HoleLocal().center().x, mask->HoleLocal().center().y, 0.0f});
        const engine::Vector2 holeOnScreen = engine::WorldToScreenPoint(nullptr, hole);
        EXPECT_NEAR(holeOnScreen.x, point.x, 0.5f);
        EXPECT_NEAR(holeOnScreen.y, point.y, 0.5f);
        EXPECT_NEAR(mask->HoleLocal().width, view->rectTransform()->rect().width, 0.5f);
    }
    // Shows that the loop really met tiles in all four columns, the two edge columns included,
    // where keeping the bubble on the screen matters most.
    EXPECT_EQ(columns.size(), 4u);
}

// The tip as a player meets it: the first level with the garden open, in a language and a window of a size; the
// content keeps the program's portrait shape, letterboxed in a landscape window.
struct SeedTipWindow {
    // Window size in pixels. The content shape is set apart from it by the fixture.
    int Width;
    int Height;
};
// GoogleTest finds this by the argument's type and uses it in its messages, so a failing case
// reads 540x960 and not as raw bytes.
void PrintTo(const SeedTipWindow& window, std::ostream* out) {
    *out << window.Width << "x" << window.Height;
}

class SeedTipScreenTest : public LevelScreenTest,
                          public testing::WithParamInterface<std::tuple<const char*, SeedTipWindow>> {
protected:
    // GetParam is static and its value is set before the fixture is built, so it can already be
    // used here to size the window in the base constructor.
    SeedTipScreenTest() : LevelScreenTest(std::get<1>(GetParam()).Width, std::get<1>(GetParam()).Height) {
        target.SetContentShape(GameEntry::ReferenceWidth, GameEntry::ReferenceHeight);
    }
};

TEST_P(SeedTipScreenTest, TheTipOfTheFirstGardenLevelIsWholeOnScreenOverItsSeedTileAndKeepsItsWordsWhole) {
    const auto& [language, window] = GetParam();
    // Set before the game starts, so the screen's texts are built in this language from the
    // beginning.
    engine::appfw::Framework::Get<engine::appfw::SettingComponent>()->SetString("Setting.Language", language);
    ASSERT_TRUE(StartToLevel());
    // Ends the guide of level 1, which the first start brings up, so that it plays no part on the
    // level under test.
    Form()->HideFingerGuide();
    // The form has to be closed and opened again for the new level to be dealt. The level number
    // is changed between the two, with a short run for the close to take effect.
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
    RunFor(0.1f);
    SaveManager::Instance()->SetLevel(4);
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
    ASSERT_TRUE(RunUntil(Playable, 10.0f));
    ASSERT_TRUE(GardenManager::Instance()->CheckIsActive(-1));
    // The test does not call ShowSeedTips: the level itself must bring the tip up soon after it
    // becomes playable.
    ASSERT_TRUE(RunUntil([] { return IsShown("FirstSeedTipsMask"); }, 3.0f));
    // Past the fade in.
    RunFor(0.4f);

    WordItemPtr seed;
    for (const WordItemPtr& tile : Form()->WordItems()) {
        if (tile->wordData && tile->wordData->IsSeedWord)
            seed = tile;
    }
    // The tip needs a seed tile to point at; without one the casts below would have nothing to
    // work on.
    ASSERT_TRUE(seed);
    engine::Canvas::ForceUpdateCanvases();
    const engine::Rect safe = engine::Screen::safeArea();
    const auto [min, max] = ScreenBox(Node("FirstSeedTips").As<engine::RectTransform>());
    EXPECT_GE(min.x, safe.xMin() - 0.5f);
    EXPECT_GE(min.y, safe.yMin() - 0.5f);
    EXPECT_LE(max.x, safe.xMax() + 0.5f);
    EXPECT_LE(max.y, safe.yMax() + 0.5f);
    // The bubble and its arrow stay clear of the tile, the arrow over the tile's centre.
    const auto [tileMin, tileMax] = ScreenBox(std::static_pointer_cast<WordItemView>(seed)->rectTransform());
    const auto [arrowMin, arrowMax] = ScreenBox(Node("FirstSeedTips/Arrow").As<engine::RectTransform>());
    // Compared with the tile's top edge, not its centre, so the tip may not cover any part of the
    // tile.
    EXPECT_GT(min.y, tileMax.y);
    EXPECT_GT(arrowMin.y, tileMax.y);
    EXPECT_NEAR((arrowMin.x + arrowMax.x) * 0.5f, ScreenPointOf(seed).x, 0.5f);
    const Ref<engine::Transform> text = Node("FirstSeedTips/Text");
    ASSERT_TRUE(text);
    // A longer translation must still fit in the bubble, which the box checks above cannot tell,
    // as they look at the frame and not at the words.
    EXPECT_TRUE(level_screen_test::ShowsWhole(text->GetComponent<engine::Text>(), "seed tip"));
    // The extra draw and the picture are made on request through the environment; the checks do
    // not depend on them. The file name carries the language and size, so the cases do not
    // overwrite one another.
    if (std::getenv("VEXA_SHOT_DIR")) {
        target.DrawFrame();
        SaveShot((std::string("seed-tip-") + language + "-" + std::to_string(window.Width) + "x" +
                  std::to_string(window.Height) + ".png")
                     .c_str());
    }
}

// Three languages by three windows give nine cases. The landscape window, 1280x720, is the one in
// which the content is letterboxed.
INSTANTIATE_TEST_SUITE_P(LanguagesAndWindows, SeedTipScreenTest,
                         testing::Combine(testing::Values("English", "German", "Japanese"),
                                          testing::Values(SeedTipWindow{540, 960}, SeedTipWindow{1080, 1920},
                                                          SeedTipWindow{1280, 720})),
                         [](const testing::TestParamInfo<SeedTipScreenTest::ParamType>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // parts are joined into names such as English_540x960.
                             const SeedTipWindow& window = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param)) + "_" + std::to_string(window.Width) + "x" +
                                    std::to_string(window.Height);
                         });

// ---- Home ----

TEST_F(GamePlayFormControlsTest, TheHomeActionWaitsForMergesAndCompletion) {
    ASSERT_TRUE(StartToLevel());
    const Ref<GamePlayForm> form = Form();
    // Removes any saved level first, so that saved data found after the action could come from
    // nowhere but the action.
    SaveManager::Instance()->ClearLevelData();
    struct Gate {
        const char* name;
        bool board;
        bool buttons;
        bool completed;
    };
    // Each gate has a single reason to refuse: the buttons closed, the board closed, or the level
    // completed with both open. If one of the three conditions were dropped from the action, its
    // own case would fail.
    for (const Gate& gate : {Gate{"merging", true, false, false}, Gate{"input off", false, true, false},
                             Gate{"completed", true, true, true}}) {
        SCOPED_TRACE(gate.name);
        TouchManager::SetCanBeInteracted(gate.board);
        TouchManager::SetCanTapBtn(gate.buttons);
        LevelManager::SetHaveCompleted(gate.completed);
        VexaNotification::PushNow(nullptr, 7000, std::string("BackHome"), {});
        RunFor(0.1f);
        // The very same form must still be up; a screen closed and opened again would be a
        // different object.
        EXPECT_EQ(Form(), form);
        EXPECT_FALSE(SaveManager::Instance()->LevelData());
    }
}

TEST_F(GamePlayFormControlsTest, TheHomeActionSavesTheLevelAndLeavesThePlayerOnAWorkingScreen) {
    ASSERT_TRUE(StartToLevel());
    // One finished group makes the state differ from a fresh deal, so a resume that merely dealt
    // the level anew would show in the merge count.
    ASSERT_TRUE(PlayOneGroup());
    ASSERT_TRUE(RunUntil(Playable, 10.0f));
    // The keys are copied in slot order now, because the form and its tiles are gone by the time
    // they are compared.
    std::vector<std::string> board;
    for (const auto& tile : Form()->WordItems())
        board.push_back(tile->wordData->Key);

    // The forms open for real.
    LevelFlowHooks::OpenUIForm = nullptr;
    VexaNotification::PushNow(nullptr, 7000, std::string("BackHome"), {});
    // Checked before any frame is stepped: the level must be saved within the action, before the
    // screen that holds the board goes away.
    ASSERT_TRUE(SaveManager::Instance()->LevelData());
    EXPECT_EQ(SaveManager::Instance()->LevelData()->CurMergeNum, 1);
    // The home screen opens in its place; its start button resumes the saved level.
    ASSERT_TRUE(RunUntil([] { return UIExtension::HasUIForm(GameEntry::UI(), UIFormId::HomeForm); }, 5.0f));
    RunFor(0.2f);
    EXPECT_FALSE(Form());
    const auto home = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::HomeForm).As<HomeForm>();
    ASSERT_TRUE(home);
    // Goes through the real start button, so the way back into the level is the player's own.
    ClickOn(home->startBtn);
    ASSERT_TRUE(RunUntil(Playable, 5.0f));
    EXPECT_EQ(LevelManager::CurMergeNum(), 1);
    std::vector<std::string> after;
    for (const auto& tile : Form()->WordItems())
        after.push_back(tile->wordData->Key);
    // The same words in the same slots, so the board was restored and not shuffled or dealt again.
    EXPECT_EQ(after, board);
}

} // namespace
