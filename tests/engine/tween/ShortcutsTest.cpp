/*
 * Checks the shortcut functions that tween one property of a scene component, plus the path
 * tweens. Each property case pairs a function that starts a one-second tween with one that reads
 * the property as a float, and a single test body samples it at the start, middle and end. The
 * remaining tests cover what happens when the component is destroyed or absent, and whether paths
 * meet their points and curve between them. Time moves when a test calls Step on the world, so
 * nothing changes between calls.
 */
#include "engine/tween/Shortcuts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/testing/World.h"
#include "engine/tween/MotionMath.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using engine::tween::Ease;

namespace {

// One scene object that carries every tweened kind of component.
struct Target {
    Ref<GameObject> object;
    Ref<RectTransform> rect;
    Ref<Image> image;
    Ref<CanvasGroup> group;
    Ref<Slider> slider;
    Ref<Text> text;
};

// The world is declared before the target, so it exists before any object is created and outlives
// the references held in the target.
class ShortcutTest : public ::testing::Test {
protected:
    ShortcutTest() {
        target.object = GameObject::Create("Target");
        target.rect = target.object->AddComponent<RectTransform>();
        target.image = target.object->AddComponent<Image>();
        target.group = target.object->AddComponent<CanvasGroup>();
        target.slider = target.object->AddComponent<Slider>();
        // The label hangs below the target's rect as a child object, so the text is reached
        // through its own object while the other components share one.
        Ref<GameObject> label = GameObject::Create("Label", target.rect.As<Transform>());
        target.text = label->AddComponent<Text>();
    }

    engine::testing::World world;
    Target target;
};

struct PropertyCase {
    const char* Name;
    // Sets the start state and starts a one-second tween toward the end state.
    std::function<tween::TweenPtr(Target&)> Start;
    // The tweened property, as a number.
    std::function<float(Target&)> Read;
    // With a linear ease the middle value is the average of the other two, for example 350 and 370
    // give 360.
    float StartValue, MidValue, EndValue;
};

class PropertyShortcuts : public ShortcutTest, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(PropertyShortcuts, TweenFromTheCurrentValueToTheTarget) {
    const PropertyCase& c = GetParam();
    // The shortcut starts with its own ease; setting Linear before the first step makes the
    // half-time value easy to predict.
    tween::TweenPtr handle = c.Start(target)->SetEase(Ease::Linear);
    // Creating the tween must not move the property; the first write comes with a step.
    EXPECT_FLOAT_EQ(c.Read(target), c.StartValue);
    world.Step(0.5f);
    EXPECT_NEAR(c.Read(target), c.MidValue, 1e-4f);
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(c.Read(target), c.EndValue);
    EXPECT_FALSE(handle->IsActive());
}

// Most cases start from the component's default, such as alpha 1, scale 1 or size 100. The others
// set a start value first, to show that the tween begins at the current value and not at a
// default.
INSTANTIATE_TEST_SUITE_P(
    Properties, PropertyShortcuts,
    ::testing::Values(
        PropertyCase{"Position",
                     [](Target& t) {
                         return tween::Move(t.rect.As<Transform>(), {4.0f, 8.0f, 0.0f}, 1.0f);
                     },
                     [](Target& t) { return t.rect->position().y; }, 0.0f, 4.0f, 8.0f},
        PropertyCase{"LocalPosition",
                     [](Target& t) {
                         // The start of 2 makes the middle 4; a tween that began at 0 would read 3
                         // there.
                         t.rect->SetLocalPosition({2.0f, 0.0f, 0.0f});
                         return tween::MoveLocal(t.rect.As<Transform>(), {6.0f, 0.0f, 0.0f}, 1.0f);
                     },
                     [](Target& t) { return t.rect->localPosition().x; }, 2.0f, 4.0f, 6.0f},
        PropertyCase{"UniformScale", [](Target& t) { return tween::Scale(t.rect.As<Transform>(), 3.0f, 1.0f); },
                     [](Target& t) { return t.rect->localScale().z; }, 1.0f, 2.0f, 3.0f},
        PropertyCase{"ScalePerAxis",
                     [](Target& t) { return tween::Scale(t.rect.As<Transform>(), Vector3(1.0f, 0.0f, 1.0f), 1.0f); },
                     [](Target& t) { return t.rect->localScale().y; }, 1.0f, 0.5f, 0.0f},
        PropertyCase{"RotationTheShortWay",
                     [](Target& t) {
                         // From 350 to 10 the short way is 20 degrees forwards. The angle
                         // therefore ends at 370 and passes 360 without wrapping, where the long
                         // way would read 180 at the middle.
                         t.rect->SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
                         return tween::RotateZ(t.rect.As<Transform>(), 10.0f, 1.0f);
                     },
                     [](Target& t) { return t.rect->localEulerAngles().z; }, 350.0f, 360.0f, 370.0f},
        PropertyCase{"AnchoredPosition",
                     [](Target& t) {
                         return tween::MoveAnchored(t.rect, {0.0f, 100.0f}, 1.0f);
                     },
                     [](Target& t) { return t.rect->anchoredPosition().y; }, 0.0f, 50.0f, 100.0f},
        PropertyCase{"AnchoredX",
                     [](Target& t) {
                         // The reader packs both axes into one number, x + 100 * y. With y held at
                         // 7 it goes 710, 700, 690, and any drift in y would shift it by a hundred
                         // for each unit.
                         t.rect->SetAnchoredPosition({10.0f, 7.0f});
                         return tween::MoveAnchoredX(t.rect, -10.0f, 1.0f);
                     },
                     [](Target& t) { return t.rect->anchoredPosition().x + t.rect->anchoredPosition().y * 100.0f; },
                     710.0f, 700.0f, 690.0f},
        PropertyCase{"SizeDelta",
                     [](Target& t) {
                         return tween::SizeDelta(t.rect, {200.0f, 40.0f}, 1.0f);
                     },
                     [](Target& t) { return t.rect->sizeDelta().x; }, 100.0f, 150.0f, 200.0f},
        PropertyCase{
            "ImageColour",
            [](Target& t) { return tween::ColorTo(t.image.As<Graphic>(), Color(0.0f, 1.0f, 1.0f, 1.0f), 1.0f); },
            [](Target& t) { return t.image->color().r; }, 1.0f, 0.5f, 0.0f},
        PropertyCase{"TextAlpha", [](Target& t) { return tween::Fade(t.text.As<Graphic>(), 0.0f, 1.0f); },
                     [](Target& t) { return t.text->color().a; }, 1.0f, 0.5f, 0.0f},
        PropertyCase{"CanvasGroupAlpha", [](Target& t) { return tween::Fade(t.group, 0.2f, 1.0f); },
                     [](Target& t) { return t.group->alpha(); }, 1.0f, 0.6f, 0.2f},
        PropertyCase{"ImageFill", [](Target& t) { return tween::Fill(t.image, 0.0f, 1.0f); },
                     [](Target& t) { return t.image->fillAmount(); }, 1.0f, 0.5f, 0.0f},
        PropertyCase{"SliderValue", [](Target& t) { return tween::SliderValue(t.slider, 1.0f, 1.0f); },
                     [](Target& t) { return t.slider->value(); }, 0.0f, 0.5f, 1.0f}),
    [](const ::testing::TestParamInfo<PropertyCase>& info) { return std::string(info.param.Name); });

TEST_F(ShortcutTest, AShortcutTweenDiesWithItsComponent) {
    tween::TweenPtr handle = tween::Fade(target.group, 0.0f, 1.0f)->SetEase(Ease::Linear);
    world.Step(0.25f);
    // Destroying the object takes its CanvasGroup along while the tween is a quarter done. The
    // steps after that must end the tween without reaching for the lost component.
    Object::DestroyImmediate(Ref<Object>(target.object));
    world.Step(0.25f);
    world.Step(1.0f);
    EXPECT_FALSE(handle->IsActive());
}

TEST_F(ShortcutTest, AMissingTargetGivesATweenThatDoesNothing) {
    int completes = 0;
    // An empty reference still yields a usable handle, so chained calls work without a null check.
    // The tween ends on the next step and OnComplete is not called.
    tween::TweenPtr handle = tween::Scale(Ref<Transform>(), 2.0f, 0.5f)->OnComplete([&] { ++completes; });
    world.Step(0.25f);
    EXPECT_FALSE(handle->IsActive()) << "a tween linked to nothing has nothing to move";
    EXPECT_EQ(completes, 0);
}

TEST_F(ShortcutTest, APathPassesThroughEveryPoint) {
    Ref<Transform> transform = target.rect.As<Transform>();
    transform->SetPosition({1.0f, 1.0f, 0.0f});
    const std::vector<Vector3> points = {{3.0f, 4.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, {8.0f, 5.0f, 0.0f}};
    // The returned handle is dropped, and the tween keeps running without it. The current position
    // serves as the first point, so three segments over three seconds reach one listed point each
    // second.
    tween::MovePath(transform, points, 3.0f)->SetEase(Ease::Linear);
    for (const Vector3& point : points) {
        world.Step(1.0f);
        EXPECT_NEAR(transform->position().x, point.x, 1e-4f);
        EXPECT_NEAR(transform->position().y, point.y, 1e-4f);
    }
}

TEST_F(ShortcutTest, ALocalPathBendsBetweenItsPoints) {
    Ref<Transform> transform = target.rect.As<Transform>();
    tween::MoveLocalPath(transform, {{1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, 2.0f)->SetEase(Ease::Linear);
    world.Step(0.5f);
    // The expected curve has the start (0, 0, 0) put in front, as the tween does. Half a second of
    // two is parameter 0.25, the middle of the first of two segments, where a straight line would
    // give y = 0.5.
    const Vector3 halfway = tween::CatmullRom({{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, 0.25f);
    EXPECT_NEAR(transform->localPosition().y, halfway.y, 1e-5f);
    EXPECT_GT(halfway.y, 0.5f) << "a curve, not straight lines between the points";
}

} // namespace
