/*
 * Exercises a text effect that spaces characters and lines, colours them with a gradient and
 * appends underlines. Most tests lay out a short text, set the effect's fields, mark the vertices
 * dirty and read the rebuilt mesh back as a flat triangle stream, in which character n starts at
 * vertex 6n and the underlines follow the last character. The remaining ones hand ModifyMesh a
 * mesh built by hand, to reach streams and layouts that do not match each other.
 */
#include "framework/ui/VexaTextExpand.h"

#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color32;
using engine::Ref;
using engine::UIVertex;

// A text of font size 20 over (0, 0, width, height) with its pivot at the lower-left corner: every unit is 10 wide,
// every line 20 high, the first line's top at the rectangle's top. The text's quads become a triangle stream of 6
// vertices per character: lower-left, upper-left, upper-right, upper-right, lower-right, lower-left.
class VexaTextExpandTest : public ui_test::UiTest {
protected:
    // The effect's fields are assigned directly after this returns, so a test has to call
    // SetVerticesDirty before it reads the mesh again.
    void Make(const std::string& content, float width = 200, float height = 100) {
        auto canvas = MakeCanvas("Canvas");
        text =
            MakeRect("Label", canvas->gameObject(), {0, 0, width, height})->gameObject()->AddComponent<engine::Text>();
        text->SetFontSize(20);
        text->SetText(content);
        effect = text->gameObject()->AddComponent<VexaTextExpand>();
        Step();
    }

    // Follows the index list, so a vertex shared by two triangles appears once for each. That
    // keeps the step of 6 per quad however the mesh shares its vertices.
    std::vector<UIVertex> Stream() {
        const engine::UIMesh& mesh = text->mesh();
        std::vector<UIVertex> stream;
        for (int index : mesh.indices)
            stream.push_back(mesh.vertices[static_cast<std::size_t>(index)]);
        return stream;
    }

    // The vertices after the text's own quads: the underlines, 6 each.
    std::vector<UIVertex> Underlines() {
        std::vector<UIVertex> stream = Stream();
        // Spaces and line feeds count here because they have quads too: "ab\ncd" counts 5, so its
        // underlines start at vertex 30. The stream must hold at least this many vertices, or the
        // range below would start past its end.
        const std::size_t quads = static_cast<std::size_t>(text->cachedTextGenerator().characterCountVisible()) * 6;
        return {stream.begin() + static_cast<std::ptrdiff_t>(quads), stream.end()};
    }

    // Both are set by Make, which a test has to call before Stream or Underlines.
    Ref<engine::Text> text;
    Ref<VexaTextExpand> effect;
};

// The word space is set but useAlign stays off: the switch decides whether spacing applies, not a
// value other than zero.
TEST_F(VexaTextExpandTest, NothingChangesWithEveryPassOff) {
    Make("ab");
    const std::vector<UIVertex> plain = Stream();
    effect->wordSpace = 5;
    text->SetVerticesDirty();
    EXPECT_EQ(Stream(), plain);
}

// X and Y are the expected lower-left corner of character Quad, counted over the whole text, so
// the line feed is 2 and c is 3.
struct AlignCase {
    const char* Name;
    float WordSpace;
    float LineSpace;
    int Quad;
    float X;
    float Y;
};

class AlignTable : public VexaTextExpandTest, public ::testing::WithParamInterface<AlignCase> {};

// "ab\ncd": a, b and the line feed on line 0 (lower-left corners at x 0, 10, 20), c and d on line 1 (x 0, 10).
TEST_P(AlignTable, CharactersSpreadPerLineAndLinesPerIndex) {
    const AlignCase& c = GetParam();
    Make("ab\ncd");
    effect->useAlign = true;
    effect->wordSpace = c.WordSpace;
    effect->lineSpace = c.LineSpace;
    text->SetVerticesDirty();

    const std::vector<UIVertex> stream = Stream();
    // Five quads of 6: the line feed has one as well.
    ASSERT_EQ(stream.size(), 30u);
    EXPECT_FLOAT_EQ(stream[static_cast<std::size_t>(c.Quad) * 6].position.x, c.X);
    EXPECT_FLOAT_EQ(stream[static_cast<std::size_t>(c.Quad) * 6].position.y, c.Y);
}

// The shift is the character's index in its line times WordSpace, and the line's index times
// LineSpace. For d that is x 10 + 1 x 2 = 12, and with a line space of 3 its y is 60 + 1 x 3 = 63.
// Index 0 gives no shift, so a line's first character and the whole first line keep their places
// on that axis.
INSTANTIATE_TEST_SUITE_P(VexaTextExpand, AlignTable,
                         ::testing::Values(AlignCase{"FirstCharacterStays", 2, 0, 0, 0, 80},
                                           AlignCase{"SecondMovesOneSpace", 2, 0, 1, 12, 80},
                                           AlignCase{"LineFeedMovesTwo", 2, 0, 2, 24, 80},
                                           AlignCase{"CountRestartsOnANewLine", 2, 0, 3, 0, 60},
                                           AlignCase{"SecondOfTheNewLine", 2, 0, 4, 12, 60},
                                           AlignCase{"PositiveLineSpaceMovesLaterLinesUp", 0, 3, 4, 10, 63},
                                           AlignCase{"NegativeLineSpaceSpreadsDown", 0, -3, 3, 0, 57},
                                           AlignCase{"FirstLineKeepsItsPlace", 0, 3, 1, 10, 80}),
                         [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.Name); });

// Split runs the gradient over each character by itself instead of over the whole text. Left goes
// into gradientColor3, and Vertex is an index into the triangle stream.
struct GradientCase {
    const char* Name;
    bool Split;
    float OffsetVertical;
    Color32 Left;
    int Vertex;
    Color32 Expected;
};

class GradientTable : public VexaTextExpandTest, public ::testing::WithParamInterface<GradientCase> {};

// "ab\ncd" with red at the top and blue at the bottom. Vertex 0 is a's lower-left corner (y 80), vertex 1 its
// upper-left (y 100), vertex 18 c's lower-left (y 60); the whole text spans y 60 to 100.
TEST_P(GradientTable, TheGradientRunsOverEachCharacterOrTheWholeText) {
    const GradientCase& c = GetParam();
    Make("ab\ncd");
    // With white text, the expected values hold the gradient's colours alone.
    text->SetColor(engine::Color(1, 1, 1, 1));
    effect->useGradientColor = true;
    effect->splitTextGradient = c.Split;
    effect->gradientOffsetVertical = c.OffsetVertical;
    // Colour 1 is the top, colour 2 the bottom, and colour 3 multiplies the left side; white there
    // changes nothing.
    effect->gradientColor1 = {255, 0, 0, 255};
    effect->gradientColor2 = {0, 0, 255, 255};
    effect->gradientColor3 = c.Left;
    text->SetVerticesDirty();

    EXPECT_EQ(Stream()[static_cast<std::size_t>(c.Vertex)].color, c.Expected);
}

// Over the whole text, vertex 0 lies at (80 - 60) / (100 - 60) = 0.5, halfway between blue and
// red. An offset of 0.5 lifts a character's bottom from 0 to 0.5, while its top, already at 1,
// stays red. The left colour multiplies channel by channel: blue 255 with a left blue of 128 gives
// 128.
INSTANTIATE_TEST_SUITE_P(
    VexaTextExpand, GradientTable,
    ::testing::Values(
        GradientCase{"CharacterBottomIsBlue", true, 0, {255, 255, 255, 255}, 0, {0, 0, 255, 255}},
        GradientCase{"CharacterTopIsRed", true, 0, {255, 255, 255, 255}, 1, {255, 0, 0, 255}},
        // Half of 255 rounds to the even 128.
        GradientCase{"WholeTextMiddleIsHalfway", false, 0, {255, 255, 255, 255}, 0, {128, 0, 128, 255}},
        GradientCase{"WholeTextBottomIsBlue", false, 0, {255, 255, 255, 255}, 18, {0, 0, 255, 255}},
        GradientCase{"OffsetGivesTheUpperHalfTheTopColour", true, 0.5f, {255, 255, 255, 255}, 0, {128, 0, 128, 255}},
        GradientCase{"OffsetTopStaysRed", true, 0.5f, {255, 255, 255, 255}, 1, {255, 0, 0, 255}},
        GradientCase{"LowerLeftCornerTakesBottomTimesLeft", true, 0, {0, 255, 255, 255}, 0, {0, 0, 255, 255}},
        GradientCase{"LeftColourScalesTheBottom", true, 0, {255, 255, 128, 255}, 0, {0, 0, 128, 255}}),
    [](const ::testing::TestParamInfo<GradientCase>& info) { return std::string(info.param.Name); });

// Top and Bottom are the expected y of the underline's edges. A Thickness of 0 keeps the effect's
// own, which is 1.5 in the expected values.
struct UnderlineCase {
    const char* Name;
    bool Justify;
    bool Middle;
    float Offset;
    float Thickness;
    float Top;
    float Bottom;
};

class UnderlineTable : public VexaTextExpandTest, public ::testing::WithParamInterface<UnderlineCase> {};

// "ab" on one line from y 100 down to 80, 20 wide.
TEST_P(UnderlineTable, TheUnderlineHasItsThicknessAtTheLinesBottom) {
    const UnderlineCase& c = GetParam();
    Make("ab");
    effect->useUnderline = true;
    effect->lineHeightJustify = c.Justify;
    effect->lineAlignToMiddle = c.Middle;
    effect->lineOffset = c.Offset;
    effect->lineColor = {9, 8, 7, 6};
    // Goes through the setter because justification needs half the thickness as well, and the
    // setter updates both.
    if (c.Thickness > 0)
        effect->SetLineHeight(c.Thickness);
    text->SetVerticesDirty();

    const std::vector<UIVertex> line = Underlines();
    ASSERT_EQ(line.size(), 6u);
    // The triangles are upper-left, upper-right, lower-right and upper-left, lower-right,
    // lower-left, an order unlike that of the text's quads. Vertex 0 therefore gives an
    // underline's start and vertex 1 its end, which later tests rely on.
    const std::vector<engine::Vector3> expected = {{0, c.Top}, {20, c.Top},    {20, c.Bottom},
                                                   {0, c.Top}, {20, c.Bottom}, {0, c.Bottom}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(line[i].position.x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(line[i].position.y, expected[i].y) << i;
        EXPECT_EQ(line[i].color, Color32(9, 8, 7, 6));
        EXPECT_EQ(line[i].normal, UIVertex::simpleVert().normal);
    }
}

// Unjustified, the underline runs from the line's bottom at 80 down to 78.5. Justifying lifts it
// by half its thickness, 80 + 0.75 = 80.75, and the middle case starts from (100 + 80) / 2 = 90
// instead. A positive offset is subtracted: 80.75 - 2 = 78.75. With thickness 4 the half is 2,
// giving 82 and 78.
INSTANTIATE_TEST_SUITE_P(
    VexaTextExpand, UnderlineTable,
    ::testing::Values(UnderlineCase{"DefaultsCentreOnTheBottom", true, false, 0, 0, 80.75f, 79.25f},
                      UnderlineCase{"UnjustifiedHangsBelow", false, false, 0, 0, 80, 78.5f},
                      UnderlineCase{"MiddleOfTheLine", true, true, 0, 0, 90.75f, 89.25f},
                      UnderlineCase{"OffsetMovesDown", true, false, 2, 0, 78.75f, 77.25f},
                      UnderlineCase{"ThicknessSetsTheHalfToo", true, false, 0, 4, 82, 78}),
    [](const ::testing::TestParamInfo<UnderlineCase>& info) { return std::string(info.param.Name); });

TEST_F(VexaTextExpandTest, TheUnderlineShowsTheStarGlyphOnceTheFontMaterialChanged) {
    Make("ab");
    effect->useUnderline = true;
    text->SetVerticesDirty();
    EXPECT_EQ(Underlines()[0].uv0, engine::Vector4::zero());

    auto font = std::make_shared<engine::Font>("Sans", 20);
    // No SetVerticesDirty follows: changing the font has to refresh the underline's texture
    // coordinates by itself.
    text->SetFont(font);

    engine::CharacterInfo star;
    ASSERT_TRUE(font->GetCharacterInfo(U'*', star, 20));
    // The expected coordinate is the middle of the star's box in the font texture, not one of its
    // corners.
    const engine::Vector4 centre((star.uvBottomLeft.x + star.uvTopRight.x) / 2.0f,
                                 (star.uvBottomLeft.y + star.uvTopRight.y) / 2.0f, 0, 0);
    EXPECT_EQ(Underlines()[0].uv0, centre);
}

// End is the expected right end of the first line's underline.
struct BreakCase {
    const char* Name;
    bool IgnoreBreakSign;
    float End;
};

class BreakTable : public VexaTextExpandTest, public ::testing::WithParamInterface<BreakCase> {};

// With a word space of 2, the line feed's cursor (20 + 4) lies past b's end (10 + 2 + 10).
TEST_P(BreakTable, ALineEndingInALineFeedIsUnderlinedUpToTheCharacterBeforeIt) {
    Make("ab\ncd");
    effect->useUnderline = true;
    effect->useAlign = true;
    effect->wordSpace = 2;
    effect->ignoreBreakSign = GetParam().IgnoreBreakSign;
    text->SetVerticesDirty();

    const std::vector<UIVertex> lines = Underlines();
    ASSERT_EQ(lines.size(), 12u);
    // Vertices 1 and 7 are the upper-right corners of the two underlines. The second line has no
    // line feed, so in both cases it ends at d's right edge, 10 + 2 + 10 = 22.
    EXPECT_FLOAT_EQ(lines[1].position.x, GetParam().End);
    EXPECT_FLOAT_EQ(lines[6].position.x, 0.0f);
    EXPECT_FLOAT_EQ(lines[7].position.x, 22.0f);
}

INSTANTIATE_TEST_SUITE_P(VexaTextExpand, BreakTable,
                         ::testing::Values(BreakCase{"Ignored", true, 22}, BreakCase{"Kept", false, 24}),
                         [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.Name); });

// The line feed opens a second line that holds no character, so only the first line's 6 vertices
// are expected.
TEST_F(VexaTextExpandTest, AnEmptyLastLineGetsNoUnderline) {
    Make("ab\n");
    effect->useUnderline = true;
    text->SetVerticesDirty();
    EXPECT_EQ(Underlines().size(), 6u);
}

// A pair holds the first and last character index, both included and in either order. Indices run
// over the whole text, so the space is 9 and k is 10.
struct RangeCase {
    const char* Name;
    std::vector<std::pair<int, int>> Ranges;
    // x from, x to and bottom y of each underline.
    std::vector<std::array<float, 3>> Lines;
};

class RangeTable : public VexaTextExpandTest, public ::testing::WithParamInterface<RangeCase> {};

// "abcdefghi kl" in a 100-wide rectangle: a to i and the space on line 0 (bottom y 80), k and l on line 1 (bottom
// y 60).
TEST_P(RangeTable, CustomRangesUnderlineTheirCharactersLineByLine) {
    const RangeCase& c = GetParam();
    Make("abcdefghi kl", 100, 100);
    effect->useUnderline = true;
    effect->useCustomLineIndexArray = true;
    // Without justification the underline's upper edge lies on the line's bottom, so the y of
    // vertex 0 can be compared with 80 or 60 directly.
    effect->lineHeightJustify = false;
    effect->customLineIndexArray = c.Ranges;
    text->SetVerticesDirty();

    const std::vector<UIVertex> lines = Underlines();
    ASSERT_EQ(lines.size(), c.Lines.size() * 6);
    for (std::size_t i = 0; i < c.Lines.size(); ++i) {
        EXPECT_FLOAT_EQ(lines[i * 6].position.x, c.Lines[i][0]) << i;
        EXPECT_FLOAT_EQ(lines[i * 6 + 1].position.x, c.Lines[i][1]) << i;
        EXPECT_FLOAT_EQ(lines[i * 6].position.y, c.Lines[i][2]) << i;
    }
}

// The pair 7, 3 is turned round and covers characters 3 to 7, from x 30 to 7 x 10 + 10 = 80. The
// pair 8, 11 gives two underlines: i and the space from 80 to 100, then k and l from 0 to 20.
// Twelve characters are visible, so an end of 40 is cut to 11, and a start of 12 leaves nothing to
// draw.
INSTANTIATE_TEST_SUITE_P(
    VexaTextExpand, RangeTable,
    ::testing::Values(RangeCase{"ReversedPairUnderlinesThreeToSeven", {{7, 3}}, {{30, 80, 80}}},
                      RangeCase{"NegativeStartBeginsAtZero", {{-5, 2}}, {{0, 30, 80}}},
                      RangeCase{"RangeOverTwoLines", {{8, 11}}, {{80, 100, 80}, {0, 20, 60}}},
                      RangeCase{"EndPastTheVisibleCountIsCut", {{9, 40}}, {{90, 100, 80}, {0, 20, 60}}},
                      RangeCase{"StartAtTheVisibleCountDrawsNothing", {{12, 14}}, {}},
                      RangeCase{"EveryPairDraws", {{0, 0}, {11, 11}}, {{0, 10, 80}, {10, 20, 60}}}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.Name); });

// Quads the layout has no character for (here a third one next to "ab") lie on no line.
TEST_F(VexaTextExpandTest, AQuadBeyondTheLayoutTakesNoSpacing) {
    Make("ab");
    effect->useAlign = true;
    effect->wordSpace = 2;
    effect->lineSpace = 1;
    engine::VertexHelper vh;
    for (int q = 0; q < 3; ++q) {
        const float x = 10.0f * static_cast<float>(q);
        vh.AddUIVertexQuad({UIVertex::Simple({x, 80}, {255, 255, 255, 255}, {0, 0}),
                            UIVertex::Simple({x, 100}, {255, 255, 255, 255}, {0, 1}),
                            UIVertex::Simple({x + 10, 100}, {255, 255, 255, 255}, {1, 1}),
                            UIVertex::Simple({x + 10, 80}, {255, 255, 255, 255}, {1, 0})});
    }

    // Called directly, the effect pairs this mesh with the layout of "ab", which knows characters
    // 0 and 1 only.
    effect->ModifyMesh(vh);

    // The 12 vertices added above come back as a stream of 18, so vertices 6 and 12 are the
    // lower-left corners of the second and third quads. The second moves from 10 to 12; the third
    // keeps x 20 and y 80.
    ASSERT_EQ(vh.vertices().size(), 18u);
    EXPECT_FLOAT_EQ(vh.vertices()[6].position.x, 12.0f);
    EXPECT_FLOAT_EQ(vh.vertices()[12].position.x, 20.0f);
    EXPECT_FLOAT_EQ(vh.vertices()[12].position.y, 80.0f);
}

TEST_F(VexaTextExpandTest, ALayoutWithoutLinesNeitherSpacesNorUnderlines) {
    Make("ab");
    effect->useAlign = true;
    effect->wordSpace = 2;
    effect->useUnderline = true;
    engine::VertexHelper vh;
    for (const float x : {0.0f, 10.0f, 10.0f})
        vh.AddVert(UIVertex::Simple({x, 80}, {255, 255, 255, 255}, {0, 0}));
    // The triangle takes the vertices in their stored order, so the list stays comparable even if
    // the effect writes it back as a stream.
    vh.AddTriangle(0, 1, 2);
    const std::vector<UIVertex> before = vh.vertices();

    // A new generator holds no lines, so there is nothing to take a character's line or an
    // underline's extent from.
    effect->ModifyMesh(vh, engine::TextGenerator());
    EXPECT_EQ(vh.vertices(), before);

    // Custom ranges choose their characters by index rather than by whole lines, so they need
    // their own check against an empty layout.
    effect->useCustomLineIndexArray = true;
    effect->customLineIndexArray = {{0, 1}};
    effect->ModifyMesh(vh, engine::TextGenerator());
    EXPECT_EQ(vh.vertices(), before);
}

// A stream that ends inside a quad: the spacing stops at its last vertex.
TEST_F(VexaTextExpandTest, ASpacedStreamMayEndInsideAQuad) {
    Make("abc");
    effect->useAlign = true;
    effect->wordSpace = 2;
    engine::VertexHelper vh;
    for (int i = 0; i < 9; ++i)
        vh.AddVert(UIVertex::Simple({static_cast<float>(i), 0}, {255, 255, 255, 255}, {0, 0}));
    // Nine vertices make one full quad and half of the next. Shifting six vertices for the second
    // character would run past vertex 8.
    for (int i = 0; i < 9; i += 3)
        vh.AddTriangle(i, i + 1, i + 2);

    effect->ModifyMesh(vh);

    ASSERT_EQ(vh.vertices().size(), 9u);
    // Vertex 5 ends the first character, which has index 0 and does not move; vertex 8 belongs to
    // the second and goes from 8 to 10.
    EXPECT_FLOAT_EQ(vh.vertices()[5].position.x, 5.0f);
    EXPECT_FLOAT_EQ(vh.vertices()[8].position.x, 10.0f);
}

} // namespace
