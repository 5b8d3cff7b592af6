/*
 * Tests the UI widgets (images, sliders, toggles, input fields, text and scroll rects) in a
 * headless scene. The fixtures build on one another: the base supplies the world and event system,
 * WidgetsTest adds a root canvas, and the toggle and scroll fixtures add ready-made widgets. A
 * test sets a widget's properties directly or sends pointer events in screen pixels through the
 * event system, then compares the state with the notifications that its listeners collected.
 * Listeners are mostly attached after the setup, so that the collected lists hold just the changes
 * under test. Tables of cases cover clamping, filtering and measuring.
 */
#include "UiTestSupport.h"

#include "engine/render/Sprite.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/CaseName.h"

#include <memory>

using namespace engine;

namespace {

class WidgetsTest : public ui_test::UiTest {
protected:
    // The base constructor has already reset the scene, so the canvas goes into a fresh one.
    WidgetsTest() { canvas = MakeCanvas("Canvas"); }

    // Puts the widget on a new child of the canvas. The area is measured from the canvas's
    // lower-left corner, so tests can aim pointer events with the same numbers.
    template <class T> Ref<T> Add(const std::string& name, const Rect& area = {0, 0, 200, 100}) {
        return MakeRect(name, canvas->gameObject(), area)->gameObject()->AddComponent<T>();
    }

    Ref<Canvas> canvas;
};

// Image

class FillAmountTable : public WidgetsTest, public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(FillAmountTable, TheFillAmountIsClampedToZeroOne) {
    Ref<Image> image = Add<Image>("Bar");
    image->SetFillAmount(GetParam().first);
    EXPECT_FLOAT_EQ(image->fillAmount(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, FillAmountTable,
    ::testing::Values(std::pair{-0.5f, 0.0f}, std::pair{0.0f, 0.0f}, std::pair{0.25f, 0.25f}, std::pair{1.0f, 1.0f},
                      std::pair{1.5f, 1.0f}),
    [](const auto& info) {
        const float in = info.param.first;
        // The index keeps the names unique, which GoogleTest requires: 0, 0.25 and 1 are all
        // "InRange" and become InRange1, InRange2 and InRange3.
        return std::string(in < 0.0f ? "Negative" : in > 1.0f ? "AboveOne" : "InRange") + std::to_string(info.index);
    });

TEST_F(WidgetsTest, AHorizontalFillDrawsTheFilledPartFromItsOrigin) {
    Ref<Image> image = Add<Image>("Bar", {0, 0, 200, 100});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);

    // Vertex 2 lies on the right edge of the quad and vertex 0 on the left. A quarter of 200 is
    // 50, so the fill spans 0 to 50 from the left origin and 150 to 200 from the right one.
    EXPECT_FLOAT_EQ(image->mesh().vertices[2].position.x, 50.0f);
    image->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
    EXPECT_FLOAT_EQ(image->mesh().vertices[0].position.x, 150.0f);
    // An empty fill yields no vertices at all, not a quad of zero width.
    image->SetFillAmount(0.0f);
    EXPECT_TRUE(image->mesh().vertices.empty());
}

struct NativeSizeCase {
    const char* Name;
    float SpritePixelsPerUnit;
    float CanvasReference;
    Vector2 Expected;
};

class NativeSizeTable : public WidgetsTest, public ::testing::WithParamInterface<NativeSizeCase> {};

// The expected size is the sprite's pixels divided by its pixels per unit, times the canvas
// reference. For SmallerReference that is 64 / 200 * 50 = 16 by 32 / 200 * 50 = 8.
TEST_P(NativeSizeTable, NativeSizeIsTheSpriteRectangleAtTheCanvasReference) {
    const NativeSizeCase& c = GetParam();
    canvas->SetReferencePixelsPerUnit(c.CanvasReference);
    auto texture = std::make_shared<Texture2D>(128, 128);
    Ref<Image> image = Add<Image>("Icon");
    image->SetSprite(Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f}, c.SpritePixelsPerUnit));

    image->SetNativeSize();

    const Ref<RectTransform> rect = image->rectTransform();
    EXPECT_EQ(rect->rect().size(), c.Expected);
    // With equal anchors the size no longer depends on the parent's rectangle.
    EXPECT_EQ(rect->anchorMax(), rect->anchorMin());
}

INSTANTIATE_TEST_SUITE_P(Widgets, NativeSizeTable,
                         ::testing::Values(NativeSizeCase{"AtTheReference", 100, 100, {64, 32}},
                                           NativeSizeCase{"DenserSprite", 200, 100, {32, 16}},
                                           NativeSizeCase{"SmallerReference", 200, 50, {16, 8}}),
                         [](const ::testing::TestParamInfo<NativeSizeCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(WidgetsTest, AnImageWithoutSpriteKeepsItsSize) {
    Ref<Image> image = Add<Image>("Icon", {0, 0, 30, 40});
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(30, 40));
}

TEST_F(WidgetsTest, ARawImageNativeSizeIsThePartOfTheTextureItShows) {
    Ref<RawImage> image = Add<RawImage>("Photo");
    image->SetTexture(std::make_shared<Texture2D>(200, 100));
    // Half of the 200 pixel width and the full height of 100 are shown, hence 100 x 100.
    image->SetUvRect({0.0f, 0.0f, 0.5f, 1.0f});
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(100, 100));
}

// Slider

struct SliderCase {
    const char* Name;
    float Min;
    float Max;
    bool Whole;
    float Input;
    float Value;
    // The value's place in the range, (Value - Min) / (Max - Min): 4 in 0 to 10 gives 0.4.
    float Normalized;
};

class SliderTable : public WidgetsTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderTable, TheValueIsClampedAndRounded) {
    const SliderCase& c = GetParam();
    Ref<Slider> slider = Add<Slider>("Slider");
    // The range and rounding are set before the listener is attached, so a notification they might
    // cause is not counted.
    slider->SetMaxValue(c.Max);
    slider->SetMinValue(c.Min);
    slider->SetWholeNumbers(c.Whole);
    std::vector<float> seen;
    slider->onValueChanged().AddListener([&seen](float value) { seen.push_back(value); });

    slider->SetValue(c.Input);

    EXPECT_FLOAT_EQ(slider->value(), c.Value);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), c.Normalized);
    // Listeners get the resulting value, not the input: 12 arrives as 10. A new case needs a
    // result that differs from the slider's value before the call, because an unchanged value is
    // not announced.
    EXPECT_EQ(seen, (std::vector<float>{c.Value}));
    // The same input is clamped or rounded to the value already held, so no second notification
    // follows.
    slider->SetValue(c.Input);
    EXPECT_EQ(seen.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Widgets, SliderTable,
                         ::testing::Values(SliderCase{"Inside", 0, 10, false, 2.5f, 2.5f, 0.25f},
                                           SliderCase{"AboveMax", 0, 10, false, 12, 10, 1},
                                           SliderCase{"BelowMin", -5, 10, false, -8, -5, 0},
                                           SliderCase{"WholeRoundsDown", 0, 10, true, 3.4f, 3, 0.3f},
                                           SliderCase{"WholeRoundsUp", 0, 10, true, 3.6f, 4, 0.4f},
                                           SliderCase{"WholeAboveMax", 0, 10, true, 11.7f, 10, 1}),
                         [](const ::testing::TestParamInfo<SliderCase>& info) { return std::string(info.param.Name); });

TEST_F(WidgetsTest, ANarrowerRangeBringsTheSliderValueInsideAndNotifies) {
    Ref<Slider> slider = Add<Slider>("Slider");
    slider->SetMaxValue(10);
    // The value is 8 before anyone listens, so the list records just the clamping to 5.
    slider->SetValue(8);
    std::vector<float> seen;
    slider->onValueChanged().AddListener([&seen](float value) { seen.push_back(value); });

    slider->SetMaxValue(5);

    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_EQ(seen, (std::vector<float>{5}));
    slider->SetValueWithoutNotify(1);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(WidgetsTest, PressingASliderSetsTheValueUnderThePointerAndStretchesTheFill) {
    Ref<Slider> slider = Add<Slider>("Slider", {100, 100, 200, 20});
    Ref<RectTransform> area = MakeRect("Fill Area", slider->gameObject(), {0, 0, 200, 20});
    // The fill's anchors are fractions of this area, so it has to match the slider's rectangle for
    // them to mirror the value.
    Stretch(area);
    Ref<RectTransform> fill = MakeRect("Fill", area->gameObject(), {0, 0, 0, 0});
    slider->SetFillRect(fill);
    // Gives the raycaster a graphic to hit over the slider's rectangle, x 100 to 300 and y 100 to
    // 120.
    slider->gameObject()->AddComponent<Image>();
    slider->SetMaxValue(100);

    // The press is 50 pixels into a width of 200, a quarter of the range 0 to 100, so the value is
    // 25. The move to x 250 is 150 pixels in and gives 75.
    events->PointerDown({150, 110});
    EXPECT_FLOAT_EQ(slider->value(), 25);
    events->PointerMove({250, 110});
    EXPECT_FLOAT_EQ(slider->value(), 75);
    events->PointerUp({250, 110});

    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.0f);
}

// Toggle

class ToggleGroupTest : public WidgetsTest {
protected:
    ToggleGroupTest() {
        group = Add<ToggleGroup>("Group");
        // The toggles cover x 0 to 80, 100 to 180 and 200 to 280 at y 500 to 580. The clicks in
        // the tests below rely on these places.
        for (int i = 0; i < 3; ++i) {
            Ref<Toggle> toggle = MakeImage("T" + std::to_string(i), canvas->gameObject(), {i * 100.0f, 500, 80, 80})
                                     ->gameObject()
                                     ->AddComponent<Toggle>();
            // Turned off before joining, so the group begins with no toggle on.
            toggle->SetIsOnWithoutNotify(false);
            toggle->SetGroup(group);
            const std::string label = toggle->name();
            // The label is captured by value because it is local to the loop body, while the
            // listener runs later.
            toggle->onValueChanged().AddListener(
                [this, label](bool on) { changes.push_back(label + (on ? "+" : "-")); });
            toggles.push_back(toggle);
        }
    }

    std::vector<bool> States() const {
        std::vector<bool> states;
        for (const Ref<Toggle>& toggle : toggles)
            states.push_back(toggle->isOn());
        return states;
    }

    Ref<ToggleGroup> group;
    std::vector<Ref<Toggle>> toggles;
    // Notifications in the order they arrive, as the toggle's name followed by + for on or - for
    // off.
    std::vector<std::string> changes;
};

// Switching off is not allowed by default, so a group with nothing on has to pick a toggle itself.
// T0 was the first to join.
TEST_F(ToggleGroupTest, WhenTheGroupStartsItTurnsItsFirstToggleOn) {
    Step();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOff) {
    Step();
    // Drops whatever the first step recorded, leaving just the effects of the click.
    changes.clear();

    events->Click({150, 520});

    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    // The order matters: the old toggle announces that it is off before the new one announces that
    // it is on.
    EXPECT_EQ(changes, (std::vector<std::string>{"T0-", "T1+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
}

TEST_F(ToggleGroupTest, TheToggleThatIsOnStaysOnUnlessTheGroupAllowsSwitchingOff) {
    Step();
    changes.clear();

    // Clicking T0 while it is the one that is on changes nothing and notifies nobody, until the
    // group allows switching off.
    events->Click({50, 520});
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(changes.empty());

    group->SetAllowSwitchOff(true);
    events->Click({50, 520});
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(changes, (std::vector<std::string>{"T0-"}));
}

TEST_F(ToggleGroupTest, ALeavingToggleNoLongerSwitchesTheOthers) {
    Step();
    toggles[2]->SetGroup(nullptr);

    // T2 is outside the group now, so T0 stays on beside it and the group counts two toggles.
    toggles[2]->SetIsOn(true);

    EXPECT_EQ(States(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(group->toggles().size(), 2u);
}

TEST_F(ToggleGroupTest, SetAllTogglesOffTurnsEveryToggleOff) {
    Step();
    // This works although the group does not let a click switch off its last active toggle.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, ALoneToggleFlipsOnEveryClick) {
    // A new toggle starts on, which is why the first click reports false.
    Ref<Toggle> toggle = MakeImage("Check", canvas->gameObject(), {0, 0, 50, 50})->gameObject()->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged().AddListener([&seen](bool on) { seen.push_back(on); });

    events->Click({10, 10});
    events->Click({10, 10});
    // The third click must leave no entry, because the toggle no longer reacts to input.
    toggle->SetInteractable(false);
    events->Click({10, 10});

    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// Input field

struct InputCase {
    const char* Name;
    InputField::ContentType Type;
    // The most UTF-16 units the text may hold; 0 sets no limit.
    int Limit;
    std::string Input;
    std::string Expected;
};

class InputTable : public WidgetsTest, public ::testing::WithParamInterface<InputCase> {};

// The type and limit are set before the text, so the whole input passes through both.
TEST_P(InputTable, TextIsFilteredByContentTypeAndCutToTheLimit) {
    const InputCase& c = GetParam();
    Ref<InputField> field = Add<InputField>("Field");
    field->SetContentType(c.Type);
    field->SetCharacterLimit(c.Limit);

    field->SetText(c.Input);

    EXPECT_EQ(field->text(), c.Expected);
}

using Content = InputField::ContentType;

// In the UTF-16 case "a" takes one unit and the emoji two, which fills the limit of 3 and drops
// "bc". That literal is split because b and c are hex digits and would otherwise extend the
// escape. In the Pin case filtering comes before cutting: "12a345" becomes "12345" and then
// "1234", whereas cutting first would leave "123".
INSTANTIATE_TEST_SUITE_P(
    Widgets, InputTable,
    ::testing::Values(InputCase{"StandardKeepsEverything", Content::Standard, 0, "a b-1!", "a b-1!"},
                      InputCase{"LimitCountsUtf16Units", Content::Standard, 3,
                                "a\xF0\x9F\x98\x80"
                                "bc",
                                "a\xF0\x9F\x98\x80"},
                      InputCase{"SingleLineDropsBreaks", Content::Standard, 0, "a\nb", "ab"},
                      InputCase{"IntegerKeepsDigitsAndALeadingMinus", Content::IntegerNumber, 0, "-12-3.4x", "-1234"},
                      InputCase{"DecimalKeepsOnePoint", Content::DecimalNumber, 0, "3.1.4", "3.14"},
                      InputCase{"PinKeepsDigits", Content::Pin, 4, "12a345", "1234"},
                      InputCase{"AlphanumericIsAscii", Content::Alphanumeric, 0, "ab_12\xC3\xA9", "ab12"},
                      InputCase{"NameKeepsLettersSpacesAndApostrophes", Content::Name, 0, "O'Neil 3rd", "O'Neil rd"}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.Name); });

TEST_F(WidgetsTest, AnEditEndsWithTheTextWhenTheFieldLosesFocus) {
    Ref<InputField> field = Add<InputField>("Field");
    Ref<Text> label = MakeRect("Text", field->gameObject(), {0, 0, 200, 100})->gameObject()->AddComponent<Text>();
    field->SetTextComponent(label);
    // The graphic that lets a click reach the field and give it focus.
    field->gameObject()->AddComponent<Image>();
    field->SetCharacterLimit(5);
    std::vector<std::string> changed;
    std::vector<std::string> ended;
    field->onValueChanged().AddListener([&changed](const std::string& text) { changed.push_back(text); });
    field->onEndEdit().AddListener([&ended](const std::string& text) { ended.push_back(text); });

    // Text inserted without focus is dropped, so "ignored" appears in neither list.
    field->InsertText("ignored");
    events->Click({50, 50});
    ASSERT_TRUE(field->isFocused());
    // The limit of 5 cuts this to "hello", and the insert is announced once, not per character.
    field->InsertText("hello world");
    // This point lies outside the field's 200 x 100 area, so the click takes the focus away and
    // ends the edit.
    events->Click({700, 700});

    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changed, (std::vector<std::string>{"hello"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"hello"}));
    EXPECT_EQ(label->text(), "hello");
}

TEST_F(WidgetsTest, APasswordFieldShowsOneStarPerCharacterAndThePlaceholderOnlyWhenEmpty) {
    Ref<InputField> field = Add<InputField>("Field");
    Ref<Text> label = MakeRect("Text", field->gameObject(), {0, 0, 200, 100})->gameObject()->AddComponent<Text>();
    Ref<Text> hint = MakeRect("Hint", field->gameObject(), {0, 0, 200, 100})->gameObject()->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetPlaceholder(hint);
    field->SetContentType(InputField::ContentType::Password);
    EXPECT_TRUE(hint->enabled());

    // The two escaped bytes form one character, so seven bytes make six characters and six stars.
    // The literal is split because c is a hex digit and would be read as part of the escape.
    field->SetText("s\xC3\xA9"
                   "cret");

    EXPECT_EQ(label->text(), "******");
    EXPECT_FALSE(hint->enabled());
}

// Text

struct TextCase {
    const char* Name;
    std::string Content;
    bool RichText;
    float Width;
};

class TextWidthTable : public WidgetsTest, public ::testing::WithParamInterface<TextCase> {};

// At font size 20 a unit advances 10, so "abc" is 30 wide. Known tags count nothing when rich text
// is on, but with it off the 8 units of "<b>a</b>" give 80. A line break starts a new line, and
// the widest one decides: "abcd" gives 40.
TEST_P(TextWidthTable, PreferredWidthIsAFixedAdvancePerUtf16Unit) {
    const TextCase& c = GetParam();
    Ref<Text> text = Add<Text>("Label");
    text->SetFontSize(20);
    text->SetSupportRichText(c.RichText);
    text->SetText(c.Content);

    EXPECT_FLOAT_EQ(text->preferredWidth(), c.Width);
    // Tags are skipped for measuring only; the stored text keeps them.
    EXPECT_EQ(text->text(), c.Content);
}

INSTANTIATE_TEST_SUITE_P(Widgets, TextWidthTable,
                         ::testing::Values(TextCase{"Plain", "abc", true, 30}, TextCase{"Empty", "", true, 0},
                                           TextCase{"ColourTagsTakeNoSpace", "<color=#FF0000>ab</color>c", true, 30},
                                           TextCase{"TagsAreTextWithoutRichText", "<b>a</b>", false, 80},
                                           TextCase{"UnknownTagsAreText", "<x>a", true, 40},
                                           TextCase{"SurrogatePairIsTwoUnits", "\xF0\x9F\x98\x80", true, 20},
                                           TextCase{"WidestLineCounts", "ab\nabcd\nc", true, 40}),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.Name); });

TEST_F(WidgetsTest, PreferredHeightCountsWrappedLines) {
    Ref<Text> text = Add<Text>("Label", {0, 0, 100, 100});
    text->SetFontSize(20);
    text->SetText("abcdefghi jk\nab");

    // Ten units of 10 fit on a line of 100: the first line takes two.
    EXPECT_FLOAT_EQ(text->preferredHeight(), 60);
    // Without wrapping just the explicit break remains, so two lines of 20 make 40 instead of
    // three making 60.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 40);
}

TEST_F(WidgetsTest, ChangingTheTextCallsTheDirtyCallbacksOnce) {
    Ref<Text> text = Add<Text>("Label");
    int layouts = 0;
    text->RegisterDirtyLayoutCallback([&layouts] { ++layouts; });

    text->SetText("a");
    // Setting an equal text must not mark the layout dirty again.
    text->SetText("a");

    EXPECT_EQ(layouts, 1);
}

// Scroll rect

class ScrollRectTest : public WidgetsTest {
protected:
    // A 200 x 200 window onto a 200 x 1000 content whose top starts at the window's top.
    ScrollRectTest() {
        scroll = Add<ScrollRect>("Scroll", {100, 100, 200, 200});
        scroll->gameObject()->AddComponent<Image>();
        content = MakeRect("Content", scroll->gameObject(), {0, 0, 200, 1000});
        // Anchor and pivot both sit at the top-left, so the anchored y tells how far the content
        // has moved up: 0 shows its top, and 1000 - 200 = 800 its bottom.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        // Clamping without inertia makes positions follow from the input alone, with no overshoot
        // or glide to allow for.
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        scroll->SetInertia(false);
        scroll->onValueChanged().AddListener([this](Vector2 position) { positions.push_back(position.y); });
    }

    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
    // The vertical normalized positions that the scroll rect announced, oldest first.
    std::vector<float> positions;
};

TEST_F(ScrollRectTest, NormalizedPositionsRunFromTheBottomToTheTop) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // The position is 1 - y / 800, so 0 puts the content at 800 and 0.5 at 400.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400.0f);

    EXPECT_EQ(positions, (std::vector<float>{0.0f, 0.5f}));
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndStopsAtItsEnd) {
    events->PointerDown({200, 200});
    // The drag begins past the threshold and moves the content from there.
    events->PointerMove({200, 215});
    // The pointer is 100 above the point where the drag began, y 215, so the content moves by 100.
    // The drag goes on although the pointer has left the window, which ends at y 300.
    events->PointerMove({200, 315});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100.0f);
    // A pull of 1285 would go far past the end, so the content stops at 800.
    events->PointerMove({200, 1500});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800.0f);
    events->PointerMove({200, 0});
    events->PointerUp({200, 0});

    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollRectTest, ContentMovedByOtherCodeIsAnnouncedAfterTheNextFrame) {
    // Settles the scroll rect first, so that the next step reports just the move made below: 1 -
    // 200 / 800 = 0.75.
    Step();
    positions.clear();
    content->SetAnchoredPosition({0, 200});

    Step();

    EXPECT_EQ(positions, (std::vector<float>{0.75f}));
}

TEST_F(ScrollRectTest, WithInertiaTheContentGlidesOnAndSlowsDown) {
    scroll->SetInertia(true);
    Step();
    // At 600 a second a step of 0.1 covers 60 at most, so two steps stay far from the end at 800.
    // The second step is shorter because the speed decays, not because the content is clamped.
    scroll->SetVelocity({0, 600});

    Step(0.1f);
    const float first = content->anchoredPosition().y;
    Step(0.1f);
    const float second = content->anchoredPosition().y - first;

    EXPECT_GT(first, 0.0f);
    EXPECT_LT(second, first);
    EXPECT_LT(scroll->velocity().y, 600.0f);
    scroll->StopMovement();
    // One more step shows that stopping leaves no speed behind to move the content.
    Step(0.1f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, first + second);
}

} // namespace
