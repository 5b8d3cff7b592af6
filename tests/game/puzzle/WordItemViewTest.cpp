/*
 * Drives the real tile, ghost, banner and chip views through pointer events and simulated frames,
 * on a board built from the layout files. The fixture registers a StandInForm with
 * GamePlayManager; the game code then calls the form back for ghosts, tips and banners, and the
 * form records what it was asked. A typical test deals words, presses and moves through the event
 * system, runs some frames and compares keys, alpha values, ghosts in use and sounds. Keys change
 * at the drop while the tiles stay hidden until their ghosts land, so many tests look both during
 * the flight and after it.
 */
#include "PuzzleTestSupport.h"

#include "engine/appfw/Template.h"
#include "engine/appfw/TemplateReader.h"
#include "engine/base/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/puzzle/FakeWordItemView.h"
#include "game/puzzle/FinWordTipView.h"
#include "game/puzzle/WordGroupItemView.h"
#include "game/puzzle/WordItemView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

// Length of one simulated frame. Time advances only in these steps, so the checks of moments in
// time allow one or more frames of error.
constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<engine::appfw::Template> ReadLayout(const std::string& name) {
    std::ifstream file(engine::testing::World::SourceDir() / "tools" / "layouts" / (name + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    // The temporary string lives until the end of this statement, so the view of it is good only
    // for the call itself.
    return engine::appfw::TemplateReader::Read(std::string_view(text.str()), name + ".template");
}

// Makes a full-screen layer of 1080 x 1920. With the anchors and the pivot at zero its local
// origin is its lower left corner, which is what lets the form use one set of coordinates for
// everything.
Ref<engine::RectTransform> MakeLayer(const std::string& name, const Ref<GameObject>& parent) {
    Ref<GameObject> object = GameObject::Create(name, parent->transform());
    Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({1080, 1920});
    return rect;
}

// Hands Show on to the real banner and records the row, so that the order of the row checks can be seen.
class RecordingBanner final : public WordGroupItem {
public:
    RecordingBanner(std::shared_ptr<WordGroupItemView> view, int row, std::function<void(int)> onShow)
        : View(std::move(view)), m_Row(row), m_OnShow(std::move(onShow)) {}

    void Show(int colorTag, const std::string& titleKey, const std::array<std::string, 4>& wordKey,
              std::function<void()> completeCallback) override {
        // Reported before the real banner starts, so that the form counts the ghosts as they are
        // at the moment of the call.
        m_OnShow(m_Row);
        View->Show(colorTag, titleKey, wordKey, std::move(completeCallback));
        // Callers read GroupData from this wrapper and not from the view, so the view's data is
        // copied out after its Show has filled it. The copy is taken only here; a later change in
        // the view does not reach the wrapper.
        GroupData = View->GroupData;
    }

    std::shared_ptr<WordGroupItemView> View;

private:
    int m_Row;
    std::function<void(int)> m_OnShow;
};

// The level screen's board as far as the tiles see it: 24 tiles of the WordItem layout under "Grid", a banner of the
// WordGroupItem layout over every row, and ghosts of the FakeWordItem layout from a pool on two layers. Screen
// points, world points and the layers' local points coincide.
class StandInForm final : public IGamePlayForm {
public:
    static constexpr float kLeft = 135.0f;
    static constexpr float kTop = 1700.0f;
    static constexpr float kColumn = 270.0f;
    static constexpr float kRow = 200.0f;

    // Tiles are numbered row by row from the top left, four to a row. Tile 6 is column 2 of row 1:
    // x = 135 + 2 * 270 = 675, y = 1700 - 200 = 1500.
    static Vector2 Centre(int id) { return {kLeft + kColumn * (id % 4), kTop - kRow * (id / 4)}; }

    // Builds the whole board at once. The component types must be registered before this runs,
    // since it instantiates the layouts and asks for their views.
    StandInForm() {
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        const Ref<engine::RectTransform> grid = MakeLayer("Grid", canvasObject);
        const Ref<engine::RectTransform> group = MakeLayer("Group", canvasObject);
        flightLayer = MakeLayer("Dynamic", canvasObject);
        dragLayer = MakeLayer("DynamicDrag", canvasObject);

        tileLayout = ReadLayout("WordItem");
        bannerLayout = ReadLayout("WordGroupItem");
        fakeLayout = ReadLayout("FakeWordItem");
        for (int id = 0; id < GamePlayManager::wordCount; ++id) {
            const Ref<GameObject> object = tileLayout->Instantiate(grid);
            object->SetName("Tile" + std::to_string(id));
            object->transform()->SetPosition({Centre(id).x, Centre(id).y, 0});
            auto tile = WordItemView::Of(object);
            tile->OnInit(id);
            // The same tile goes into both lists at the same index, its id: views gives the tests
            // the concrete type, tiles serves the interface.
            views.push_back(tile);
            tiles.push_back(tile);
        }
        for (int row = 0; row < GamePlayManager::rowCount; ++row) {
            const Ref<GameObject> object = bannerLayout->Instantiate(group);
            object->SetName("Banner" + std::to_string(row));
            // x 540 is the middle of the row, halfway between the outer columns at 135 and 945.
            object->transform()->SetPosition({540, kTop - kRow * row, 0});
            // The callback writes to this form's own lists, so shows and ghostsAtShow grow in
            // step: entry n of both belongs to the same Show.
            banners.push_back(std::make_shared<RecordingBanner>(WordGroupItemView::Of(object), row, [this](int shown) {
                shows.push_back(shown);
                ghostsAtShow.push_back(inUse.size());
            }));
        }
    }
    // Takes down the canvas with the layers, tiles and banners below it at once, without waiting
    // for another frame.
    ~StandInForm() override { engine::Object::DestroyImmediate(Ref<engine::Object>(canvasObject)); }

    const std::vector<WordItemPtr>& WordItems() const override { return tiles; }
    const std::vector<WordGroupItemPtr>& WordGroupItems() const override { return banners; }
    // Puts a fresh word into a slot. The lock and merge marks are cleared and the tile is switched
    // on first, as the slot may have belonged to a merged row. An id outside the board makes at()
    // throw.
    void SetWordData(int wordID, const WordDataPtr& data) override {
        const auto& tile = tiles.at(wordID);
        tile->IsInterlocked = false;
        tile->HaveMerged = false;
        tile->SetActive(true);
        tile->SetData(data);
    }
    // Unlike SetWordData, this resets no marks itself and hands the saved data on as it is.
    void SetWordDataWithLevelData(int wordID, const SaveWordData& data) override {
        tiles.at(wordID)->SetDataWithLevelData(data);
    }
    void UpdateProgress() override {}
    // Lists one entry per row from top to bottom, read from the wrappers, so a row shows up here
    // with what its last Show copied.
    std::vector<WordGroupData> GetGroupWordDatas() const override {
        std::vector<WordGroupData> result;
        for (const auto& banner : banners)
            result.push_back(banner->GroupData);
        return result;
    }
    void SetButtonActive(bool) override {}
    // Hands out a ghost on the layer for its use: drags on dragLayer, flights on flightLayer. A
    // pooled object is taken before a new one is made, and the ghost stays in inUse until
    // ReleaseFakeWordItem gets it back.
    FakeWordItemPtr CreateFakeWordItem(const WordItemPtr& tile, bool isDrag) override {
        Ref<GameObject> object;
        if (free.empty()) {
            object = fakeLayout->Instantiate(isDrag ? dragLayer : flightLayer);
        } else {
            object = free.back();
            free.pop_back();
            // A pooled ghost may have served on the other layer last, so it is moved to the one
            // asked for. It was switched off on its return and has to be switched on again.
            object->transform()->SetParent(isDrag ? dragLayer : flightLayer, true);
            object->SetActive(true);
        }
        auto fake = FakeWordItemView::Of(object);
        fake->Init(tile, true);
        inUse.push_back(fake);
        // Counts the ghosts handed out, reused ones included, so a test can see that a press led
        // to none at all.
        ++created;
        return fake;
    }
    FakeWordItemPtr CreateFakeWordItemOutsideTheScreen(const WordItemPtr& tile, Vector2 position) override {
        auto fake = CreateFakeWordItem(tile, false);
        // The position is set last because the ghost starts out on its tile.
        fake->SetPos(position);
        return fake;
    }
    // Takes a ghost back into the pool. It is looked up by pointer, so the caller must return the
    // very object it was given.
    void ReleaseFakeWordItem(const FakeWordItemPtr& fake) override {
        const auto found = std::find(inUse.begin(), inUse.end(), fake);
        // ASSERT_NE leaves the function when it fails, so a ghost returned a second time is not
        // put into the pool twice.
        ASSERT_NE(found, inUse.end()) << "a ghost was given back twice";
        const auto view = std::dynamic_pointer_cast<FakeWordItemView>(fake);
        view->gameObject()->SetActive(false);
        free.push_back(view->gameObject());
        inUse.erase(found);
    }
    // Above the screen's top edge at 1920, and so above the first row at 1700.
    float TopCreatePosY() const override { return 2100.0f; }
    // The co_return makes this a coroutine, so that it yields a finished task with nothing to wait
    // for.
    engine::Task<void> PlaySettlementEffect() override { co_return; }
    void ResetLevel() override {}
    void HideFingerGuide() override {}
    // Goes through the drag layer's transform, although the result equals the input as long as
    // that layer sits at the origin.
    Vector2 ScreenToUIPos(Vector2 screenPoint) const override {
        const engine::Vector3 local = dragLayer->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
        return {local.x, local.y};
    }
    // Counts each call, also one that repeats the current state, so a tip shown twice in one press
    // is noticed.
    void SetTipsVisual(bool show) override {
        tipShown = show;
        ++tipChanges;
    }
    void SetMiddleTipsTxt(const std::string& txt) override { tipText = txt; }
    void SetMiddleTipsWordItem(const WordItemPtr& item) override { tipItem = item; }

    Ref<GameObject> canvasObject;
    Ref<engine::RectTransform> flightLayer;
    Ref<engine::RectTransform> dragLayer;
    std::shared_ptr<engine::appfw::Template> tileLayout;
    std::shared_ptr<engine::appfw::Template> bannerLayout;
    std::shared_ptr<engine::appfw::Template> fakeLayout;
    std::vector<std::shared_ptr<WordItemView>> views;
    std::vector<WordItemPtr> tiles;
    std::vector<WordGroupItemPtr> banners;
    std::vector<int> shows;
    // Ghosts out of the pool at each banner's show.
    std::vector<std::size_t> ghostsAtShow;
    std::vector<Ref<GameObject>> free;
    std::vector<FakeWordItemPtr> inUse;
    int created = 0;
    bool tipShown = false;
    int tipChanges = 0;
    std::string tipText;
    WordItemPtr tipItem;
};

// Runs before the form is built, because the form's constructor already needs these components.
void RegisterViewTypes() {
    WordItemComponent::RegisterComponentType();
    FakeWordItemComponent::RegisterComponentType();
    WordGroupItemComponent::RegisterComponentType();
    FinWordTipComponent::RegisterComponentType();
}

// A hand-built level on the stand-in board, with a real event system and the DownWord sound recorded.
class WordItemViewTest : public PuzzleTest {
protected:
    // The order matters: the world comes from the base class, the view types precede the form, and
    // the form must be registered before words are dealt or tiles pressed.
    void SetUp() override {
        PuzzleTest::SetUp();
        RegisterViewTypes();
        events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        form = std::make_shared<StandInForm>();
        GamePlayManager::Register(form);
        // Keeps the moment of each sound and not just a count. It is the same unscaled clock as
        // dropTime, so the two can be subtracted.
        DownWordSoundOverride = [this] { sounds.push_back(engine::Time::UnscaledTime()); };
    }
    // Undoes SetUp from the inside out. The sound override goes first as it captures this fixture,
    // and the scene objects are given up before the base class ends the world.
    void TearDown() override {
        DownWordSoundOverride = nullptr;
        form.reset();
        engine::Object::DestroyImmediate(Ref<engine::Object>(events->gameObject()));
        PuzzleTest::TearDown();
    }

    const std::shared_ptr<WordItemView>& View(int id) const { return form->views.at(id); }
    std::string Key(int id) const { return View(id)->WordKey(); }
    // Runs the time as a series of frames, so updates and tweens take the same steps on every
    // machine.
    void Run(float seconds) { world.RunFor(seconds, kFrame); }

    // A middle word "MID" on tile 6, pressed for seconds.
    void PressMiddleWord(float seconds) {
        // MID is a middle word belonging to F. Only such a word shows a tip on a long press; the
        // test with a plain dealt word is the counterpart.
        Final("F");
        Middle("MID", "F");
        DealPlaced({{6, "MID"}});
        events->PointerDown(StandInForm::Centre(6));
        Run(seconds);
    }

    // Press on tile from, move in steps to the point, hold a few frames and release there.
    void Drag(int from, Vector2 to) {
        const Vector2 start = StandInForm::Centre(from);
        events->PointerDown(start);
        world.Step(kFrame);
        // Ten equal moves with a frame after each. From tile 5 to tile 6 that is 27 points a step,
        // so the first already starts the drag; with a total of 30 the steps are 3 points and the
        // drag starts at the seventh, at 21.
        for (int step = 1; step <= 10; ++step) {
            events->PointerMove(start + (to - start) * (static_cast<float>(step) / 10.0f));
            world.Step(kFrame);
        }
        events->PointerUp(to);
        // No frame passes between the release and this reading, so sound times are measured from
        // the drop itself.
        dropTime = engine::Time::UnscaledTime();
    }

    Ref<engine::EventSystem> events;
    std::shared_ptr<StandInForm> form;
    std::vector<float> sounds;
    float dropTime = 0.0f;
};

TEST_F(WordItemViewTest, TheLayoutsBindEveryViewField) {
    const auto& tile = View(0);
    // The fields have different types; turning each into a bool lets one list hold them all.
    for (const bool bound : {bool(tile->cg), bool(tile->wordText), bool(tile->bg), bool(tile->icon), bool(tile->tipTag),
                             bool(tile->seedRootTag), bool(tile->seedTag), bool(tile->seedCG),
                             bool(tile->superHintRootTag), bool(tile->superHintCG), bool(tile->floverTag),
                             bool(tile->flowerGoldTag), bool(tile->collectGoldTag), bool(tile->kettleTag)})
        EXPECT_TRUE(bound);
    // The form makes FakeWordItemView objects behind the interface pointer, so the cast gives
    // access to the view's fields.
    const auto ghost =
        std::dynamic_pointer_cast<FakeWordItemView>(GamePlayManager::CreateFakeWordItem(form->tiles[0], true));
    for (const bool bound :
         {bool(ghost->word), bool(ghost->bg), bool(ghost->icon), bool(ghost->tipTag), bool(ghost->superHintTag),
          bool(ghost->seedTag), bool(ghost->collectGoldTag), bool(ghost->kettleTag)})
        EXPECT_TRUE(bound);
    const auto banner = std::dynamic_pointer_cast<RecordingBanner>(form->banners[0])->View;
    for (const bool bound : {bool(banner->canvasGroup), bool(banner->titleTxt), bool(banner->star),
                             bool(banner->rectTrans), bool(banner->bg)})
        EXPECT_TRUE(bound);
    for (const auto& text : banner->wordTxts)
        EXPECT_TRUE(text);
    const auto chip = FinWordTipView::Of(ReadLayout("FinWordTip")->Instantiate(form->canvasObject->transform()));
    EXPECT_TRUE(chip->txt && chip->rectTrans && chip->bg);
    // Looks through the log as well, so a complaint about a path with nothing at it fails the test
    // even if it concerns a field not listed above.
    for (const auto& message : world.Logs().Messages())
        EXPECT_EQ(message.Text.find("nothing at"), std::string::npos) << message.Text;
}

// ---- Press, long press and the start of a drag

struct ThresholdCase {
    const char* Name;
    float Distance;
    bool Drags;
};

class WordItemDragThresholdTest : public WordItemViewTest, public ::testing::WithParamInterface<ThresholdCase> {};

// The limit is strict: a move of exactly 20 points is still a press and 21 is a drag. While
// dragged the tile is at alpha 0 and one ghost stands in for it; both cases end with the tile
// visible and no ghost left, since the release is still over the tile's own place.
TEST_P(WordItemDragThresholdTest, AMoveBeyondTwentyPixelsStartsTheDrag) {
    // With no placements given, the slots hold filler words named after their slot, such as x5 on
    // tile 5.
    DealPlaced({});
    const Vector2 start = StandInForm::Centre(5);
    events->PointerDown(start);
    world.Step(kFrame);
    events->PointerMove(start + Vector2{0, GetParam().Distance});
    Run(0.1f);
    EXPECT_EQ(View(5)->isDrag, GetParam().Drags);
    EXPECT_EQ(form->inUse.size(), GetParam().Drags ? 1u : 0u);
    EXPECT_EQ(View(5)->Alpha(), GetParam().Drags ? 0.0f : 1.0f);
    events->PointerUp(start + Vector2{0, GetParam().Distance});
    Run(0.5f);
    EXPECT_EQ(View(5)->Alpha(), 1.0f);
    EXPECT_TRUE(form->inUse.empty());
}

INSTANTIATE_TEST_SUITE_P(WordItem, WordItemDragThresholdTest,
                         ::testing::Values(ThresholdCase{"Exactly20", 20.0f, false},
                                           ThresholdCase{"Is21", 21.0f, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// 0.3 seconds is below the long-press time, which the next test places between 0.35 and 0.45. A
// press that ends before it leaves neither a tip nor a ghost, even on a word that has a tip.
TEST_F(WordItemViewTest, AShortPressDoesNothingAlsoOnAMiddleWord) {
    PressMiddleWord(0.3f);
    events->PointerUp(StandInForm::Centre(6));
    Run(0.5f);
    EXPECT_EQ(form->tipChanges, 0);
    EXPECT_EQ(form->created, 0);
    EXPECT_FALSE(View(6)->HaveDown());
    EXPECT_EQ(View(6)->Alpha(), 1.0f);
}

TEST_F(WordItemViewTest, ALongPressOnAMiddleWordShowsItsTipUntilTheRelease) {
    PressMiddleWord(0.35f);
    EXPECT_FALSE(form->tipShown);
    // Carries the press from 0.35 to 0.45 seconds, across the long-press time.
    Run(0.1f);
    EXPECT_TRUE(form->tipShown);
    EXPECT_EQ(form->tipText, "MID");
    EXPECT_EQ(form->tipItem, form->tiles[6]);
    Run(0.5f);
    EXPECT_EQ(form->tipChanges, 1) << "the tip is shown once per press";

    events->PointerUp(StandInForm::Centre(6));
    // Checked without a frame in between: the release itself hides the tip, not a later update.
    EXPECT_FALSE(form->tipShown);
    EXPECT_FALSE(View(6)->IsLongPressing());
    EXPECT_FALSE(View(6)->HaveDown());
    EXPECT_EQ(form->created, 0);
}

TEST_F(WordItemViewTest, AReleaseSeenOnlyByPollingEndsTheLongPress) {
    PressMiddleWord(0.45f);
    // Stops here if the tip never came up, since the checks below would then pass without proving
    // anything.
    ASSERT_TRUE(form->tipShown);
    // The event system goes away with the pointer: no pointer up reaches the tile, which sees the pointer gone.
    events->SetEnabled(false);
    // One frame lets the tile's own update notice that the pointer is gone.
    world.Step(kFrame);
    EXPECT_FALSE(form->tipShown);
    EXPECT_FALSE(View(6)->HaveDown());
    EXPECT_FALSE(View(6)->IsLongPressing());
}

TEST_F(WordItemViewTest, MovingOnFromALongPressHidesTheTipAndStartsADrag) {
    PressMiddleWord(0.45f);
    ASSERT_TRUE(form->tipShown);
    // 25 points is past the drag limit of 20, so the press turns from a long press into a drag.
    events->PointerMove(StandInForm::Centre(6) + Vector2{25, 0});
    world.Step(kFrame);
    EXPECT_FALSE(form->tipShown);
    EXPECT_TRUE(View(6)->isDrag);
    EXPECT_FALSE(View(6)->IsLongPressing());
    EXPECT_EQ(form->inUse.size(), 1u);
    events->PointerUp(StandInForm::Centre(6) + Vector2{25, 0});
    Run(0.5f);
    // One change for showing and one for hiding; the ghost's flight back adds none.
    EXPECT_EQ(form->tipChanges, 2);
}

TEST_F(WordItemViewTest, ALongPressOnABaseWordShowsNoTip) {
    DealPlaced({});
    events->PointerDown(StandInForm::Centre(6));
    // Far beyond the long-press time, so the missing tip is due to the word's kind and not to a
    // short press.
    Run(1.0f);
    events->PointerUp(StandInForm::Centre(6));
    EXPECT_EQ(form->tipChanges, 0);
}

TEST_F(WordItemViewTest, ALockedTileTakesNoPress) {
    DealPlaced({});
    form->tiles[5]->IsInterlocked = true;
    events->PointerDown(StandInForm::Centre(5));
    // 60 points would start a drag on a free tile. The lock has to stop it at the press, so no
    // ghost is ever asked for.
    events->PointerMove(StandInForm::Centre(5) + Vector2{0, 60});
    Run(0.2f);
    EXPECT_FALSE(View(5)->HaveDown());
    EXPECT_EQ(form->created, 0);
}

// ---- Refused drops

struct RefusedCase {
    const char* Name;
    // Where the drop lands, after the set-up.
    std::function<Vector2(StandInForm&)> Setup;
    // Whether the DownWord sound is expected. In the cases here it stays silent only when nothing
    // lies under the pointer.
    bool Sound;
};

class WordItemRefusedDropTest : public WordItemViewTest, public ::testing::WithParamInterface<RefusedCase> {};

// Each refused drop has the same course: the tile is still hidden 0.3 seconds after it, is back by
// 0.5, and the dragged tile, its left neighbour and tile 9 keep their words.
TEST_P(WordItemRefusedDropTest, TheGhostFliesBackAndTheTileShowsWhenItLands) {
    DealPlaced({});
    // Runs after the deal, because a case may lock, merge or cover tile 9, and before the drag, so
    // that this state is in place at the drop.
    const Vector2 drop = GetParam().Setup(*form);
    const std::vector<std::string> before = {Key(4), Key(5), Key(9)};
    Drag(5, drop);
    EXPECT_TRUE(sounds.empty()) << "no sound in the frame of the drop";
    EXPECT_EQ(View(5)->Alpha(), 0.0f);
    Run(0.3f);
    EXPECT_EQ(View(5)->Alpha(), 0.0f) << "the ghost is still in flight";
    Run(0.2f);
    EXPECT_EQ(View(5)->Alpha(), 1.0f);
    EXPECT_TRUE(form->inUse.empty());
    EXPECT_EQ((std::vector<std::string>{Key(4), Key(5), Key(9)}), before);
    if (GetParam().Sound) {
        ASSERT_EQ(sounds.size(), 1u);
        // The sound comes 0.1 seconds after the drop, within one and a half frames, or 0.025
        // seconds.
        EXPECT_NEAR(sounds[0] - dropTime, 0.1f, kFrame * 1.5f);
    } else {
        EXPECT_TRUE(sounds.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(WordItem, WordItemRefusedDropTest,
                         ::testing::Values(RefusedCase{"NothingUnderThePointer",
                                                       [](StandInForm&) {
                                                           // Far below the board: the last row's centre is at y
                                                           // = 1700 - 5 * 200 = 700.
                                                           return Vector2{540, 60};
                                                       },
                                                       false},
                                           RefusedCase{"ItsOwnPlace",
                                                       [](StandInForm&) {
                                                           // 30 points is enough to start a drag but still over
                                                           // tile 5, so the tile is dropped on itself.
                                                           return StandInForm::Centre(5) + Vector2{30, 0};
                                                       },
                                                       true},
                                           RefusedCase{"ALockedTile",
                                                       [](StandInForm& form) {
                                                           form.tiles[9]->IsInterlocked = true;
                                                           return StandInForm::Centre(9);
                                                       },
                                                       true},
                                           RefusedCase{"AMergedTile",
                                                       [](StandInForm& form) {
                                                           form.tiles[9]->HaveMerged = true;
                                                           return StandInForm::Centre(9);
                                                       },
                                                       true},
                                           RefusedCase{"ABanner",
                                                       [](StandInForm& form) {
                                                           // Tile 9 is in row 9 / 4 = 2, so banner 2 is the one
                                                           // that covers it.
                                                           form.banners[2]->Show(0, "T", {"a", "b", "c", "d"}, nullptr);
                                                           return StandInForm::Centre(9);
                                                       },
                                                       true}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct BrokenDragCase {
    const char* Name;
    // What ends the drag without a drop.
    std::function<void(engine::EventSystem&)> Break;
};

class WordItemBrokenDragTest : public WordItemViewTest, public ::testing::WithParamInterface<BrokenDragCase> {};

// A drag can end without a drop. The tile must then let go by itself within one frame, send its
// ghost home and swap nothing, although the pointer was over tile 9 at that moment.
TEST_P(WordItemBrokenDragTest, TheGhostFliesBackAndNothingIsSwapped) {
    DealPlaced({});
    const Vector2 start = StandInForm::Centre(5);
    events->PointerDown(start);
    events->PointerMove(StandInForm::Centre(9));
    Run(0.1f);
    ASSERT_TRUE(View(5)->isDrag);
    GetParam().Break(*events);
    world.Step(kFrame);
    EXPECT_FALSE(View(5)->isDrag);
    EXPECT_FALSE(View(5)->HaveDown());
    // With the event system still running, a late release over tile 9 is sent as well: it must not
    // count as a drop, as the drag is already over. A disabled event system gets none.
    if (events->isActiveAndEnabled())
        events->PointerUp(StandInForm::Centre(9));
    Run(0.5f);
    EXPECT_EQ(View(5)->Alpha(), 1.0f);
    EXPECT_TRUE(form->inUse.empty());
    EXPECT_EQ(Key(5), "x5");
    EXPECT_EQ(Key(9), "x9");
}

INSTANTIATE_TEST_SUITE_P(
    WordItem, WordItemBrokenDragTest,
    ::testing::Values(
        BrokenDragCase{"TheGateCloses", [](engine::EventSystem&) { TouchManager::SetCanBeInteracted(false); }},
        // No pointer up reaches the tile: it sees the pointer gone.
        BrokenDragCase{"ThePointerIsGone", [](engine::EventSystem& events) { events.SetEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WordItemViewTest, TheGhostFollowsThePointerInTheFlightLayer) {
    DealPlaced({});
    const Vector2 start = StandInForm::Centre(5);
    const Vector2 target = start + Vector2{-200, 300};
    events->PointerDown(start);
    events->PointerMove(target);
    // Gives the ghost time to reach the pointer, so the check asks where it settles and not how
    // fast it follows.
    Run(1.0f);
    ASSERT_EQ(form->inUse.size(), 1u);
    const auto ghost = std::dynamic_pointer_cast<FakeWordItemView>(form->inUse[0]);
    // A ghost made for a drag hangs on dragLayer; flightLayer holds the ghosts that are created
    // with isDrag false.
    EXPECT_EQ(ghost->gameObject()->transform()->parent(), Ref<engine::Transform>(form->dragLayer));
    const engine::Vector3 at = ghost->gameObject()->transform()->position();
    EXPECT_NEAR(at.x, target.x, 1.0f);
    EXPECT_NEAR(at.y, target.y, 1.0f);
    events->PointerUp(target);
}

// ---- Swaps

TEST_F(WordItemViewTest, ASwapInsideOneRowStartsNoRowCheck) {
    Final("G");
    Group("G", "G");
    // Row 0 already holds the whole group: only a row check would merge it.
    DealPlaced({{0, "Ga"}, {1, "Gb"}, {2, "Gc"}, {3, "Gd"}});
    Drag(2, StandInForm::Centre(3));
    // Read in the frame of the drop: the words change places at once and only the picture waits
    // for the ghosts.
    EXPECT_EQ(Key(2), "Gd");
    Run(0.3f);
    EXPECT_EQ(View(2)->Alpha(), 0.0f);
    EXPECT_EQ(View(3)->Alpha(), 0.0f);
    Run(0.2f);
    EXPECT_EQ(Key(2), "Gd");
    EXPECT_EQ(Key(3), "Gc");
    EXPECT_EQ(View(2)->Alpha(), 1.0f);
    EXPECT_EQ(View(3)->Alpha(), 1.0f);
    EXPECT_TRUE(form->inUse.empty());
    // Two ghosts land but the swap makes a single sound.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NEAR(sounds[0] - dropTime, 0.1f, kFrame * 1.5f);
    // Long enough for a merge to have shown its banner, so an empty list means that no row check
    // took place.
    Run(3.0f);
    EXPECT_TRUE(form->shows.empty());
    EXPECT_FALSE(form->tiles[0]->IsInterlocked);
}

TEST_F(WordItemViewTest, ACrossRowSwapChecksTheRowOfTheDraggedTileThenTheTargetsAfterBothLandings) {
    Final("G", 0);
    Final("H", 1);
    Group("G", "G");
    Group("H", "H");
    // Slot 3 holds Hd and slot 4 Gd: swapping them completes row 0 with G and row 1 with H.
    DealPlaced({{0, "Ga"}, {1, "Gb"}, {2, "Gc"}, {3, "Hd"}, {4, "Gd"}, {5, "Ha"}, {6, "Hb"}, {7, "Hc"}});
    // Tile 3 in row 0 is the dragged one and tile 4 in row 1 the target, which is why row 0 is
    // expected first in shows.
    Drag(3, StandInForm::Centre(4));
    // Both rows are checked at the drop and locked; their merges wait for the two landings.
    EXPECT_TRUE(form->tiles[0]->IsInterlocked);
    EXPECT_TRUE(form->tiles[4]->IsInterlocked);
    Run(0.35f);
    EXPECT_TRUE(form->shows.empty());
    // Both ghosts are still under way at 0.35 seconds; 0.2 seconds later both have landed and the
    // two banners start.
    EXPECT_EQ(form->inUse.size(), 2u);
    Run(0.2f);
    EXPECT_EQ(form->shows, (std::vector<int>{0, 1}));
    EXPECT_EQ(form->ghostsAtShow, (std::vector<std::size_t>{0, 0})) << "the merges start after both landings";
    Run(3.0f);
    // Read from the recording wrapper, which copied it from the real banner during Show.
    EXPECT_EQ(form->banners[0]->GroupData.Keys[0], "G");
    EXPECT_EQ(form->banners[1]->GroupData.Keys[0], "H");
    EXPECT_TRUE(form->tiles[3]->HaveMerged);
    EXPECT_TRUE(form->tiles[4]->HaveMerged);
    EXPECT_EQ(LevelManager::CurMergeNum(), 2);
}

TEST_F(WordItemViewTest, ASwapThatCompletesARowIsMergedByTheRules) {
    Final("G");
    Group("G", "G");
    // Leaves row 0 one word short: Gd lies on tile 7 in row 1, and filler x3 is in its place on
    // tile 3.
    DealGroupAcrossRows("G");
    Drag(7, StandInForm::Centre(3));
    Run(0.5f);
    EXPECT_EQ(Key(3), "Gd");
    EXPECT_EQ(Key(7), "x3");
    Run(3.0f);
    EXPECT_EQ(form->shows, (std::vector<int>{0}));
    const auto banner = std::dynamic_pointer_cast<RecordingBanner>(form->banners[0])->View;
    EXPECT_TRUE(banner->GroupData.IsActive);
    EXPECT_EQ(banner->titleTxt->text(), "G");
    EXPECT_TRUE(banner->canvasGroup->blocksRaycasts()) << "a shown banner refuses drops";
    for (int id = 0; id < 4; ++id)
        EXPECT_TRUE(form->tiles[id]->HaveMerged) << id;
    // Row 1 got x3 in exchange and is not complete, so its tile 7 must not stay locked.
    EXPECT_FALSE(form->tiles[7]->IsInterlocked);
}

// A second drag begins before the first swap has landed. The words must stay as that swap left
// them, and all three ghosts must find their way back to the pool; one returned twice would fail
// in ReleaseFakeWordItem.
TEST_F(WordItemViewTest, DraggingATileAgainWhileItsSwapFliesTakesItsGhostBack) {
    DealPlaced({});
    Drag(5, StandInForm::Centre(6));
    Run(0.1f);
    ASSERT_EQ(form->inUse.size(), 2u);
    // Tile 5 now shows x6; its ghost, still carrying x5, flies to tile 6.
    const Vector2 start = StandInForm::Centre(5);
    events->PointerDown(start);
    events->PointerMove(start + Vector2{0, -100});
    world.Step(kFrame);
    EXPECT_TRUE(View(5)->isDrag);
    EXPECT_EQ(form->inUse.size(), 3u) << "the partner's ghost stands in on it";
    // 100 points down is halfway between rows 1 and 2. The drop there is refused, so tile 5 keeps
    // the x6 it got from the first swap.
    events->PointerUp(start + Vector2{0, -100});
    Run(1.0f);
    EXPECT_TRUE(form->inUse.empty());
    EXPECT_EQ(Key(5), "x6");
    EXPECT_EQ(Key(6), "x5");
    EXPECT_EQ(View(5)->Alpha(), 1.0f);
    EXPECT_EQ(View(6)->Alpha(), 1.0f);
}

// ---- Texts and colours

TEST_F(WordItemViewTest, TheCasingSettingShowsAKeyAsStoredOrCapitalised) {
    AddWord("APPLE", "of-APPLE", WordType::Base);
    // Set before the deal, since the tile makes its text when it gets its word.
    GamePlayManager::IsWordAllCap() = false;
    DealPlaced({{0, "APPLE"}});
    EXPECT_EQ(View(0)->wordText->text(), "Apple");
    // Changes this one view and leaves the common setting alone.
    View(0)->SetAllCap(true);
    EXPECT_EQ(View(0)->wordText->text(), "APPLE");
    View(0)->SetAllCap(false);
    EXPECT_EQ(View(0)->wordText->text(), "Apple");

    GamePlayManager::IsWordAllCap() = true;
    // The tile does not follow the setting by itself; SyncData makes it read the setting again.
    View(0)->SyncData();
    EXPECT_EQ(View(0)->wordText->text(), "APPLE");
    const auto ghost =
        std::dynamic_pointer_cast<FakeWordItemView>(GamePlayManager::CreateFakeWordItem(form->tiles[0], false));
    EXPECT_EQ(ghost->word->text(), "APPLE");
}

TEST(WordViewRules, CasingAndTextColour) {
    // The accented letters must change case too, so a conversion of plain ASCII letters would not
    // pass.
    EXPECT_EQ(WordCaseApply("ÉCOLE", false), "École");
    EXPECT_EQ(WordCaseApply("ice cream", true), "ICE CREAM");
    EXPECT_EQ(WordCaseApply("", false), "");
    EXPECT_EQ(WordTextColor(engine::Color::white()), GamePlayManager::InitColor);
    // As a float, 1 - 1e-6 differs from 1, so this needs a comparison with tolerance to count as
    // white.
    EXPECT_EQ(WordTextColor(engine::Color{1.0f, 1.0f, 1.0f - 1e-6f, 1.0f}), GamePlayManager::InitColor);
    EXPECT_EQ(WordTextColor(GamePlayManager::GetColorByTag(2)), engine::Color::white());
    // Alpha belongs to the comparison: a half transparent white is not the white background that
    // calls for InitColor.
    EXPECT_EQ(WordTextColor(engine::Color{1.0f, 1.0f, 1.0f, 0.5f}), engine::Color::white());
}

TEST_F(WordItemViewTest, TheTileAndItsGhostShowTheWordsMarkersAndColour) {
    const WordDataPtr word = AddWord("SEED", "of-SEED", WordType::Base);
    // The marks and the colour are set before the deal because the tile reads them when it gets
    // the word.
    word->IsSeedWord = true;
    word->IsKettleWord = true;
    word->BgColor = GamePlayManager::GetColorByTag(3);
    DealPlaced({{2, "SEED"}});
    const auto& tile = View(2);
    EXPECT_TRUE(tile->seedRootTag->activeSelf());
    EXPECT_EQ(tile->seedCG->alpha(), 1.0f);
    EXPECT_TRUE(tile->kettleTag->activeSelf());
    EXPECT_FALSE(tile->superHintRootTag->activeSelf());
    EXPECT_FALSE(tile->collectGoldTag->activeSelf());
    EXPECT_FALSE(tile->tipTag->activeSelf());
    EXPECT_EQ(tile->bg->color(), GamePlayManager::GetColorByTag(3));
    EXPECT_EQ(tile->wordText->color(), engine::Color::white());

    const auto ghost =
        std::dynamic_pointer_cast<FakeWordItemView>(GamePlayManager::CreateFakeWordItem(form->tiles[2], false));
    EXPECT_TRUE(ghost->seedTag->activeSelf());
    EXPECT_TRUE(ghost->kettleTag->activeSelf());
    EXPECT_FALSE(ghost->superHintTag->activeSelf());
    EXPECT_EQ(ghost->bg->color(), GamePlayManager::GetColorByTag(3));
    // A new ghost lies exactly on its tile, so there is no jump when the two change places.
    EXPECT_EQ(ghost->gameObject()->transform()->position(), form->views[2]->gameObject()->transform()->position());

    // The two markers leave differently: the kettle's is off at once, while the seed's gets half a
    // second before its root must be off. The word's own seed flag is cleared straight away.
    tile->HideSeedTag();
    tile->HideKettleTag();
    EXPECT_FALSE(word->IsSeedWord);
    EXPECT_FALSE(tile->kettleTag->activeSelf());
    Run(0.5f);
    EXPECT_FALSE(tile->seedRootTag->activeSelf());
    EXPECT_TRUE(tile->seedTag->activeSelf()) << "ready for the next seed";
}

TEST_F(WordItemViewTest, TheGoldMarkerGrowsAndShrinks) {
    DealPlaced({});
    const auto& tile = View(1);
    // The call starts the animation and returns it, so its length can be checked before any frame
    // has run. The 1.2 seconds below then outlast its 1.1.
    const float grown = tile->DoGoldActive(true)->Duration();
    EXPECT_NEAR(grown, 1.1f, 1e-4f);
    EXPECT_TRUE(tile->wordData->CanCollectGold);
    Run(1.2f);
    EXPECT_EQ(tile->collectGoldTag->transform()->localScale().x, 1.0f);
    tile->DoGoldActive(false);
    Run(0.4f);
    EXPECT_FALSE(tile->collectGoldTag->activeSelf());
    EXPECT_FALSE(tile->flowerGoldTag->activeSelf());
    EXPECT_FALSE(tile->wordData->CanCollectGold);
}

// With a ghost lying over tile 9, the first raycast hit must still be the tile. If the ghost
// caught the ray, a drop would find the ghost and not its target.
TEST_F(WordItemViewTest, TheDropTargetIsTheTileUnderTheGhost) {
    DealPlaced({});
    const Vector2 start = StandInForm::Centre(5);
    events->PointerDown(start);
    events->PointerMove(StandInForm::Centre(9));
    Run(1.0f);
    engine::PointerEventData probe;
    probe.position = StandInForm::Centre(9);
    std::vector<engine::RaycastResult> hits;
    // Brings the canvases up to date first, so that the raycast works on the present layout.
    engine::Canvas::ForceUpdateCanvases();
    events->RaycastAll(probe, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name(), "Tile9");
    // Of has to give back the same view object that the form holds, not a second one for the same
    // tile.
    EXPECT_EQ(WordItemView::Of(hits.front().gameObject), View(9));
    events->PointerUp(StandInForm::Centre(9));
}

// ---- Banner and chip

TEST_F(WordItemViewTest, ABannerReportsTwiceAndNeverOnceItsObjectIsGone) {
    // Uses the view inside the wrapper, so the form's shows list has no part in this test.
    const auto banner = std::dynamic_pointer_cast<RecordingBanner>(form->banners[4])->View;
    std::vector<float> reports;
    const float start = engine::Time::UnscaledTime();
    banner->Show(2, "FRUIT", {"APPLE", "PEAR", "PLUM", "FIG"},
                 [&] { reports.push_back(engine::Time::UnscaledTime() - start); });
    Run(2.5f);
    ASSERT_EQ(reports.size(), 2u);
    // The reports are due 1.0 and 2.2 seconds after Show, each within two frames, or about 0.033
    // seconds.
    EXPECT_NEAR(reports[0], 1.0f, 2 * kFrame);
    EXPECT_NEAR(reports[1], 2.2f, 2 * kFrame);

    const auto other = std::dynamic_pointer_cast<RecordingBanner>(form->banners[5])->View;
    int late = 0;
    other->Show(1, "T", {"a", "b", "c", "d"}, [&] { ++late; });
    Run(0.5f);
    // Half a second in, before even the first report is due, so neither of the two may arrive.
    engine::Object::Destroy(Ref<engine::Object>(other->gameObject()));
    Run(2.5f);
    EXPECT_EQ(late, 0);
}

TEST_F(WordItemViewTest, AHiddenBannerLetsPressesThroughToItsRow) {
    DealPlaced({});
    const auto banner = std::dynamic_pointer_cast<RecordingBanner>(form->banners[1])->View;
    banner->Show(0, "T", {"a", "b", "c", "d"}, nullptr);
    // Hidden again without a frame in between: the banner must stop blocking at once and not after
    // an animation. Tile 5 lies in row 1, under this banner.
    banner->Hide();
    events->PointerDown(StandInForm::Centre(5));
    EXPECT_TRUE(View(5)->HaveDown());
    events->PointerUp(StandInForm::Centre(5));
}

// Adds one chip right under the canvas. The base class must have been set up first, as it makes
// the canvas and registers the chip's component type.
class FinWordTipTest : public WordItemViewTest {
protected:
    void SetUp() override {
        WordItemViewTest::SetUp();
        layout = ReadLayout("FinWordTip");
        chip = FinWordTipView::Of(layout->Instantiate(form->canvasObject->transform()));
    }
    std::shared_ptr<engine::appfw::Template> layout;
    std::shared_ptr<FinWordTipView> chip;
};

TEST_F(FinWordTipTest, ShowOnAShownChipOnlyChangesItsText) {
    GamePlayManager::IsWordAllCap() = true;
    chip->Show("FRUIT", 0);
    ASSERT_TRUE(chip->gameObject()->activeSelf());
    // Kept to compare later: a second Show must leave this very animation running and not start
    // another.
    const engine::tween::TweenPtr animation = chip->ani;
    Run(0.3f);
    const float width = chip->rectTrans->sizeDelta().x;
    EXPECT_GT(width, 0.0f);
    chip->Show("PETS", 3);
    EXPECT_EQ(chip->txt->text(), "PETS");
    EXPECT_EQ(chip->Key(), std::optional<std::string>("PETS"));
    EXPECT_EQ(chip->ani, animation);
    // No frame has passed since the width was read, so an exact comparison is right; a restart
    // would have set it back.
    EXPECT_EQ(chip->rectTrans->sizeDelta().x, width);
    Run(1.0f);
    EXPECT_EQ(chip->rectTrans->sizeDelta(), FinWordTipView::size);
    EXPECT_TRUE(chip->txt->resizeTextForBestFit());
}

TEST_F(FinWordTipTest, HideShrinksTheChipAndFreesIt) {
    chip->Show("FRUIT", 0);
    Run(1.0f);
    chip->Hide();
    // The key is gone as soon as Hide is called, so the chip counts as free while it is still
    // shrinking. Its object is switched off only once that is over.
    EXPECT_FALSE(chip->Key());
    EXPECT_FALSE(chip->IsShow());
    Run(1.0f);
    EXPECT_FALSE(chip->gameObject()->activeSelf());
    EXPECT_EQ(chip->rectTrans->sizeDelta(), FinWordTipView::hideSize);

    chip->Show("PETS", 1);
    EXPECT_TRUE(chip->gameObject()->activeSelf());
    // Called right after Show, with its animation barely begun: the chip must be off and without
    // width in the same frame.
    chip->HideImmediately();
    EXPECT_FALSE(chip->gameObject()->activeSelf());
    EXPECT_EQ(chip->rectTrans->sizeDelta().x, 0.0f);
}

} // namespace
