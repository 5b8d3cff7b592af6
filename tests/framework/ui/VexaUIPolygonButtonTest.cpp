/*
 * Checks that a touch hits the button only inside the polygon of the collider on its own game
 * object. The fixture lays one U-shaped button over a backdrop, so a miss shows twice: the
 * button's location check answers false, and the topmost object at that point is the backdrop.
 * Further tests cover clicks, a destroyed or absent collider, touches taken through a camera, and
 * a template that is read and written back.
 */
#include "framework/ui/VexaUIPolygonButton.h"

#include "engine/appfw/Template.h"
#include "engine/appfw/TemplateReader.h"
#include "engine/appfw/TemplateWriter.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;
using engine::Vector2;

// A 400 x 400 polygon button at screen (100, 100) on a canvas drawn onto the screen, shaped as a "U" whose notch
// runs from local (100, 100) to (200, 300), filling 300 x 300 of it; a backdrop image lies under it.
class VexaUIPolygonButtonTest : public ui_test::UiTest {
protected:
    VexaUIPolygonButtonTest() {
        canvas = MakeCanvas("Canvas");
        MakeImage("Backdrop", canvas->gameObject(), {0, 0, 1080, 1920});
        button = MakeRect("Polygon", canvas->gameObject(), {100, 100, 400, 400})
                     ->gameObject()
                     ->AddComponent<VexaUIPolygonButton>();
        collider = button->gameObject()->AddComponent<engine::PolygonCollider2D>();
        // The points are in the button's local space and walk the outline once; the corners at
        // (200, 100) and (100, 100) form the bottom of the notch.
        collider->SetPoints({{0, 0}, {300, 0}, {300, 300}, {200, 300}, {200, 100}, {100, 100}, {100, 300}, {0, 300}});
    }

    Ref<engine::Canvas> canvas;
    Ref<VexaUIPolygonButton> button;
    Ref<engine::PolygonCollider2D> collider;
};

struct HitCase {
    const char* name;
    Vector2 screen;
    bool hit;
};

class PolygonHitTest : public VexaUIPolygonButtonTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(PolygonHitTest, OnlyTouchesInsideThePolygonHitTheButton) {
    EXPECT_EQ(button->IsRaycastLocationValid(GetParam().screen, nullptr), GetParam().hit);
    EXPECT_EQ(TopAt(GetParam().screen), GetParam().hit ? "Polygon" : "Backdrop");
}

// Taking the button's corner (100, 100) off gives the local point: LeftArm becomes (50, 250), Base
// (150, 50), ConcaveNotch (150, 200), and the point beside the shape (350, 50), still within the
// 400 wide rectangle but past the outline's 300.
INSTANTIATE_TEST_SUITE_P(Points, PolygonHitTest,
                         ::testing::Values(HitCase{"LeftArm", {150, 350}, true}, HitCase{"Base", {250, 150}, true},
                                           HitCase{"ConcaveNotch", {250, 300}, false},
                                           HitCase{"InsideTheRectangleBesideTheShape", {450, 150}, false},
                                           HitCase{"OutsideTheRectangle", {600, 150}, false}),
                         engine::testing::NameField());

TEST_F(VexaUIPolygonButtonTest, AClickInTheNotchDoesNotPressTheButton) {
    int clicks = 0;
    button->gameObject()->AddComponent<engine::Button>()->onClick().AddListener([&clicks] { ++clicks; });
    // The later click in the left arm shows that the listener does work, so the count of 0 here is
    // due to the notch.
    events->Click({250, 300});
    EXPECT_EQ(clicks, 0);
    events->Click({150, 350});
    EXPECT_EQ(clicks, 1);
}

TEST_F(VexaUIPolygonButtonTest, ItDrawsNothingAndKeepsTheColliderItFoundFirst) {
    EXPECT_TRUE(button->mesh().vertices.empty());
    EXPECT_EQ(button->Polygon(), collider);
    // Once the collider is destroyed the button has no polygon, and a point that was a hit before
    // becomes a miss.
    engine::Object::DestroyImmediate(collider);
    EXPECT_FALSE(button->Polygon());
    EXPECT_FALSE(button->IsRaycastLocationValid({150, 350}, nullptr));
}

TEST_F(VexaUIPolygonButtonTest, ThroughACameraTheTouchIsTakenIntoTheWorldAtDepthZero) {
    // One world unit per pixel, the screen's centre at the world origin.
    Ref<engine::Camera> camera = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0, 0, -10});
    // The orthographic size is half the view height, so 960 spans 1920 pixels. Touch (590, 1210)
    // becomes world (50, 250) in the left arm; the next two become (150, 250) in the notch and
    // (-50, 250) left of the shape.
    camera->SetOrthographicSize(960);
    button->transform()->SetPosition({0, 0, 0});
    EXPECT_TRUE(button->IsRaycastLocationValid({540 + 50, 960 + 250}, camera));
    EXPECT_FALSE(button->IsRaycastLocationValid({540 + 150, 960 + 250}, camera));
    EXPECT_FALSE(button->IsRaycastLocationValid({540 - 50, 960 + 250}, camera));
}

TEST_F(VexaUIPolygonButtonTest, ATemplateGivesTheColliderItsPointsAndWritesThemBack) {
    VexaUIPolygonButton::RegisterComponentType();
    // The template lists the button before its collider, so Polygon() has to find a collider that
    // was added later.
    const auto layout = engine::appfw::TemplateReader::Read(
        std::string_view(R"({"name": "Shape", "rect": {}, "components": [{"type": "VexaUIPolygonButton"},
            {"type": "PolygonCollider2D", "properties": {"offset": [1, 2], "points": [[0, 0], [10, 0], [0, 10]]}}]})"),
        "Shape.template");
    const Ref<engine::PolygonCollider2D> read = layout->Root()->GetComponent<engine::PolygonCollider2D>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->offset(), Vector2(1, 2));
    EXPECT_EQ(read->points(), (std::vector<Vector2>{{0, 0}, {10, 0}, {0, 10}}));
    EXPECT_EQ(layout->Root()->GetComponent<VexaUIPolygonButton>()->Polygon(), read);

    const std::string written = engine::json::Dump(engine::appfw::TemplateWriter::Write(layout->Root()));
    EXPECT_NE(written.find(R"("points":[[0.0,0.0],[10.0,0.0],[0.0,10.0]])"), std::string::npos) << written;
}

TEST_F(VexaUIPolygonButtonTest, WithoutAColliderNothingHits) {
    Ref<VexaUIPolygonButton> bare =
        MakeRect("Bare", canvas->gameObject(), {700, 700, 100, 100})->gameObject()->AddComponent<VexaUIPolygonButton>();
    // The point is the centre of the bare rectangle, so only the lacking collider can make it
    // miss.
    EXPECT_FALSE(bare->IsRaycastLocationValid({750, 750}, nullptr));
    EXPECT_EQ(TopAt({750, 750}), "Backdrop");
}

} // namespace
