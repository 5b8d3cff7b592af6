/*
 * Checks an outline effect that grows each triangle of a graphic's mesh outwards, stretches its
 * texture coordinates to match and records their original box in two more channels. Its material
 * is looked up by colour and width in a static dictionary, so equal outlines share one. Because
 * that dictionary and the vertex list are static, the fixture resets the process state around each
 * test. MakeOutline sets up an enabled outline, and the tests then inspect its material or pass a
 * small mesh to ModifyMesh.
 */
#include "framework/ui/VexaTextOutline.h"

#include "engine/base/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Ref;
using engine::UIVertex;
using engine::Vector2;

class VexaTextOutlineTest : public ui_test::UiTest {
protected:
    VexaTextOutlineTest() {
        // Has to come before anything is created: one test counts the dictionary's entries and
        // would also count those of earlier tests.
        engine::ResetProcessState();
        canvas = MakeCanvas("Canvas");
    }
    // A destructor's body runs before the members go, so the reset happens while the canvas and
    // the template are still held.
    ~VexaTextOutlineTest() override { engine::ResetProcessState(); }

    // An outline on a new image, enabled after its settings are in place.
    Ref<VexaTextOutline> MakeOutline(const std::string& name, const engine::Color& color, int width) {
        Ref<engine::Image> image = MakeImage(name, canvas->gameObject(), {0, 0, 100, 50});
        Ref<VexaTextOutline> outline = image->gameObject()->AddComponent<VexaTextOutline>();
        // Turning the outline off and on again lets it take up colour, width and template
        // together. The tests expect its material to be in place when this helper returns.
        outline->SetEnabled(false);
        outline->OutlineColor = color;
        outline->OutlineWidth = width;
        outline->OutlineMat = template_;
        outline->SetEnabled(true);
        return outline;
    }

    // A 20 x 10 glyph quad from (0, 0) showing the whole texture, as the triangles (0, 1, 2) and (2, 3, 0) of its
    // lower-left, upper-left, upper-right and lower-right corners.
    static engine::VertexHelper GlyphQuad() {
        engine::VertexHelper vh;
        vh.AddUIVertexQuad({UIVertex::Simple({0, 0}, {255, 255, 255, 255}, {0, 0}),
                            UIVertex::Simple({0, 10}, {255, 255, 255, 255}, {0, 1}),
                            UIVertex::Simple({20, 10}, {255, 255, 255, 255}, {1, 1}),
                            UIVertex::Simple({20, 0}, {255, 255, 255, 255}, {1, 0})});
        return vh;
    }

    Ref<engine::Canvas> canvas;
    // Given to every outline as OutlineMat; the materials made for them must have its shader.
    std::shared_ptr<engine::Material> template_ = std::make_shared<engine::Material>("UI/Outline");
};

// Vertex is an index into the 6 vertices that the quad's 4 become, so the two corners on the
// diagonal appear twice.
struct CornerCase {
    const char* Name;
    int Vertex;
    Vector2 Position;
    Vector2 Uv;
};

// The centre is the middle of the triangle's bounding box, not the mean of its corners. Both
// triangles of a quad share that point, so the doubled corners on the diagonal move alike and the
// quad does not tear. For the upper-left corner, x 0 lies left of 10 and goes to -2, and y 10 lies
// above 5 and goes to 12.
class CornerTable : public VexaTextOutlineTest, public ::testing::WithParamInterface<CornerCase> {};

// Width 2: every corner moves 2 away from its triangle's centre (10, 5) on both axes; 2 units are 0.1 of the
// texture across and 0.2 up.
TEST_P(CornerTable, EveryCornerOfAGlyphQuadGrowsByTheWidth) {
    const CornerCase& c = GetParam();
    Ref<VexaTextOutline> outline = MakeOutline("Glyph", {1, 1, 1, 1}, 2);
    engine::VertexHelper vh = GlyphQuad();

    outline->ModifyMesh(vh);

    ASSERT_EQ(vh.vertices().size(), 6u);
    const UIVertex& v = vh.vertices()[static_cast<std::size_t>(c.Vertex)];
    EXPECT_FLOAT_EQ(v.position.x, c.Position.x);
    EXPECT_FLOAT_EQ(v.position.y, c.Position.y);
    // The shifts come from divisions such as 2 / 20, so the coordinates are compared with a small
    // tolerance.
    EXPECT_NEAR(v.uv0.x, c.Uv.x, 1e-6);
    EXPECT_NEAR(v.uv0.y, c.Uv.y, 1e-6);
    // uv1 and uv2 hold the lower and upper corners of the coordinates before growing, 0 to 1,
    // although uv0 now reaches from -0.2 to 1.2.
    EXPECT_EQ(v.uv1, engine::Vector4(0, 0, 0, 0));
    EXPECT_EQ(v.uv2, engine::Vector4(1, 1, 0, 0));
    EXPECT_EQ(v.normal, UIVertex::simpleVert().normal);
}

INSTANTIATE_TEST_SUITE_P(VexaTextOutline, CornerTable,
                         ::testing::Values(CornerCase{"FirstLowerLeft", 0, {-2, -2}, {-0.1f, -0.2f}},
                                           CornerCase{"FirstUpperLeft", 1, {-2, 12}, {-0.1f, 1.2f}},
                                           CornerCase{"FirstUpperRight", 2, {22, 12}, {1.1f, 1.2f}},
                                           CornerCase{"SecondUpperRight", 3, {22, 12}, {1.1f, 1.2f}},
                                           CornerCase{"SecondLowerRight", 4, {22, -2}, {1.1f, -0.2f}},
                                           CornerCase{"SecondLowerLeft", 5, {-2, -2}, {-0.1f, -0.2f}}),
                         [](const ::testing::TestParamInfo<CornerCase>& info) { return std::string(info.param.Name); });

TEST_F(VexaTextOutlineTest, WidthZeroGivesNoMaterialAndKeepsThePositions) {
    Ref<VexaTextOutline> outline = MakeOutline("Plain", {1, 0, 0, 1}, 0);
    EXPECT_FALSE(outline->graphic()->hasOwnMaterial());
    engine::VertexHelper vh = GlyphQuad();
    std::vector<UIVertex> before;
    // ModifyMesh leaves 6 vertices where the quad had 4, so the comparison needs the flattened
    // form from before the call.
    vh.GetUIVertexStream(before);

    outline->ModifyMesh(vh);

    ASSERT_EQ(vh.vertices().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(vh.vertices()[i].position, before[i].position);
        EXPECT_EQ(vh.vertices()[i].uv0, before[i].uv0);
    }
    // The texture-coordinate box is still filled in.
    EXPECT_EQ(vh.vertices()[0].uv2, engine::Vector4(1, 1, 0, 0));
}

TEST_F(VexaTextOutlineTest, OutlinesOfOneColourAndWidthShareOneMaterial) {
    Ref<VexaTextOutline> first = MakeOutline("First", {1, 0, 0, 1}, 1);
    Ref<VexaTextOutline> second = MakeOutline("Second", {1, 0, 0, 1}, 1);
    Ref<VexaTextOutline> wider = MakeOutline("Wider", {1, 0, 0, 1}, 2);

    ASSERT_TRUE(first->mOutlineMat);
    EXPECT_EQ(second->mOutlineMat, first->mOutlineMat);
    EXPECT_NE(wider->mOutlineMat, first->mOutlineMat);
    EXPECT_EQ(second->graphic()->material(), first->mOutlineMat);
    EXPECT_EQ(first->mOutlineMat->shader(), template_->shader());
    EXPECT_EQ(first->mOutlineMat->GetColor("_OutlineColor"), engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(first->mOutlineMat->GetFloat("_OutlineWidth"), 1.0f);
    // Three outlines, two entries: the first two share one and the wider one has its own.
    EXPECT_EQ(VexaTextOutline::m_outlineMatDic.size(), 2u);
    // The key is the colour with three decimals, a bar and the width, so colours that differ only
    // beyond the third decimal fall on the same material.
    EXPECT_EQ(VexaTextOutline::m_outlineMatDic.at("RGBA(1.000, 0.000, 0.000, 1.000)|1"), first->mOutlineMat);

    // Disabling has to take the shared material off the graphic again.
    second->SetEnabled(false);
    EXPECT_FALSE(second->graphic()->hasOwnMaterial());
}

TEST_F(VexaTextOutlineTest, EnablingAddsTheTwoBoxChannelsToTheCanvas) {
    // Starts from a channel the outline does not need, to show that enabling adds to the canvas's
    // set instead of replacing it. It has to be set before MakeOutline, which enables the outline.
    canvas->SetAdditionalShaderChannels(engine::AdditionalCanvasShaderChannels::Normal);
    MakeOutline("Glyph", {1, 1, 1, 1}, 1);
    EXPECT_EQ(canvas->additionalShaderChannels(), engine::AdditionalCanvasShaderChannels::Normal |
                                                      engine::AdditionalCanvasShaderChannels::TexCoord1 |
                                                      engine::AdditionalCanvasShaderChannels::TexCoord2);
}

struct ColourCase {
    const char* Name;
    const char* Text;
    engine::Color Expected;
};

class ColourTable : public VexaTextOutlineTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourTable, AColourTextSetsTheOutlineColour) {
    Ref<VexaTextOutline> outline = MakeOutline("Glyph", {1, 1, 1, 1}, 1);
    // The std::string selects the overload that parses text; another one takes a Color.
    outline->ChangeColor(std::string(GetParam().Text));
    EXPECT_EQ(outline->OutlineColor, GetParam().Expected);
}

// Six hex digits give full alpha. Text that is no colour does not keep the white set before but
// overwrites it with zeros, alpha included.
INSTANTIATE_TEST_SUITE_P(VexaTextOutline, ColourTable,
                         ::testing::Values(ColourCase{"HtmlGreen", "#00FF00", {0, 1, 0, 1}},
                                           ColourCase{"NoColourIsTransparentBlack", "not a colour", {0, 0, 0, 0}}),
                         [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.Name); });

TEST_F(VexaTextOutlineTest, ANewColourMakesTheMaterialOfItsKey) {
    Ref<VexaTextOutline> outline = MakeOutline("Glyph", {1, 0, 0, 1}, 1);
    const auto red = outline->mOutlineMat;
    // No disabling or enabling follows: the call itself has to find the material for the new key
    // and put it on the graphic.
    outline->ChangeColor(engine::Color(0, 0, 1, 1));
    ASSERT_TRUE(outline->mOutlineMat);
    EXPECT_NE(outline->mOutlineMat, red);
    EXPECT_EQ(outline->mOutlineMat->GetColor("_OutlineColor"), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(outline->graphic()->material(), outline->mOutlineMat);
}

// The first edge has no length, so the second one is the horizontal edge; the vertical edge has no length either,
// and a zero-length edge shifts no texture coordinates.
TEST_F(VexaTextOutlineTest, AZeroLengthEdgeShiftsNothingAlongItsAxis) {
    Ref<VexaTextOutline> outline = MakeOutline("Glyph", {1, 1, 1, 1}, 2);
    engine::VertexHelper vh;
    vh.AddVert(UIVertex::Simple({0, 0}, {255, 255, 255, 255}, {0, 0}));
    vh.AddVert(UIVertex::Simple({0, 0}, {255, 255, 255, 255}, {0, 0.5f}));
    vh.AddVert(UIVertex::Simple({10, 0}, {255, 255, 255, 255}, {1, 0}));
    vh.AddTriangle(0, 1, 2);

    outline->ModifyMesh(vh);

    const UIVertex& a = vh.vertices()[0];
    // The triangle is flat, so its centre is (5, 0) and this corner's y equals the centre's. A
    // coordinate on the centre counts as the lower side and moves by -2.
    EXPECT_EQ(a.position, engine::Vector3(-2, -2, 0));
    // Dividing by a zero edge length would give NaN or infinity here.
    ASSERT_TRUE(std::isfinite(a.uv0.x) && std::isfinite(a.uv0.y));
    // Along x: (1, -0.5) / 10 x -2.
    EXPECT_NEAR(a.uv0.x, -0.2f, 1e-6);
    EXPECT_NEAR(a.uv0.y, 0.1f, 1e-6);
}

TEST_F(VexaTextOutlineTest, ALeftoverVertexIsLeftAlone) {
    Ref<VexaTextOutline> outline = MakeOutline("Glyph", {1, 1, 1, 1}, 2);
    // Fills the static list directly, because a stream built from a mesh always has a multiple of
    // three vertices. Four make one triangle and one left over.
    VexaTextOutline::m_VetexList = {
        UIVertex::Simple({0, 0}, {1, 2, 3, 4}, {0, 0}), UIVertex::Simple({0, 10}, {1, 2, 3, 4}, {0, 1}),
        UIVertex::Simple({10, 10}, {1, 2, 3, 4}, {1, 1}), UIVertex::Simple({5, 5}, {1, 2, 3, 4}, {0.5f, 0.5f})};
    outline->_ProcessVertices();
    EXPECT_EQ(VexaTextOutline::m_VetexList[3], UIVertex::Simple({5, 5}, {1, 2, 3, 4}, {0.5f, 0.5f}));
    // Shows that the whole triangle before the leftover was still processed: its centre is (5, 5),
    // so the corner at 0 moves to -2 on both axes.
    EXPECT_EQ(VexaTextOutline::m_VetexList[0].position, engine::Vector3(-2, -2, 0));
}

} // namespace
