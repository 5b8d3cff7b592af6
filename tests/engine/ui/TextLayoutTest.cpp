#include "UiTestSupport.h"

#include "engine/render/FontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

#include <memory>
#include <string>

using namespace engine;

namespace {

class TextLayoutTest : public ui_test::UiTest {
protected:
    TextLayoutTest() { canvas = MakeCanvas("Canvas"); }
    ~TextLayoutTest() override { ResetFontMetrics(); }

    // A text over (0, 0, width, height) of the canvas, pivot at its lower-left corner.
    Ref<Text> MakeText(float width, float height, int fontSize = 20) {
        Ref<Text> text =
            MakeRect("Label", canvas->gameObject(), {0, 0, width, height})->gameObject()->AddComponent<Text>();
        text->SetFontSize(fontSize);
        return text;
    }

    Ref<Canvas> canvas;
};

// Font size 20: every unit 10 wide, every line 20 high; a 100-wide rectangle holds 10 units a line.
TEST_F(TextLayoutTest, AWrappedTextHasACharacterPerUnitAndALinePerRow) {
    Ref<Text> text = MakeText(100, 100);
    text->SetText("abcdefghijkl\nab");

    const TextGenerator& layout = text->cachedTextGenerator();

    ASSERT_EQ(layout.characterCount(), 15);
    ASSERT_EQ(layout.lineCount(), 3);
    EXPECT_EQ(layout.lines()[0].startCharIdx, 0);
    EXPECT_EQ(layout.lines()[1].startCharIdx, 10);
    EXPECT_EQ(layout.lines()[2].startCharIdx, 13);
    EXPECT_FLOAT_EQ(layout.lines()[1].topY, 80.0f);
    EXPECT_FLOAT_EQ(layout.lines()[1].height, 20.0f);
    EXPECT_EQ(layout.characters()[9].cursorPos, Vector2(90, 100));
    EXPECT_EQ(layout.characters()[10].cursorPos, Vector2(0, 80));
    // The line feed stands at the end of its line and takes no room.
    EXPECT_EQ(layout.characters()[12].cursorPos, Vector2(20, 80));
    EXPECT_FLOAT_EQ(layout.characters()[12].charWidth, 0.0f);
    EXPECT_FLOAT_EQ(layout.characters()[13].charWidth, 10.0f);
    EXPECT_EQ(layout.characterCountVisible(), 15);
}

struct VisibleCase {
    const char* Name;
    float Height;
    VerticalWrapMode Mode;
    int Visible;
};

class VisibleTable : public TextLayoutTest, public ::testing::WithParamInterface<VisibleCase> {};

TEST_P(VisibleTable, OnlyTheLinesThatFitAreVisibleWhenTruncating) {
    const VisibleCase& c = GetParam();
    Ref<Text> text = MakeText(100, c.Height);
    text->SetVerticalOverflow(c.Mode);
    text->SetText("abcdefghijkl\nab");

    EXPECT_EQ(text->cachedTextGenerator().characterCountVisible(), c.Visible);
    EXPECT_EQ(text->mesh().vertices.size(), static_cast<std::size_t>(4 * c.Visible));
}

INSTANTIATE_TEST_SUITE_P(TextLayout, VisibleTable,
                         ::testing::Values(VisibleCase{"AllFit", 60, VerticalWrapMode::Truncate, 15},
                                           VisibleCase{"TwoLinesFit", 50, VerticalWrapMode::Truncate, 13},
                                           VisibleCase{"NoLineFits", 10, VerticalWrapMode::Truncate, 0},
                                           VisibleCase{"OverflowShowsAll", 10, VerticalWrapMode::Overflow, 15}),
                         [](const ::testing::TestParamInfo<VisibleCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(TextLayoutTest, RichTextTagsAreNotCharacters) {
    Ref<Text> text = MakeText(200, 100);
    text->SetText("<b>ab</b>\n<color=#FF0000>c</color>");

    const TextGenerator& layout = text->cachedTextGenerator();

    ASSERT_EQ(layout.characterCount(), 4);
    ASSERT_EQ(layout.lineCount(), 2);
    EXPECT_EQ(layout.lines()[1].startCharIdx, 3);
    EXPECT_EQ(layout.characters()[3].cursorPos, Vector2(0, 80));
}

TEST_F(TextLayoutTest, AnEmptyLastLineStartsAfterTheLastCharacter) {
    Ref<Text> text = MakeText(200, 100);
    text->SetText("ab\n");

    const TextGenerator& layout = text->cachedTextGenerator();

    ASSERT_EQ(layout.lineCount(), 2);
    EXPECT_EQ(layout.lines()[1].startCharIdx, 3);
    EXPECT_EQ(layout.characterCount(), 3);
}

TEST_F(TextLayoutTest, TheLayoutIsInPixelsOfTheCanvasScaleAndTheQuadsInUnits) {
    canvas->SetScaleFactor(2.0f);
    Ref<Text> text = MakeText(100, 100);
    text->SetText("ab");

    EXPECT_FLOAT_EQ(text->pixelsPerUnit(), 2.0f);
    const TextGenerator& layout = text->cachedTextGenerator();
    EXPECT_EQ(layout.characters()[1].cursorPos, Vector2(20, 200));
    EXPECT_FLOAT_EQ(layout.characters()[1].charWidth, 20.0f);
    const UIMesh& mesh = text->mesh();
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.vertices[4].position, Vector3(10, 80, 0));
    EXPECT_FLOAT_EQ(text->preferredWidth(), 20.0f);
}

TEST_F(TextLayoutTest, ATextWithoutCanvasHasOnePixelPerUnit) {
    Ref<GameObject> loose = GameObject::Create("Loose");
    loose->AddComponent<RectTransform>();
    EXPECT_FLOAT_EQ(loose->AddComponent<Text>()->pixelsPerUnit(), 1.0f);
}

// 10 units: 5 x size wide, so a 100 x 20 rectangle holds one line at size 20 at most.
TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    Ref<Text> text = MakeText(100, 20);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(40);
    text->SetText("abcdefghij");

    EXPECT_EQ(text->cachedTextGenerator().fontSizeUsedForBestFit(), 20);
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 1);
}

// 'i' is narrow; lines are 1.5 sizes apart; glyph n of the texture lies at (n / 10, 0).
class NarrowI final : public IFontMetrics {
public:
    float Advance(const Font*, char16_t unit, int size, FontStyle) const override {
        return unit == u'i' ? 0.1f * static_cast<float>(size) : 0.4f * static_cast<float>(size);
    }
    float LineHeight(const Font*, int size, FontStyle) const override { return 1.5f * static_cast<float>(size); }
    float GlyphHeight(const Font*, int size, FontStyle) const override { return static_cast<float>(size); }
    std::vector<Rect> PlaceGlyphs(const Font&, const std::vector<Font::Glyph>& glyphs) const override {
        std::vector<Rect> places;
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            places.emplace_back(0.1f * static_cast<float>(i), 0.0f, 0.1f, 0.5f);
        return places;
    }
};

TEST_F(TextLayoutTest, ARegisteredGlyphProviderMeasuresTheLayoutTheSizesAndTheQuads) {
    SetFontMetrics(std::make_shared<NarrowI>());
    Ref<Text> text = MakeText(200, 100);
    text->SetFont(std::make_shared<Font>("Sans", 20));
    text->SetText("hi\nh");

    EXPECT_FLOAT_EQ(text->preferredWidth(), 10.0f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 60.0f);
    const TextGenerator& layout = text->cachedTextGenerator();
    EXPECT_FLOAT_EQ(layout.characters()[1].charWidth, 2.0f);
    EXPECT_FLOAT_EQ(layout.lines()[1].topY, 70.0f);
    const UIMesh& mesh = text->mesh();
    ASSERT_EQ(mesh.vertices.size(), 16u);
    // The quad of 'i' spans its advance and shows the second glyph of the texture.
    EXPECT_EQ(mesh.vertices[4].position, Vector3(8, 80, 0));
    EXPECT_EQ(mesh.vertices[6].position, Vector3(10, 100, 0));
    EXPECT_EQ(mesh.vertices[4].uv0, Vector4(0.1f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(mesh.vertices[6].uv0, Vector4(0.2f, 0.5f, 0.0f, 0.0f));
}

TEST_F(TextLayoutTest, ARebuiltFontTextureRaisesTheTextsMaterialDirtyNotification) {
    auto font = std::make_shared<Font>("Sans", 20);
    Ref<Text> text = MakeText(200, 100);
    text->SetFont(font);
    text->SetText("ab");
    text->mesh();
    int raised = 0;
    text->RegisterDirtyMaterialCallback([&raised] { ++raised; });

    // The first 64 glyphs fill the smallest grid; the next one moves every glyph.
    std::string printable;
    for (char c = '!'; c <= '~'; ++c)
        printable += c;
    font->RequestCharactersInTexture(printable, 20);

    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(text->verticesDirty());

    // A disabled text no longer follows its font.
    text->SetEnabled(false);
    const int version = font->textureVersion();
    for (int size = 1; size < 200; ++size)
        font->RequestCharactersInTexture("xy", size);
    EXPECT_GT(font->textureVersion(), version);
    EXPECT_EQ(raised, 1);
}

} // namespace
