/*
 * Builds a form template with a canvas and several widgets, instantiates it and inspects the copy.
 * The tests cover the settings carried over, the references between parts, which must lead to the
 * copy's own parts, and the listeners, which must stay behind. The constructor sets up names and
 * values that the tests look up again by path, so the two have to change together.
 */
#include "UiTestSupport.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// A form template outside the scene, with widgets that refer to each other and to a camera of the scene.
class UiInstantiateTest : public ui_test::UiTest {
protected:
    // Runs before each test, so each one starts with a fresh template. The camera is made in the
    // scene and not under the form, which makes it the one reference that leads out of the
    // template.
    UiInstantiateTest() {
        camera = GameObject::Create("UICamera")->AddComponent<Camera>();
        form = GameObject::CreateTemplate("Form");
        form->AddComponent<RectTransform>();
        Ref<Canvas> canvas = form->AddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        // The override is on, so the 7 is the effective order and not just a stored one; the copy
        // is checked for both.
        canvas->SetSortingOrder(7);
        canvas->SetWorldCamera(camera);
        form->AddComponent<GraphicRaycaster>();
        form->AddComponent<CanvasGroup>()->SetAlpha(0.5f);

        Ref<Image> ok = MakeImage("Ok", form, {10, 10, 100, 50});
        ok->SetColor(Color::red());
        ok->SetRaycastTarget(true);
        button = ok->gameObject()->AddComponent<Button>();
        button->SetTargetGraphic(ok);
        // Counts clicks on the template's own button. A copy that took this listener along would
        // raise the same counter, because the lambda holds the fixture's pointer.
        button->onClick().AddListener([this] { ++templateClicks; });

        Ref<ToggleGroup> group = MakeRect("Group", form, {0, 0, 10, 10})->gameObject()->AddComponent<ToggleGroup>();
        group->SetAllowSwitchOff(true);
        Ref<Image> check = MakeImage("Check", form, {200, 10, 50, 50});
        Ref<Toggle> toggle = check->gameObject()->AddComponent<Toggle>();
        // Joins the toggle to a group that is its sibling, so a copy has to remap a reference
        // across branches and not only from parent to child.
        toggle->SetGroup(group);
        toggle->SetGraphic(MakeImage("Mark", check->gameObject(), {0, 0, 10, 10}));

        Ref<Slider> slider = MakeRect("Slider", form, {0, 100, 200, 20})->gameObject()->AddComponent<Slider>();
        slider->SetFillRect(MakeRect("Fill", slider->gameObject(), {0, 0, 0, 0}));
        // The maximum is raised before the value is set, so that 4 lies inside the range when it
        // arrives.
        slider->SetMaxValue(10);
        slider->SetWholeNumbers(true);
        slider->SetValue(4);

        Ref<InputField> field = MakeRect("Field", form, {0, 200, 200, 40})->gameObject()->AddComponent<InputField>();
        field->SetTextComponent(
            MakeRect("Label", field->gameObject(), {0, 0, 200, 40})->gameObject()->AddComponent<Text>());
        // The limit of 8 is in place before the text; "name" has 4 characters and fits whole.
        field->SetCharacterLimit(8);
        field->SetText("name");

        Ref<ScrollRect> list = MakeRect("List", form, {0, 300, 200, 200})->gameObject()->AddComponent<ScrollRect>();
        Ref<RectTransform> viewport = MakeRect("Viewport", list->gameObject(), {0, 0, 200, 200});
        list->SetViewport(viewport);
        list->SetContent(MakeRect("Content", viewport->gameObject(), {0, 0, 200, 600}));
        list->SetHorizontal(false);
    }

    // Finds a component by the path of its object below root; an empty path means root itself. An
    // unknown path gives an empty reference, and the tests use most results without a check, so
    // paths must match the names built in the constructor.
    template <class T> static Ref<T> On(const Ref<GameObject>& root, const char* path) {
        const Ref<Transform> found = path[0] ? root->transform()->Find(path) : root->transform();
        return found ? found->GetComponent<T>() : Ref<T>();
    }

    Ref<Camera> camera;
    Ref<GameObject> form;
    Ref<Button> button;
    // Raised by the listener on the template's button and expected to stay 0 when a copy is
    // clicked.
    int templateClicks = 0;
};

TEST_F(UiInstantiateTest, ACopyKeepsTheSettingsOfEveryUiComponent) {
    Ref<GameObject> copy = Object::Instantiate(form);

    // Read on the copy only, with the values written to the template: order 7, alpha 0.5, slider
    // value 4 and so on. A component that lost a field while being copied would show its default
    // here.
    EXPECT_EQ(On<Canvas>(copy, "")->sortingOrder(), 7);
    EXPECT_TRUE(On<Canvas>(copy, "")->overrideSorting());
    EXPECT_FLOAT_EQ(On<CanvasGroup>(copy, "")->alpha(), 0.5f);
    EXPECT_EQ(On<Image>(copy, "Ok")->color(), Color::red());
    EXPECT_TRUE(On<ToggleGroup>(copy, "Group")->allowSwitchOff());
    EXPECT_FLOAT_EQ(On<Slider>(copy, "Slider")->value(), 4);
    EXPECT_TRUE(On<Slider>(copy, "Slider")->wholeNumbers());
    EXPECT_EQ(On<InputField>(copy, "Field")->text(), "name");
    EXPECT_EQ(On<InputField>(copy, "Field")->characterLimit(), 8);
    EXPECT_FALSE(On<ScrollRect>(copy, "List")->horizontal());
}

TEST_F(UiInstantiateTest, ReferencesInsideTheTemplatePointAtTheCopysOwnParts) {
    Ref<GameObject> copy = Object::Instantiate(form);

    // Both sides are looked up in the copy, so a reference still leading to the template's image
    // would compare unequal.
    EXPECT_EQ(On<Button>(copy, "Ok")->targetGraphic(), On<Image>(copy, "Ok"));
    Ref<Toggle> toggle = On<Toggle>(copy, "Check");
    EXPECT_EQ(toggle->group(), On<ToggleGroup>(copy, "Group"));
    EXPECT_EQ(toggle->graphic(), On<Image>(copy, "Check/Mark"));
    // The group must list the copied toggle and nothing else. An entry for the template's toggle,
    // or a second one for the copy, would make the lists differ.
    EXPECT_EQ(On<ToggleGroup>(copy, "Group")->toggles(), std::vector<Ref<Toggle>>{toggle});
    EXPECT_EQ(On<Slider>(copy, "Slider")->fillRect(), On<RectTransform>(copy, "Slider/Fill"));
    EXPECT_EQ(On<InputField>(copy, "Field")->textComponent(), On<Text>(copy, "Field/Label"));
    EXPECT_EQ(On<ScrollRect>(copy, "List")->viewport(), On<RectTransform>(copy, "List/Viewport"));
    EXPECT_EQ(On<ScrollRect>(copy, "List")->content(), On<RectTransform>(copy, "List/Viewport/Content"));
    // A reference that leads out of the template is kept.
    EXPECT_EQ(On<Canvas>(copy, "")->worldCamera(), camera);
}

TEST_F(UiInstantiateTest, ACopysWidgetsStartWithoutTheTemplatesListenersAndWork) {
    Ref<GameObject> copy = Object::Instantiate(form);
    Ref<Button> copied = On<Button>(copy, "Ok");
    // Checked before the test adds its own listener, which would otherwise hide one that came
    // along with the copy.
    EXPECT_EQ(copied->onClick().ListenerCount(), 0u);
    int clicks = 0;
    copied->onClick().AddListener([&clicks] { ++clicks; });

    // The point lies on "Ok", which spans 10 to 110 across and 10 to 60 up.
    events->Click({50, 30});

    EXPECT_EQ(clicks, 1);
    // Still zero, so the click ran neither the template's button nor a listener inherited from it.
    EXPECT_EQ(templateClicks, 0);
}

} // namespace
