#include "framework/ui/VexaInputFieldReactive.h"

#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;

// A name field in the middle of the screen and a background behind it that closes its keyboard.
class InputFieldHelpersTest : public ui_test::UiTest {
protected:
    InputFieldHelpersTest() {
        canvas = MakeCanvas("Canvas");
        background = MakeImage("Background", canvas->gameObject(), {0, 0, 1080, 1920})
                         ->gameObject()
                         ->AddComponent<VexaInputFieldReactive>();
        field = MakeImage("Field", canvas->gameObject(), {340, 900, 400, 100})
                    ->gameObject()
                    ->AddComponent<engine::InputField>();
        field->onEndEdit().AddListener([this](const std::string&) { ++edits; });
    }

    Ref<engine::Canvas> canvas;
    Ref<VexaInputFieldReactive> background;
    Ref<engine::InputField> field;
    int edits = 0;
};

struct ReactiveCase {
    const char* name;
    bool linked;
    bool hideMobileInput;
    bool keyboardHidden;
    bool closes;
};

class ReactiveTable : public InputFieldHelpersTest, public ::testing::WithParamInterface<ReactiveCase> {};

TEST_P(ReactiveTable, APressOnTheBackgroundClosesAnOpenKeyboardOfAFieldWithoutInputLine) {
    if (GetParam().linked)
        background->m_InputField = field;
    field->SetShouldHideMobileInput(GetParam().hideMobileInput);
    field->ActivateInputField();
    ASSERT_TRUE(field->touchKeyboardOpen());
    if (GetParam().keyboardHidden)
        field->HideTouchKeyboard();

    events->PointerDown({100, 100});

    EXPECT_EQ(field->isFocused(), !GetParam().closes);
    EXPECT_EQ(edits, GetParam().closes ? 1 : 0);
    EXPECT_EQ(field->touchKeyboardOpen(), !GetParam().closes && !GetParam().keyboardHidden);
}

INSTANTIATE_TEST_SUITE_P(Fields, ReactiveTable,
                         ::testing::Values(ReactiveCase{"Closes", true, true, false, true},
                                           ReactiveCase{"InputLineShown", true, false, false, false},
                                           ReactiveCase{"KeyboardAlreadyHidden", true, true, true, false},
                                           ReactiveCase{"NoField", false, true, false, false}),
                         engine::testing::NameField());

TEST_F(InputFieldHelpersTest, TheKeyboardOpensWithTheEditAndClosesWithIt) {
    EXPECT_FALSE(field->touchKeyboardOpen());
    events->Click({500, 950});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(field->touchKeyboardOpen());
    field->DeactivateInputField();
    EXPECT_FALSE(field->touchKeyboardOpen());
}

TEST_F(InputFieldHelpersTest, TheReactiveFindsTheFieldOnItsOwnObject) {
    Ref<VexaInputFieldReactive> own = field->gameObject()->AddComponent<VexaInputFieldReactive>();
    EXPECT_EQ(own->m_InputField, field);
    EXPECT_FALSE(background->m_InputField);
}

TEST_F(InputFieldHelpersTest, DraggingOnAFieldScrollsTheListItWasGiven) {
    // A vertical list whose row holds the field; the field's own object takes the drags.
    Ref<engine::ScrollRect> list =
        MakeRect("List", canvas->gameObject(), {0, 0, 1080, 800})->gameObject()->AddComponent<engine::ScrollRect>();
    Ref<engine::RectTransform> content = MakeRect("Content", list->gameObject(), {0, -1200, 1080, 2000});
    list->SetContent(content);
    list->SetHorizontal(false);
    list->SetInertia(false);
    list->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    Ref<engine::InputField> rowField = MakeImage("RowField", content->gameObject(), {100, 1500, 400, 100})
                                           ->gameObject()
                                           ->AddComponent<engine::InputField>();
    Ref<InputFieldDragHandler> handler = rowField->gameObject()->AddComponent<InputFieldDragHandler>();
    handler->parentScrollRect = list;
    ASSERT_EQ(TopAt({300, 350}), "RowField");

    events->PointerDown({300, 350});
    events->PointerMove({300, 365});
    events->PointerMove({300, 465});
    events->PointerUp({300, 465});

    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -1200.0f + 100.0f);
    EXPECT_FALSE(list->isDragging());
}

TEST_F(InputFieldHelpersTest, WithoutAListTheDragIsDropped) {
    field->gameObject()->AddComponent<InputFieldDragHandler>();
    events->PointerDown({500, 950});
    events->PointerMove({500, 1100});
    events->PointerUp({500, 1100});
    EXPECT_EQ(events->GetPointerData(0)->pointerDrag, nullptr);
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Exception), 0u);
}

} // namespace
