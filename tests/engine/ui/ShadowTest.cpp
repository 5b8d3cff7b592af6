/*
 * Checks the copies that the Shadow and Outline effects add to a graphic's mesh: their number,
 * order, offset and colour. Each test puts effects on an image or a text, reads the mesh, which
 * applies them in component order, and compares the corners of its quads. Copies come before the
 * original geometry, so they are drawn under it. An effect leaves six vertices per quad, where a
 * plain image has four.
 */
#include "UiTestSupport.h"

#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class ShadowTest : public ui_test::UiTest {
protected:
    ShadowTest() { canvas = MakeCanvas("Canvas"); }

    // A 100 x 50 panel at the canvas's origin, in a colour.
    Ref<Image> MakePanel(const Color& color) {
        Ref<Image> image = MakeImage("Panel", canvas->gameObject(), {0, 0, 100, 50});
        image->SetColor(color);
        return image;
    }

    // The lower-left corner of each quad (six stream vertices) of the mesh.
    static std::vector<Vector3> QuadCorners(const UIMesh& mesh) {
        std::vector<Vector3> corners;
        // A quad is two triangles, and the first of its six indices names the lower-left vertex.
        // The loop condition keeps an incomplete last group from being read.
        for (std::size_t i = 0; i + 6 <= mesh.indices.size(); i += 6)
            corners.push_back(mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].position);
        return corners;
    }

    Ref<Canvas> canvas;
};

TEST_F(ShadowTest, AShadowPutsOneMovedCopyInItsColourBeforeTheGeometry) {
    Ref<Image> image = MakePanel(Color(1, 1, 1, 0.5f));
    Ref<Shadow> shadow = image->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectColor(Color(1, 0, 0, 1));
    shadow->SetEffectDistance({3, -2});

    const UIMesh& mesh = image->mesh();

    ASSERT_EQ(mesh.vertices.size(), 12u);
    EXPECT_EQ(QuadCorners(mesh), (std::vector<Vector3>{{3, -2, 0}, {0, 0, 0}}));
    // With useGraphicAlpha the copy's alpha is the effect's times the vertex's.
    EXPECT_EQ(mesh.vertices[0].color, Color32(255, 0, 0, 128));
    // Vertices 0 to 5 are the copy, so the image itself starts at 6. Its alpha of 0.5 becomes 128.
    EXPECT_EQ(mesh.vertices[6].color, Color32(255, 255, 255, 128));
    EXPECT_EQ(mesh.vertices[6].uv0, mesh.vertices[0].uv0);

    shadow->SetUseGraphicAlpha(false);
    EXPECT_EQ(image->mesh().vertices[0].color, Color32(255, 0, 0, 255));
}

TEST_F(ShadowTest, AShadowHasItsDefaultsAndKeepsItsDistanceInRange) {
    Ref<Image> image = MakePanel(Color::white());
    Ref<Shadow> shadow = image->gameObject()->AddComponent<Shadow>();

    EXPECT_EQ(shadow->effectDistance(), Vector2(1, -1));
    EXPECT_EQ(shadow->effectColor(), Color(0, 0, 0, 0.5f));
    EXPECT_TRUE(shadow->useGraphicAlpha());
    EXPECT_EQ(QuadCorners(image->mesh()).front(), Vector3(1, -1, 0));

    // Each component is limited on its own and keeps its sign.
    shadow->SetEffectDistance({1000, -700});
    EXPECT_EQ(shadow->effectDistance(), Vector2(Shadow::MaxEffectDistance, -Shadow::MaxEffectDistance));
}

TEST_F(ShadowTest, AnOutlinePutsFourCopiesOneToEachCornerBeforeTheGeometry) {
    Ref<Image> image = MakePanel(Color::white());
    Ref<Outline> outline = image->gameObject()->AddComponent<Outline>();
    outline->SetEffectDistance({2, 1});

    EXPECT_EQ(QuadCorners(image->mesh()),
              (std::vector<Vector3>{{2, 1, 0}, {2, -1, 0}, {-2, 1, 0}, {-2, -1, 0}, {0, 0, 0}}));
}

TEST_F(ShadowTest, EffectsOnATextCopyEveryCharacterAndStackInComponentOrder) {
    Ref<Text> text = MakeRect("Label", canvas->gameObject(), {0, 0, 100, 20})->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("ab");
    text->gameObject()->AddComponent<Shadow>();
    text->gameObject()->AddComponent<Outline>();

    // The outline copies the shadowed text: 4 x (shadow + text), then shadow and text.
    const std::vector<Vector3> corners = QuadCorners(text->mesh());
    // Five layers (four outline copies and the source) of shadow and text, two characters each,
    // make 20 quads. Quad 0 is the shadow's (1, -1) moved by the outline's (1, -1); quads 16 and
    // 17 are the plain shadow, 18 and 19 the text.
    ASSERT_EQ(corners.size(), 5u * 2u * 2u);
    EXPECT_EQ(corners[0], Vector3(2, -2, 0));
    EXPECT_EQ(corners[16], Vector3(1, -1, 0));
    EXPECT_EQ(corners[18], Vector3(0, 0, 0));
    EXPECT_EQ(corners[19], Vector3(10, 0, 0));
}

TEST_F(ShadowTest, ADisabledEffectLeavesTheGeometryAlone) {
    Ref<Image> image = MakePanel(Color::white());
    Ref<Outline> outline = image->gameObject()->AddComponent<Outline>();
    // Five quads of six vertices. Reading the mesh here also brings it up to date, so the dirty
    // flag checked below comes from disabling the outline.
    ASSERT_EQ(image->mesh().vertices.size(), 30u);

    outline->SetEnabled(false);

    EXPECT_TRUE(image->verticesDirty());
    EXPECT_EQ(image->mesh().vertices.size(), 4u);
}

} // namespace
