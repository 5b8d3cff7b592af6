/*
 * Checks the geometry that images and texts generate: vertex counts, positions, colours and
 * indices. Meshes are read straight from the graphic without a frame step, so changes have to be
 * reflected when the mesh is next asked for. A small mesh effect that mirrors its input shows that
 * effects run after the graphic's own geometry is built.
 */
#include "UiTestSupport.h"

#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>

using namespace engine;

namespace {

// Mirrors every vertex through the centre of the graphic's rectangle, left to right.
class MirrorX : public BaseMeshEffect {
public:
    // Reflects x about the centre cx as 2 * cx - x: in a rectangle from 0 to 100, an x of 10
    // becomes 90. The stream holds three vertices per triangle, so a quad of 4 shared vertices
    // comes back as 6 separate ones.
    void ModifyMesh(VertexHelper& vertices) override {
        const Rect area = graphic()->GetPixelAdjustedRect();
        std::vector<UIVertex> stream;
        vertices.GetUIVertexStream(stream);
        for (UIVertex& vertex : stream)
            vertex.position.x = 2.0f * area.center().x - vertex.position.x;
        vertices.AddUIVertexTriangleStream(stream);
    }
};

class MeshTest : public ui_test::UiTest {
protected:
    MeshTest() { canvas = MakeCanvas("Canvas"); }
    Ref<Canvas> canvas;
};

TEST_F(MeshTest, AGraphicDrawsOneQuadOverItsRectangleInItsColour) {
    Ref<Image> image = MakeImage("Panel", canvas->gameObject(), {0, 0, 100, 50});
    image->SetColor(Color::red());

    const UIMesh& mesh = image->mesh();

    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Two triangles share the diagonal from vertex 0, lower left, to vertex 2, upper right.
    EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(mesh.vertices[0].position, Vector3(0, 0, 0));
    EXPECT_EQ(mesh.vertices[2].position, Vector3(100, 50, 0));
    EXPECT_EQ(mesh.vertices[1].color, Color32(255, 0, 0, 255));
}

TEST_F(MeshTest, ATiledImageOfTinyTilesOverAWholeScreenKeepsItsCopiesBounded) {
    Ref<Image> image = MakeImage("Floor", canvas->gameObject(), {0, 0, 1080, 1920});
    // A 1-pixel sprite at 100 pixels per unit tiles every 0.01 units: 2 x 10^10 copies unbounded.
    image->SetSprite(Sprite::Create(std::make_shared<Texture2D>(1, 1), {0.5f, 0.5f}));
    image->SetType(Image::Type::Tiled);

    const UIMesh& mesh = image->mesh();

    // The lower bound shows that the image is still tiled in many quads of 4 vertices, not
    // replaced by a single stretched one; the upper bound caps them at 16000.
    EXPECT_GT(mesh.vertices.size(), 4u * 10000u);
    EXPECT_LE(mesh.vertices.size(), 4u * 16000u);
    float right = 0.0f, top = 0.0f;
    for (const UIVertex& vertex : mesh.vertices) {
        right = std::max(right, vertex.position.x);
        top = std::max(top, vertex.position.y);
    }
    EXPECT_FLOAT_EQ(right, 1080.0f) << "the copies still cover the rectangle";
    EXPECT_FLOAT_EQ(top, 1920.0f);
}

TEST_F(MeshTest, AnEnabledMeshEffectChangesTheGeometryAndTogglingItRebuildsIt) {
    Ref<Image> image = MakeImage("Panel", canvas->gameObject(), {0, 0, 100, 50});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    // Only the left tenth is drawn, from 0 to 10. That makes the shape lopsided, so its mirror
    // image, from 100 down to 90, can be told from the original.
    image->SetFillAmount(0.1f);
    ASSERT_FLOAT_EQ(image->mesh().vertices[0].position.x, 0.0f);

    Ref<MirrorX> effect = image->gameObject()->AddComponent<MirrorX>();
    // Adding the effect alone must mark the geometry as stale; otherwise the next read would
    // return the unmirrored mesh.
    EXPECT_TRUE(image->verticesDirty());
    const UIMesh& mirrored = image->mesh();
    ASSERT_EQ(mirrored.vertices.size(), 6u);
    EXPECT_FLOAT_EQ(mirrored.vertices[0].position.x, 100.0f);
    EXPECT_FLOAT_EQ(mirrored.vertices[2].position.x, 90.0f);

    effect->SetEnabled(false);
    // Back to the plain geometry, so disabling the effect also triggers a rebuild.
    EXPECT_FLOAT_EQ(image->mesh().vertices[0].position.x, 0.0f);
}

TEST_F(MeshTest, TextDrawsAQuadPerCharacterPlacedByItsAlignment) {
    Ref<Text> text = MakeRect("Label", canvas->gameObject(), {0, 0, 100, 40})->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetAlignment(TextAnchor::MiddleRight);
    text->SetText("<b>a b</b>");

    const UIMesh& mesh = text->mesh();

    // The bold tags are markup and get no quads: "a", the space and "b" give 3 * 4 = 12 vertices.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    // Three units of 10 end at the right edge; the line is centred vertically; the space's quad has no width.
    EXPECT_EQ(mesh.vertices[0].position, Vector3(70, 10, 0));
    // Vertices 4 and 6 are opposite corners of the space's quad, so equal x values show its zero
    // width; "b" still ends at 100, so the space does advance the line by 10.
    EXPECT_EQ(mesh.vertices[4].position, Vector3(80, 10, 0));
    EXPECT_EQ(mesh.vertices[6].position, Vector3(80, 30, 0));
    EXPECT_EQ(mesh.vertices[10].position, Vector3(100, 30, 0));
}

} // namespace
