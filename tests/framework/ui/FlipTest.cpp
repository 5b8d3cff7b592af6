/*
 * Checks a mesh effect that mirrors an image's vertices through the centre of its rectangle. The
 * parameterised test adds the effect to a real image and compares the image's mesh before and
 * after, once per flip direction. The last test skips the image's own mesh and passes a hand-built
 * triangle straight to ModifyMesh, so the arithmetic can be followed on one vertex.
 */
#include "framework/ui/Flip.h"

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;

struct FlipCase {
    const char* name;
    EFlipType type;
    engine::Vector2 from;
    engine::Vector2 to;
};

class FlipTest : public ui_test::UiTest, public ::testing::WithParamInterface<FlipCase> {};

// A 100 x 50 image from local (0, 0): the first vertex of its quad sits at its lower-left corner.
TEST_P(FlipTest, VerticesAreMirroredThroughTheRectanglesCentre) {
    auto canvas = MakeCanvas("Canvas");
    auto image = MakeImage("Picture", canvas->gameObject(), {0, 0, 100, 50});
    // A copy, not a reference: the image's mesh changes once the effect is added, and the
    // unflipped vertices are needed until the end.
    const auto plain = image->mesh().vertices;
    auto flip = image->gameObject()->AddComponent<Flip>();
    flip->SetFlipType(GetParam().type);
    const auto& flipped = image->mesh().vertices;
    // The effect leaves two triangles with three vertices each.
    ASSERT_EQ(flipped.size(), 6u);
    bool found = false;
    for (const auto& vertex : plain) {
        if (vertex.position.x == GetParam().from.x && vertex.position.y == GetParam().from.y)
            found = true;
    }
    // Guards the case data: the starting corner has to exist in the unflipped mesh.
    ASSERT_TRUE(found);
    bool moved = false;
    for (const auto& vertex : flipped) {
        if (vertex.position.x == GetParam().to.x && vertex.position.y == GetParam().to.y)
            moved = true;
    }
    EXPECT_TRUE(moved);
    // Switching the effect off brings back the vertex count of the unflipped mesh.
    flip->SetEnabled(false);
    EXPECT_EQ(image->mesh().vertices.size(), plain.size());
}

INSTANTIATE_TEST_SUITE_P(Types, FlipTest,
                         ::testing::Values(FlipCase{"Horizontal", EFlipType::Horizontal, {0, 0}, {100, 0}},
                                           FlipCase{"Vertical", EFlipType::Vertical, {0, 0}, {0, 50}},
                                           FlipCase{"Both", EFlipType::HorizontalAndVertical, {0, 0}, {100, 50}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The centre lies at x = 50, so x = 10 becomes 2 * 50 - 10 = 90. No flip type is set here, and y
// stays at 5, so a new effect mirrors horizontally.
TEST_F(FlipTest, AVertexAtTenMovesToNinetyAcrossAHundredWideRectangle) {
    auto canvas = MakeCanvas("Canvas");
    auto image = MakeImage("Picture", canvas->gameObject(), {0, 0, 100, 50});
    auto flip = image->gameObject()->AddComponent<Flip>();
    engine::VertexHelper helper;
    helper.AddVert(engine::Vector3(10, 5, 0), engine::Color32(255, 255, 255, 255), engine::Vector2());
    helper.AddVert(engine::Vector3(20, 5, 0), engine::Color32(255, 255, 255, 255), engine::Vector2());
    helper.AddVert(engine::Vector3(20, 15, 0), engine::Color32(255, 255, 255, 255), engine::Vector2());
    helper.AddTriangle(0, 1, 2);
    flip->ModifyMesh(helper);
    EXPECT_FLOAT_EQ(helper.vertices()[0].position.x, 90.0f);
    EXPECT_FLOAT_EQ(helper.vertices()[0].position.y, 5.0f);
}

} // namespace
