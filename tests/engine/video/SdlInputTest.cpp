/*
 * Feeds hand-made SDL events to SdlInput and checks what arrives in the UI: pointer data, clicks,
 * scrolling, typed text and presses of the back key. SDL's event queue is started without a
 * display, and the fixture empties it before each test. Send pushes events through that queue and
 * counts the ones SdlInput passed on, so a test can also tell that an event was ignored. Window
 * points start at the top left and screen points at the lower left; with the fixture's sizes,
 * window (x, y) is screen (2x, 1920 - 2y).
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "engine/appfw/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/video/SdlInput.h"

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

using namespace engine;
using engine::video::SdlInput;

namespace {

class SdlInputTest : public ui_test::UiTest {
protected:
    // The event queue alone: no display is needed.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    // The parameterised suites inherit this pair of calls, so SDL is started and quit once for
    // each suite.
    static void TearDownTestSuite() { SDL_Quit(); }

    SdlInputTest() {
        // The queue outlives a single test. An event left in it, or queued by SDL itself, would be
        // counted by the next Send.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // A window of half the drawable size, as on a high-density display; the drawable area is the screen.
        input.SetWindowSize(540, 960, 1080, 1920);
        canvas = MakeCanvas("Canvas");
    }

    // Pushes the events through SDL's queue and hands every one that comes out to the input; how many were
    // passed on.
    int Send(const std::vector<SDL_Event>& events) {
        // Each event is copied because SDL_PushEvent takes a pointer to a non-const event. All are
        // pushed before the first is handled, and a return of 1 means that SDL queued the event
        // and did not filter it out.
        for (SDL_Event event : events)
            EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        int handled = 0;
        SDL_Event event;
        while (SDL_PollEvent(&event))
            handled += input.Handle(event) ? 1 : 0;
        return handled;
    }

    // Takes window coordinates. SDL_Event is a union, so motion and button events each fill the
    // member that belongs to their type; the button argument has no effect on a motion.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = button;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }

    static std::vector<SDL_Event> MouseClick(int x, int y) {
        return {Mouse(SDL_MOUSEBUTTONDOWN, x, y), Mouse(SDL_MOUSEBUTTONUP, x, y)};
    }

    // The position is a fraction of the window from its top left, not a pixel. Touch device 1
    // stands for a real screen, unlike SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    // The repeat flag is what SDL sets on the further key-down events of a key that is held.
    static SDL_Event Key(SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = key;
        return event;
    }

    static SDL_Event Typed(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // Copies at most one byte less than the buffer holds, to leave room for the closing zero.
        // A longer text would be cut, perhaps in the middle of a UTF-8 character.
        std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
        return event;
    }

    // A button covering the area (screen pixels), counting its clicks.
    Ref<Button> MakeButton(const std::string& name, const Rect& area, int& clicks, const Ref<GameObject>& parent = {}) {
        Ref<Image> face = MakeImage(name, parent ? parent : canvas->gameObject(), area);
        Ref<Button> button = face->gameObject()->AddComponent<Button>();
        // The listener holds a reference to the caller's counter, so the counter must live for as
        // long as clicks can arrive.
        button->onClick().AddListener([&clicks] { ++clicks; });
        return button;
    }

    // A 400 x 400 vertical view (screen pixels 100..500) onto a 400 x 2000 content whose top starts at the view's
    // top, clamped and without inertia.
    Ref<ScrollRect> MakeScrollView() {
        Ref<ScrollRect> scroll =
            MakeRect("Scroll", canvas->gameObject(), {100, 100, 400, 400})->gameObject()->AddComponent<ScrollRect>();
        // Gives the view a graphic of its own for the pointer to hit where no row lies.
        scroll->gameObject()->AddComponent<Image>();
        Ref<RectTransform> content = MakeRect("Content", scroll->gameObject(), {0, 0, 400, 2000});
        // Anchors and pivot are all at the top left, so an anchored y of 0 puts the content's top
        // at the view's top, and y grows as the content moves up. Clamping ends that at 2000 - 400
        // = 1600.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        // Without inertia the content stays where the last event put it, so tests can compare
        // exact positions.
        scroll->SetInertia(false);
        return scroll;
    }

    SdlInput input;
    Ref<Canvas> canvas;
};

struct PointCase {
    const char* Name;
    int WindowWidth, WindowHeight, DrawableWidth, DrawableHeight;
    int X, Y;
    // x * drawable width / window width, and drawable height - y * drawable height / window
    // height. For UnevenScale that is 400 * 1200 / 800 = 600 and 1200 - 150 * 1200 / 600 = 900,
    // which shows that the two axes scale separately.
    Vector2 Expected;
};

class SdlInputPoints : public SdlInputTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(SdlInputPoints, AWindowPointBecomesAScreenPointFromTheLowerLeft) {
    const PointCase& c = GetParam();
    // Replaces the size that the fixture has set.
    input.SetWindowSize(c.WindowWidth, c.WindowHeight, c.DrawableWidth, c.DrawableHeight);

    // Just the press is sent, so the pointer is still down when its data is read.
    ASSERT_EQ(Send({Mouse(SDL_MOUSEBUTTONDOWN, c.X, c.Y)}), 1);

    const PointerEventData* data = events->GetPointerData(SdlInput::MousePointerId);
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->position.x, c.Expected.x);
    EXPECT_FLOAT_EQ(data->position.y, c.Expected.y);
    EXPECT_TRUE(data->pressed);
}

INSTANTIATE_TEST_SUITE_P(SdlInput, SdlInputPoints,
                         ::testing::Values(PointCase{"TopLeft", 1080, 1920, 1080, 1920, 0, 0, {0, 1920}},
                                           PointCase{"BottomRight", 1080, 1920, 1080, 1920, 1080, 1920, {1080, 0}},
                                           PointCase{"Inside", 1080, 1920, 1080, 1920, 100, 1800, {100, 120}},
                                           PointCase{"DoubleDensityTopLeft", 540, 960, 1080, 1920, 0, 0, {0, 1920}},
                                           PointCase{"DoubleDensityMiddle", 540, 960, 1080, 1920, 270, 480, {540, 960}},
                                           PointCase{"DoubleDensityInside", 540, 960, 1080, 1920, 100, 900, {200, 120}},
                                           PointCase{"UnevenScale", 800, 600, 1200, 1200, 400, 150, {600, 900}},
                                           PointCase{"Landscape", 1920, 1080, 1920, 1080, 1900, 20, {1900, 1060}}),
                         [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.Name); });

TEST_F(SdlInputTest, UntilTheWindowIsSizedTheScreenIsTheWindow) {
    SdlInput fresh;
    // No size has been set on this one, so x stays as it is and y is turned over at the screen's
    // height: 1920 - 1800 = 120.
    const Vector2 point = fresh.ToScreenPoint(100, 1800);
    EXPECT_FLOAT_EQ(point.x, 100);
    EXPECT_FLOAT_EQ(point.y, 120);
}

struct TopCase {
    const char* Name;
    // When false, the upper button is still drawn on top but the pointer passes through it to the
    // lower one.
    bool TopTakesRaycasts;
    int TopClicks;
    int LowerClicks;
};

class SdlInputTopmost : public SdlInputTest, public ::testing::WithParamInterface<TopCase> {};

TEST_P(SdlInputTopmost, AClickReachesTheTopmostButtonThatTakesRaycasts) {
    const TopCase& c = GetParam();
    int lowerClicks = 0;
    int topClicks = 0;
    // This button covers 100 to 500 on both axes and the upper one 200 to 600, so they share the
    // square from 200 to 500.
    MakeButton("Lower", {100, 100, 400, 400}, lowerClicks);
    // On a canvas drawn over the first one.
    Ref<Canvas> over = MakeCanvas("Over", 5);
    Ref<Button> top = MakeButton("Top", {200, 200, 400, 400}, topClicks, over->gameObject());
    top->targetGraphic()->SetRaycastTarget(c.TopTakesRaycasts);

    // Window (150, 800) is screen (300, 320): inside both.
    ASSERT_EQ(Send(MouseClick(150, 800)), 2);

    EXPECT_EQ(topClicks, c.TopClicks);
    EXPECT_EQ(lowerClicks, c.LowerClicks);
}

INSTANTIATE_TEST_SUITE_P(SdlInput, SdlInputTopmost,
                         ::testing::Values(TopCase{"TopTakesIt", true, 1, 0}, TopCase{"TopLetsItThrough", false, 0, 1}),
                         [](const ::testing::TestParamInfo<TopCase>& info) { return std::string(info.param.Name); });

TEST_F(SdlInputTest, ADragPastTheThresholdScrollsAScrollViewAndIsNoClick) {
    Ref<ScrollRect> scroll = MakeScrollView();
    Ref<RectTransform> content = scroll->content();
    int clicks = 0;
    // The area is measured from the content's lower left, so this is the top row, at screen y 300
    // to 500. The press at (300, 320) lands on it and would count as a click if no drag followed.
    MakeButton("Row", {0, 1800, 400, 200}, clicks, content->gameObject());

    // Window y 800 is screen y 320; each window pixel up is two screen pixels.
    ASSERT_EQ(Send({Mouse(SDL_MOUSEBUTTONDOWN, 150, 800), Mouse(SDL_MOUSEMOTION, 150, 797)}), 2);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f) << "6 pixels is under the threshold";
    // Window y 790 is 20 screen pixels from the press, which starts the drag, and 740 is 120. The
    // content moves by the 100 pixels since the drag began, not by the 120 since the press.
    Send({Mouse(SDL_MOUSEMOTION, 150, 790), Mouse(SDL_MOUSEMOTION, 150, 740), Mouse(SDL_MOUSEBUTTONUP, 150, 740)});

    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100.0f);
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_EQ(clicks, 0);
}

TEST_F(SdlInputTest, TheWheelScrollsTheViewUnderTheMouse) {
    Ref<ScrollRect> scroll = MakeScrollView();
    scroll->SetScrollSensitivity(40.0f);
    auto wheel = [](int x, int y, float turn) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        // The whole and the precise turn are both filled in with the same amount, as SDL does for
        // a wheel with full notches.
        event.wheel.y = static_cast<Sint32>(turn);
        event.wheel.preciseY = turn;
        event.wheel.mouseX = x;
        event.wheel.mouseY = y;
        return event;
    };

    // Window (150, 800) is screen (300, 320), inside the view; a turn toward the user shows what lies below.
    ASSERT_EQ(Send({wheel(150, 800, -2.0f)}), 1);
    // Two notches at a sensitivity of 40 make 80 pixels.
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 80.0f);
    // Away from the user past the top: clamped at the top.
    Send({wheel(150, 800, 5.0f)});
    // Five notches back would be 200 pixels, from 80 to -120, so the clamp brings it to 0.
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 0.0f);
    // Outside the view nothing moves.
    Send({wheel(500, 100, -2.0f)});
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 0.0f);
}

TEST_F(SdlInputTest, EachFingerIsItsOwnPointer) {
    int leftClicks = 0;
    int rightClicks = 0;
    MakeButton("Left", {0, 0, 500, 500}, leftClicks);
    MakeButton("Right", {580, 0, 500, 500}, rightClicks);

    // Fingers are fractions of the window: (0.25, 0.9) is screen (270, 192).
    ASSERT_EQ(Send({Finger(SDL_FINGERDOWN, 71, 0.25f, 0.9f), Finger(SDL_FINGERDOWN, 93, 0.75f, 0.9f)}), 2);
    // Pointer ids are handed out from 0 in the order the fingers go down; SDL's own finger ids, 71
    // and 93 here, do not show.
    ASSERT_NE(events->GetPointerData(0), nullptr);
    ASSERT_NE(events->GetPointerData(1), nullptr);
    EXPECT_FLOAT_EQ(events->GetPointerData(0)->position.x, 270.0f);
    EXPECT_FLOAT_EQ(events->GetPointerData(0)->position.y, 192.0f);
    EXPECT_FLOAT_EQ(events->GetPointerData(1)->position.x, 810.0f);

    Send({Finger(SDL_FINGERUP, 71, 0.25f, 0.9f)});
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 0);
    // Lifting one finger must neither release nor click the other.
    EXPECT_TRUE(events->GetPointerData(1)->pressed);

    // A new finger takes the free id while the other is still down.
    Send({Finger(SDL_FINGERDOWN, 5, 0.25f, 0.9f)});
    // Finger 5 has taken over id 0, which finger 71 gave back.
    EXPECT_TRUE(events->GetPointerData(0)->pressed);
    Send({Finger(SDL_FINGERUP, 93, 0.75f, 0.9f), Finger(SDL_FINGERUP, 5, 0.25f, 0.9f)});
    EXPECT_EQ(leftClicks, 2);
    EXPECT_EQ(rightClicks, 1);
}

TEST_F(SdlInputTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    input.SetMultiTouchEnabled(false);

    // Of four events one counts, the first finger's press. The second finger's press, motion and
    // release are all dropped, so it never gets a pointer.
    EXPECT_EQ(Send({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f),
                    Finger(SDL_FINGERMOTION, 2, 0.7f, 0.5f), Finger(SDL_FINGERUP, 2, 0.7f, 0.5f)}),
              1);
    EXPECT_EQ(events->GetPointerData(1), nullptr);
    // Once the first finger is up, the second may press as the new first one, so both events
    // count.
    EXPECT_EQ(Send({Finger(SDL_FINGERUP, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f)}), 2);
}

TEST_F(SdlInputTest, PressesSdlMadeUpFromAnotherDeviceAndOtherButtonsAreNotPassedOn) {
    SDL_Event fromTouch = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    // SDL can make mouse events out of touches and touches out of mouse events, and marks them
    // with these two ids. If they were passed on too, one press would arrive twice.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    SDL_Event fromMouse = Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;

    EXPECT_EQ(Send({fromTouch, fromMouse, Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)}), 0);
    // No pointer data at all: the ignored presses must not even create a pointer.
    EXPECT_EQ(events->GetPointerData(SdlInput::MousePointerId), nullptr);
    EXPECT_EQ(events->GetPointerData(0), nullptr);
}

TEST_F(SdlInputTest, TypedTextReachesTheFocusedInputField) {
    Ref<InputField> field =
        MakeRect("Name", canvas->gameObject(), {100, 100, 400, 100})->gameObject()->AddComponent<InputField>();
    field->gameObject()->AddComponent<Image>();
    std::vector<std::string> ended;
    field->onEndEdit().AddListener([&ended](const std::string& text) { ended.push_back(text); });
    EXPECT_EQ(Send({Typed("lost")}), 0) << "no field is focused";

    // Screen (300, 120), inside the field, which covers y 100 to 200. The click gives it the
    // focus.
    Send(MouseClick(150, 900));
    ASSERT_TRUE(field->isFocused());
    // The first accented letter is two bytes long, and one backspace has to remove both. Removing
    // a single byte would leave a stray \xC3 in front of the next letter.
    EXPECT_EQ(Send({Typed("Zo"), Typed("\xC3\xAB"), Key(SDLK_BACKSPACE), Typed("\xC3\xA9"), Typed("!")}), 5);
    EXPECT_EQ(field->text(), "Zo\xC3\xA9!");

    Send({Key(SDLK_RETURN)});
    EXPECT_FALSE(field->isFocused());
    // One entry: Return ended the edit once, with the full text.
    EXPECT_EQ(ended, (std::vector<std::string>{"Zo\xC3\xA9!"}));
    // With the focus gone, neither text nor backspace is passed on, and the field keeps its text.
    EXPECT_EQ(Send({Typed("more"), Key(SDLK_BACKSPACE)}), 0);
    EXPECT_EQ(field->text(), "Zo\xC3\xA9!");
}

TEST_F(SdlInputTest, ReturnInAMultiLineFieldStartsANewLine) {
    Ref<InputField> field =
        MakeRect("Note", canvas->gameObject(), {100, 100, 400, 100})->gameObject()->AddComponent<InputField>();
    field->gameObject()->AddComponent<Image>();
    // The line type decides what Return does: here it adds a line break and the focus stays, where
    // the field in the test above ended its edit.
    field->SetLineType(InputField::LineType::MultiLineNewline);
    Send(MouseClick(150, 900));

    Send({Typed("a"), Key(SDLK_RETURN), Typed("b")});

    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "a\nb");
}

TEST_F(SdlInputTest, EscapeAndTheBackKeyPressTheBackKeyOncePerPress) {
    int presses = 0;
    appfw::BackKey::AddHandler(appfw::BackKey::Handler([&presses] {
        ++presses;
        return true;
    }));

    // The middle event is a repeat from a held key and is not passed on, so three events make two
    // presses. SDLK_AC_BACK is the key code SDL gives the Android back button.
    EXPECT_EQ(Send({Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, true), Key(SDLK_AC_BACK)}), 2);

    EXPECT_EQ(presses, 2);
}

} // namespace
