/*
 * Sends pointer input through the event system and compares the calls that reach handlers, in
 * order, with an expected journal. Recorders on different objects share that journal, so it also
 * shows how events interleave between objects. The tests follow a press from hit test through
 * bubbling to click, then cover dragging, hovering, event triggers, buttons, masks and selection.
 * Positions are screen pixels on a canvas with two images and a gap between them.
 */
#include "UiTestSupport.h"

#include "engine/base/Exception.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

#include <memory>

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Writes "<object>.<event>" for every pointer event it receives.
class PointerRecorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Leaves Log empty, and the event methods use it without a check, so an instance made this way
    // needs a journal before its first event.
    PointerRecorder() = default;
    explicit PointerRecorder(std::shared_ptr<Journal> journal) : Log(std::move(journal)) {}

    void OnPointerDown(PointerEventData& data) override { Write("Down", data); }
    void OnPointerUp(PointerEventData& data) override { Write("Up", data); }
    void OnPointerClick(PointerEventData& data) override { Write("Click", data); }

    // Shared with the fixture and the other recorders, so entries from several objects land in one
    // list in the order they happened.
    std::shared_ptr<Journal> Log;
    // A copy of the data from the latest event, which a test can still inspect after the event has
    // ended.
    PointerEventData Last;

private:
    // Two recorders on one object write identical entries, so repeated entries in a journal count
    // the handlers that ran.
    void Write(const char* event, const PointerEventData& data) {
        Log->push_back(name() + "." + event);
        Last = data;
    }
};

class HoverRecorder : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
public:
    HoverRecorder() = default;
    explicit HoverRecorder(std::shared_ptr<Journal> journal) : Log(std::move(journal)) {}

    void OnPointerEnter(PointerEventData&) override { Log->push_back(name() + ".Enter"); }
    void OnPointerExit(PointerEventData&) override { Log->push_back(name() + ".Exit"); }

    std::shared_ptr<Journal> Log;
};

// Kept apart from the press recorder, so that a test can put drag handling on one object and press
// handling on another.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    DragRecorder() = default;
    explicit DragRecorder(std::shared_ptr<Journal> journal) : Log(std::move(journal)) {}

    void OnBeginDrag(PointerEventData&) override { Log->push_back(name() + ".BeginDrag"); }
    void OnDrag(PointerEventData&) override { Log->push_back(name() + ".Drag"); }
    void OnEndDrag(PointerEventData&) override { Log->push_back(name() + ".EndDrag"); }

    std::shared_ptr<Journal> Log;
};

// Fails on the click only; it does not take part in down and up.
class Thrower : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { throw InvalidOperationException("handler broke"); }
};

// A (0, 0, 100, 100) and B (200, 0, 100, 100) on one canvas, both recording.
class PointerEventsTest : public ui_test::UiTest {
protected:
    // The gap from 100 to 200 holds no image, so a point such as (150, 50) hits nothing. The
    // canvas gets no recorder here; tests that need one add it.
    PointerEventsTest() {
        canvas = MakeCanvas("Canvas");
        a = MakeImage("A", canvas->gameObject(), {0, 0, 100, 100})->gameObject();
        b = MakeImage("B", canvas->gameObject(), {200, 0, 100, 100})->gameObject();
        a->AddComponent<PointerRecorder>(journal);
        b->AddComponent<PointerRecorder>(journal);
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Ref<Canvas> canvas;
    Ref<GameObject> a, b;
};

// One row of the press table: where the pointer goes down, the points it passes, where it goes up,
// and the journal that should result.
struct PressCase {
    const char* Name;
    Vector2 Down;
    std::vector<Vector2> Moves;
    Vector2 Up;
    Journal Expected;
};

class PressTable : public PointerEventsTest, public ::testing::WithParamInterface<PressCase> {};

// No object here handles drags, so long moves between down and up cannot turn the press into a
// drag.
TEST_P(PressTable, AClickNeedsUpOnTheObjectThatWentDown) {
    const PressCase& c = GetParam();
    events->PointerDown(c.Down);
    for (const Vector2& move : c.Moves)
        events->PointerMove(move);
    events->PointerUp(c.Up);
    EXPECT_EQ(*journal, c.Expected);
}

// The up event goes to the object that took the press, wherever the pointer is released, while the
// click also needs the release to be on that object. Leaving A and coming back still clicks, and a
// press that began on nothing sends A no event at all.
INSTANTIATE_TEST_SUITE_P(
    PointerEvents, PressTable,
    ::testing::Values(
        PressCase{"SameObject", {50, 50}, {}, {60, 60}, {"A.Down", "A.Up", "A.Click"}},
        PressCase{"UpOnAnotherObject", {50, 50}, {}, {250, 50}, {"A.Down", "A.Up"}},
        PressCase{"UpOnNothing", {50, 50}, {}, {150, 50}, {"A.Down", "A.Up"}},
        PressCase{"DownOnNothing", {150, 50}, {}, {50, 50}, {}},
        PressCase{"LeftAndCameBack", {50, 50}, {{250, 50}, {150, 50}}, {50, 50}, {"A.Down", "A.Up", "A.Click"}}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.Name); });

TEST_F(PointerEventsTest, EventsBubbleToTheFirstParentThatHandlesThem) {
    // The label is hit first but has no handler of its own, so the events climb to its parent A.
    Ref<Image> label = MakeImage("Label", a, {10, 10, 20, 20});

    events->Click({15, 15});

    EXPECT_EQ(*journal, (Journal{"A.Down", "A.Up", "A.Click"}));
    const PointerEventData& data = a->GetComponent<PointerRecorder>()->Last;
    // The data keeps both ends of the climb: pointerPress is the object that handled the press,
    // rawPointerPress the one that was hit.
    EXPECT_EQ(data.pointerPress, a);
    EXPECT_EQ(data.rawPointerPress, label->gameObject());
    EXPECT_EQ(data.pointerPressRaycast.gameObject, label->gameObject());
    EXPECT_EQ(data.position, Vector2(15, 15));
    EXPECT_EQ(data.pressPosition, Vector2(15, 15));
}

TEST_F(PointerEventsTest, EveryHandlerOnTheObjectRunsEvenWhenOneThrows) {
    a->AddComponent<Thrower>();
    // A now holds a recorder, the thrower and a second recorder, so the exception falls between
    // two handlers that must both run.
    a->AddComponent<PointerRecorder>(journal);

    events->Click({50, 50});

    EXPECT_EQ(*journal, (Journal{"A.Down", "A.Down", "A.Up", "A.Up", "A.Click", "A.Click"}));
    // The exception is caught and logged on the way, and does not come out of the Click call
    // above.
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Exception, "handler broke"));
}

TEST_F(PointerEventsTest, ADisabledHandlerIsPassedOver) {
    a->GetComponent<PointerRecorder>()->SetEnabled(false);
    // With A's recorder disabled, A counts as having no handler, and the next one up is the
    // canvas.
    canvas->gameObject()->AddComponent<PointerRecorder>(journal);

    events->Click({50, 50});

    EXPECT_EQ(*journal, (Journal{"Canvas.Down", "Canvas.Up", "Canvas.Click"}));
}

TEST_F(PointerEventsTest, ADragTakesThePressAwayFromAnotherObject) {
    canvas->gameObject()->AddComponent<DragRecorder>(journal);

    events->PointerDown({50, 50});
    // A move of 5 pixels is still below the drag threshold. The marker written next proves it, as
    // no BeginDrag comes before it.
    events->PointerMove({55, 50});
    journal->push_back("threshold");
    events->PointerMove({80, 50});
    events->PointerUp({80, 50});

    // At 30 pixels the drag begins on Canvas, which is not the pressed object, so A gets its Up at
    // once and loses the click. The same move then delivers the first Drag, and the release ends
    // the drag without a second Up.
    EXPECT_EQ(*journal, (Journal{"A.Down", "threshold", "Canvas.BeginDrag", "A.Up", "Canvas.Drag", "Canvas.EndDrag"}));
}

TEST_F(PointerEventsTest, AMoveBelowTheDragThresholdStillClicks) {
    canvas->gameObject()->AddComponent<DragRecorder>(journal);

    events->PointerDown({50, 50});
    // The release is 5 pixels off on each axis, about 7 in a straight line, and the press still
    // counts as a click although the canvas could be dragged.
    events->PointerUp({55, 55});

    EXPECT_EQ(*journal, (Journal{"A.Down", "A.Up", "A.Click"}));
}

TEST_F(PointerEventsTest, EnterAndExitFollowThePointerAcrossObjects) {
    a->AddComponent<HoverRecorder>(journal);
    b->AddComponent<HoverRecorder>(journal);
    canvas->gameObject()->AddComponent<HoverRecorder>(journal);
    Ref<Image> inner = MakeImage("Inner", a, {10, 10, 20, 20});
    inner->gameObject()->AddComponent<HoverRecorder>(journal);

    // Entering A also enters its parent Canvas, the child first.
    events->PointerMove({50, 50});
    // Moving onto Inner keeps A entered, since A is its parent; only Inner gets an event.
    events->PointerMove({15, 15});
    // Inner and A are left before B is entered. Canvas is a parent of both sides and hears
    // nothing.
    events->PointerMove({250, 50});
    // Nothing lies here, so the whole remaining chain is left, from B up to Canvas.
    events->PointerMove({700, 700});

    EXPECT_EQ(*journal, (Journal{"A.Enter", "Canvas.Enter", "Inner.Enter", "Inner.Exit", "A.Exit", "B.Enter", "B.Exit",
                                 "Canvas.Exit"}));
}

TEST_F(PointerEventsTest, AnEventTriggerRunsTheEntriesOfEachKindAndStopsTheEvent) {
    Ref<Image> label = MakeImage("Label", a, {10, 10, 20, 20});
    Ref<EventTrigger> trigger = label->gameObject()->AddComponent<EventTrigger>();
    std::vector<Vector2> clicks;
    // The listener receives the base type; the cast holds because a PointerClick entry is called
    // with pointer data.
    trigger->Add(EventTriggerType::PointerClick).AddListener([&clicks](BaseEventData& data) {
        clicks.push_back(static_cast<PointerEventData&>(data).position);
    });
    int downs = 0;
    trigger->Add(EventTriggerType::PointerDown).AddListener([&downs](BaseEventData&) { ++downs; });

    events->Click({15, 15});

    EXPECT_EQ(clicks, std::vector<Vector2>{Vector2(15, 15)});
    EXPECT_EQ(downs, 1);
    // The trigger sits on the label and handles the press itself, so the recorder on the parent A
    // sees neither down, up nor click.
    EXPECT_TRUE(journal->empty());
}

TEST_F(PointerEventsTest, ADisabledEventSystemSendsNothing) {
    events->SetEnabled(false);
    events->Click({50, 50});
    EXPECT_TRUE(journal->empty());
}

// One row of the button table: the button's own switch, that of the group above it, and the number
// of clicks expected.
struct ButtonCase {
    const char* Name;
    bool Interactable;
    bool GroupInteractable;
    int Clicks;
};

class ButtonTable : public PointerEventsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTable, AButtonRunsItsListenersOnlyWhenItCanBeUsed) {
    const ButtonCase& c = GetParam();
    Ref<Image> face = MakeImage("Face", a, {10, 10, 50, 50});
    Ref<Button> button = face->gameObject()->AddComponent<Button>();
    button->SetInteractable(c.Interactable);
    // Placed on the parent, so the button has to take the state of a group above it into account.
    // Both switches must be on for a click to count.
    Ref<CanvasGroup> group = a->AddComponent<CanvasGroup>();
    group->SetInteractable(c.GroupInteractable);
    int clicks = 0;
    button->onClick().AddListener([&clicks] { ++clicks; });

    events->Click({20, 20});

    EXPECT_EQ(clicks, c.Clicks);
    // Never set by the test: the button picks up the image on its own object.
    EXPECT_EQ(button->targetGraphic(), face);
    // The button takes the press and the click either way: nothing reaches the recorder above it.
    EXPECT_TRUE(journal->empty());
}

INSTANTIATE_TEST_SUITE_P(PointerEvents, ButtonTable,
                         ::testing::Values(ButtonCase{"Usable", true, true, 1},
                                           ButtonCase{"NotInteractable", false, true, 0},
                                           ButtonCase{"InNonInteractableGroup", true, false, 0}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.Name); });

TEST_F(PointerEventsTest, AButtonWhoseObjectIsInactiveIsNotClicked) {
    Ref<Image> face = MakeImage("Face", a, {10, 10, 50, 50});
    Ref<Button> button = face->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&clicks] { ++clicks; });
    // An inactive object drops out of the hit test, so the press lands on A behind it. A button
    // that is merely not interactable would have swallowed it.
    face->gameObject()->SetActive(false);

    events->Click({20, 20});

    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(*journal, (Journal{"A.Down", "A.Up", "A.Click"}));
}

// A list: a viewport over (0, 0, 100, 100) whose content holds rows of 50 units, scrolled up by one row, so that
// row 0 lies above the viewport and rows 1 and 2 are seen.
struct MaskCase {
    const char* Name;
    bool RectMask; // RectMask2D, else Mask
    bool MaskEnabled;
    bool RowMaskable;
    std::vector<int> Clicked; // rows clicked by taps on rows 0, 1 and 2
};

class MaskTable : public PointerEventsTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskTable, ARowScrolledOutOfTheViewportTakesNoTap) {
    const MaskCase& c = GetParam();
    Ref<Image> viewport = MakeImage("Viewport", canvas->gameObject(), {0, 0, 100, 100});
    // Keeps the viewport's own image from taking taps, so that they go to the rows.
    viewport->SetRaycastTarget(false);
    if (c.RectMask)
        viewport->gameObject()->AddComponent<RectMask2D>()->SetEnabled(c.MaskEnabled);
    else
        viewport->gameObject()->AddComponent<Mask>()->SetEnabled(c.MaskEnabled);
    Ref<RectTransform> content = MakeRect("Content", viewport->gameObject(), {0, 0, 100, 150});
    std::vector<int> clicked;
    for (int row = 0; row < 3; ++row) {
        // Rows are placed at heights 100, 50 and 0, so row 0 is the topmost.
        Ref<Image> face =
            MakeImage("Row" + std::to_string(row), content->gameObject(), {0, 100.0f - row * 50.0f, 100, 50});
        face->SetMaskable(c.RowMaskable);
        // The row number is captured by value, since the loop variable has moved on by the time a
        // tap arrives; the result list is captured by reference to collect all taps.
        face->gameObject()->AddComponent<Button>()->onClick().AddListener([&clicked, row] { clicked.push_back(row); });
    }
    content->SetAnchoredPosition({0, 25});

    // The first tap, at 140, is above the viewport's upper edge of 100, and the other two are
    // inside it. With the mask off the first one reaches row 0, so it is the mask that holds it
    // back.
    for (const Vector2 tap : {Vector2(50, 140), Vector2(50, 90), Vector2(50, 50)})
        events->Click(tap);

    EXPECT_EQ(clicked, c.Clicked);
}

// Both kinds of mask must give the same result. A disabled mask limits nothing, and a row that is
// not maskable ignores an enabled one, so both of those cases also report row 0.
INSTANTIATE_TEST_SUITE_P(PointerEvents, MaskTable,
                         ::testing::Values(MaskCase{"RectMask", true, true, true, {1, 2}},
                                           MaskCase{"Mask", false, true, true, {1, 2}},
                                           MaskCase{"DisabledMask", true, false, true, {0, 1, 2}},
                                           MaskCase{"RowNotMaskable", true, true, false, {0, 1, 2}}),
                         [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.Name); });

TEST_F(PointerEventsTest, AMaskAboveANestedCanvasLimitsItsTapsToo) {
    Ref<RectTransform> viewport = MakeRect("Viewport", canvas->gameObject(), {0, 0, 100, 100});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // The mask sits above this canvas, so the hit test has to look for masks beyond the nearest
    // canvas.
    Ref<Canvas> nested = MakeCanvas("Nested", 0, viewport->gameObject());
    Ref<Image> face = MakeImage("Wide", nested->gameObject(), {0, 0, 300, 100});
    int clicks = 0;
    face->gameObject()->AddComponent<Button>()->onClick().AddListener([&clicks] { ++clicks; });

    // Inside the 300 wide image but outside the 100 wide viewport, so only the mask can stop this
    // tap; the second one lies inside both.
    events->Click({250, 50});
    EXPECT_EQ(clicks, 0);
    events->Click({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, PressingASelectableSelectsItAndPressingElsewhereClearsTheSelection) {
    Ref<Image> face = MakeImage("Face", a, {10, 10, 50, 50});
    Ref<Button> button = face->gameObject()->AddComponent<Button>();

    events->Click({20, 20});
    EXPECT_EQ(events->currentSelectedGameObject(), face->gameObject());
    EXPECT_TRUE(button->hasSelection());

    // This lands on B, which is an object with handlers but nothing selectable, and that is enough
    // to clear the selection.
    events->Click({250, 50});
    EXPECT_FALSE(events->currentSelectedGameObject());
    EXPECT_FALSE(button->hasSelection());
}

} // namespace
