#include "UiTestSupport.h"

#include "engine/base/LogCapture.h"
#include "engine/render/FontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

class TextLayoutTest : public ui_test::UiTest {
protected:
    TextLayoutTest() { canvas = MakeCanvas("Canvas"); }
    // Font metrics set with SetFontMetrics outlive the text that used them, so they are reset
    // after each test; otherwise later tests would measure with the wrong widths.
    ~TextLayoutTest() override { ResetFontMetrics(); }

    // A text over (0, 0, width, height) of the canvas, pivot at its lower-left corner.
    Ref<Text> MakeText(float width, float height, int fontSize = 20) {
        // The size of 20 is what most expected numbers in these tests are worked out from.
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
    text->SetText("abcdefghi jk\nab");

    const TextGenerator& layout = text->cachedTextGenerator();

    // Nine letters and a space fill the first line, "jk" and the line feed make the second and
    // "ab" the third: 10 + 3 + 2 = 15 characters, with lines starting at 0, 10 and 13.
    ASSERT_EQ(layout.characterCount(), 15);
    ASSERT_EQ(layout.lineCount(), 3);
    EXPECT_EQ(layout.lines()[0].startCharIdx, 0);
    EXPECT_EQ(layout.lines()[1].startCharIdx, 10);
    EXPECT_EQ(layout.lines()[2].startCharIdx, 13);
    EXPECT_FLOAT_EQ(layout.lines()[1].topY, 80.0f);
    EXPECT_FLOAT_EQ(layout.lines()[1].height, 20.0f);
    // The cursor stands at the upper-left corner of its character: the tenth unit is at 9 x 10 =
    // 90 on the first line, whose top is at 100.
    EXPECT_EQ(layout.characters()[9].cursorPos, Vector2(90, 100));
    EXPECT_EQ(layout.characters()[10].cursorPos, Vector2(0, 80));
    // The line feed stands at the end of its line and takes no room.
    EXPECT_EQ(layout.characters()[12].cursorPos, Vector2(20, 80));
    EXPECT_FLOAT_EQ(layout.characters()[12].charWidth, 0.0f);
    EXPECT_FLOAT_EQ(layout.characters()[13].charWidth, 10.0f);
    // The visible count takes in the space and the line feed as well; three lines of 20 fit in the
    // height of 100.
    EXPECT_EQ(layout.characterCountVisible(), 15);
}

// Font size 20: every unit 10 wide, so a 100-wide rectangle holds 10 units a line.
struct WrapCase {
    const char* Name;
    const char* Content;
    // The index of the first character of each line, counted in UTF-16 units, so an emoji outside
    // the basic plane takes two.
    std::vector<int> LineStarts;
};

class WrapTable : public TextLayoutTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTable, LinesBreakAtTheLastOpportunityBeforeTheRightEdge) {
    const WrapCase& c = GetParam();
    // A height of 200 holds ten lines, so no case here is cut off by the height.
    Ref<Text> text = MakeText(100, 200);
    text->SetText(c.Content);

    const TextGenerator& layout = text->cachedTextGenerator();

    std::vector<int> starts;
    for (const UILineInfo& line : layout.lines())
        starts.push_back(line.startCharIdx);
    EXPECT_EQ(starts, c.LineStarts);
    // Every line starts at the left edge.
    for (int start : starts) {
        // An empty last line starts at characterCount, one past the last character, and has no
        // cursor to read.
        if (start < layout.characterCount()) {
            EXPECT_FLOAT_EQ(layout.characters()[static_cast<std::size_t>(start)].cursorPos.x, 0.0f) << start;
        }
    }
}

// Count units against the limit of 10. In the first case "aaa bbb " takes 8 and "ccc" would end at
// 11, so the break is at 8. "long-" takes 5 and "winded" 6, together 11, so the break follows the
// hyphen. The closing full stop would be the eleventh unit and may not start a line, so the word
// before it moves along and the line starts at 8. The emoji needs units 10 and 11 and moves as a
// whole to 9.
INSTANTIATE_TEST_SUITE_P(
    TextLayout, WrapTable,
    ::testing::Values(
        WrapCase{"WordsMoveWholeToTheNextLine", "aaa bbb ccc ddd", {0, 8}},
        WrapCase{"SpacesStayAtTheLineEnd", "abcdefghij   k", {0, 13}},
        WrapCase{"AWordLongerThanTheLineStaysWholeOnALineOfItsOwn", "ab abcdefghijklmn xy", {0, 3, 18}},
        WrapCase{"AfterAHyphen", "long-winded", {0, 5}},
        WrapCase{"NotAfterAHyphenThatStartsAWord", "ab -abcdefghijk", {0, 3}},
        WrapCase{"LineFeedsEndLines", "ab\ncd", {0, 3}},
        WrapCase{"BetweenChineseWords", "abc \u6f22\u5b57\u6f22\u5b57\u6f22\u5b57\u6f22\u5b57", {0, 10}},
        // "筷子" (chopsticks) is one word.
        WrapCase{"NotInsideAChineseWord", "abcdefgh \u7b77\u5b50", {0, 9}},
        WrapCase{"NotBeforeClosingPunctuation",
                 "\u6f22\u5b57\u6f22\u5b57\u6f22\u5b57\u6f22\u5b57\u6f22\u5b57\u3002",
                 {0, 8}},
        WrapCase{"BetweenJapaneseWords", "ab \u3072\u3089\u304c\u306a\u304b\u305f\u304b\u306a", {0, 9}},
        // "ความ|ปลอดภัย" (safety): the line breaks between the two Thai words, not inside "ปลอดภัย".
        WrapCase{"BetweenThaiWords", "ab \u0e04\u0e27\u0e32\u0e21\u0e1b\u0e25\u0e2d\u0e14\u0e20\u0e31\u0e22", {0, 7}},
        // "아이스크림" (ice cream) is one word: the line breaks at the space only.
        WrapCase{"NotInsideAKoreanWord", "abcdefg \uc544\uc774\uc2a4\ud06c\ub9bc", {0, 8}},
        WrapCase{"NeverInsideASurrogatePair", "abcdefghi\U0001F600", {0, 9}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.Name); });

TEST_F(TextLayoutTest, SpacesEndingAWrappedLineTakeNoRoomInItsAlignment) {
    Ref<Text> text = MakeText(100, 100);
    text->SetAlignment(TextAnchor::UpperRight);
    text->SetText("aaa bbb ccc");

    const TextGenerator& layout = text->cachedTextGenerator();

    // "aaa bbb ccc" is 11 units, one more than a line holds, so "ccc" wraps.
    ASSERT_EQ(layout.lineCount(), 2);
    // "aaa bbb" ends at the right edge; the space after it stands past it.
    EXPECT_FLOAT_EQ(layout.characters()[0].cursorPos.x, 30.0f);
    // The first line is 70 wide and starts at 30, so the space after it stands at 30 + 70 = 100.
    // "ccc" is 30 wide and starts at 70.
    EXPECT_FLOAT_EQ(layout.characters()[7].cursorPos.x, 100.0f);
    EXPECT_FLOAT_EQ(layout.characters()[8].cursorPos.x, 70.0f);
}

struct VisibleCase {
    const char* Name;
    float Height;
    VerticalWrapMode Mode;
    // Characters on the lines shown, including spaces and line feeds.
    int Visible;
};

class VisibleTable : public TextLayoutTest, public ::testing::WithParamInterface<VisibleCase> {};

TEST_P(VisibleTable, OnlyTheLinesThatFitAreVisibleWhenTruncating) {
    const VisibleCase& c = GetParam();
    // The three lines hold 10, 3 and 2 characters and are 20 high each. A height of 50 fits two of
    // them, which gives 13; a height of 10 fits none, unless overflow shows them all.
    Ref<Text> text = MakeText(100, c.Height);
    text->SetVerticalOverflow(c.Mode);
    text->SetText("abcdefghi jk\nab");

    EXPECT_EQ(text->cachedTextGenerator().characterCountVisible(), c.Visible);
    // Each visible character has a quad of four vertices, even a space or a line feed, which keeps
    // vertex 4 x i tied to character i.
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

    // Without the tags the content is "ab", a line feed and "c", so the second line starts at
    // character 3.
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
    // The index equals characterCount: the line exists, but no character stands on it.
    EXPECT_EQ(layout.lines()[1].startCharIdx, 3);
    EXPECT_EQ(layout.characterCount(), 3);
}

TEST_F(TextLayoutTest, TheLayoutIsInPixelsOfTheCanvasScaleAndTheQuadsInUnits) {
    canvas->SetScaleFactor(2.0f);
    Ref<Text> text = MakeText(100, 100);
    text->SetText("ab");

    EXPECT_FLOAT_EQ(text->pixelsPerUnit(), 2.0f);
    const TextGenerator& layout = text->cachedTextGenerator();
    // At scale 2 the rectangle is 200 pixels high and a unit 20 pixels wide, so "b" stands at (20,
    // 200).
    EXPECT_EQ(layout.characters()[1].cursorPos, Vector2(20, 200));
    EXPECT_FLOAT_EQ(layout.characters()[1].charWidth, 20.0f);
    const UIMesh& mesh = text->mesh();
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // Vertex 4 is the lower-left corner of the second quad, back in canvas units: 20 / 2 = 10
    // across, and 100 less a line of 20 gives 80.
    EXPECT_EQ(mesh.vertices[4].position, Vector3(10, 80, 0));
    EXPECT_FLOAT_EQ(text->preferredWidth(), 20.0f);
}

TEST_F(TextLayoutTest, ATextWithoutCanvasHasOnePixelPerUnit) {
    Ref<GameObject> loose = GameObject::Create("Loose");
    loose->AddComponent<RectTransform>();
    EXPECT_FLOAT_EQ(loose->AddComponent<Text>()->pixelsPerUnit(), 1.0f);
}

struct ColorCase {
    const char* Name;
    const char* Content;
    // The graphic's own colour, multiplied with the colour of a tag.
    Color Tint;
    // The content left after the valid tags are taken out; a tag that can't be read stays in as
    // text.
    const char* Visible;
    // One colour per visible character, so its length also sets the number of vertices expected.
    std::vector<Color32> Colors;
};

class ColorTable : public TextLayoutTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(ColorTable, ColourTagsTintTheirCharactersVertices) {
    const ColorCase& c = GetParam();
    // 400 wide holds 40 units, more than the longest visible text here, so nothing wraps.
    Ref<Text> text = MakeText(400, 100);
    text->SetColor(c.Tint);
    text->SetText(c.Content);

    EXPECT_EQ(text->visibleText(), c.Visible);
    const UIMesh& mesh = text->mesh();
    // Checked before the loop, which would otherwise index past the end of a shorter mesh.
    ASSERT_EQ(mesh.vertices.size(), 4 * c.Colors.size());
    for (std::size_t i = 0; i < c.Colors.size(); ++i)
        for (std::size_t corner = 0; corner < 4; ++corner)
            EXPECT_EQ(mesh.vertices[4 * i + corner].color, c.Colors[i]) << "character " << i;
}

const Color White{1, 1, 1, 1};
const Color32 White32{255, 255, 255, 255};
const Color32 Red32{255, 0, 0, 255};

// A tag without a closing one colours the text to its end, and closing a nested tag brings back
// the outer colour. The graphic's colour multiplies per channel: (255, 128, 64, 128) times (1, 1,
// 0, 1) gives (255, 128, 0, 128). A rejected opening tag is shown and counted, so
// "<color=#GG0000>a" gives 16 white characters, while the closing tag after it is still left out.
INSTANTIATE_TEST_SUITE_P(
    TextLayout, ColorTable,
    ::testing::Values(
        ColorCase{"Hex", "<color=#FF0000>a</color>b", White, "ab", {Red32, White32}},
        ColorCase{"HexWithAlpha", "<color=#00FF0080>a", White, "a", {Color32(0, 255, 0, 128)}},
        ColorCase{"Names",
                  "<color=Yellow>a</color><color=grey>b</color><color=\"orange\">c</color>",
                  White,
                  "abc",
                  {Color32(255, 255, 0, 255), Color32(128, 128, 128, 255), Color32(255, 165, 0, 255)}},
        ColorCase{"Nested",
                  "<color=red>a<color=#0000FF>b</color>c</color>d",
                  White,
                  "abcd",
                  {Red32, Color32(0, 0, 255, 255), Red32, White32}},
        ColorCase{"TimesTheGraphicColour",
                  "<color=#FF804080>a</color>b",
                  Color(1, 1, 0, 1),
                  "ab",
                  {Color32(255, 128, 0, 128), Color32(255, 255, 0, 255)}},
        ColorCase{"BadHexIsPlainText", "<color=#GG0000>a</color>", White, "<color=#GG0000>a",
                  std::vector<Color32>(16, White32)},
        ColorCase{"ShortHexIsPlainText", "<color=#F00>a", White, "<color=#F00>a", std::vector<Color32>(13, White32)},
        ColorCase{"UnknownNameIsPlainText", "<color=sky>a", White, "<color=sky>a", std::vector<Color32>(12, White32)},
        ColorCase{"EmptyValueIsPlainText", "<color=>a", White, "<color=>a", std::vector<Color32>(9, White32)},
        ColorCase{"UnclosedBracketIsPlainText", "<color=red a", White, "<color=red a",
                  std::vector<Color32>(12, White32)}),
    [](const ::testing::TestParamInfo<ColorCase>& info) { return std::string(info.param.Name); });

TEST_F(TextLayoutTest, RichTextIsPlainWithoutSupportRichText) {
    Ref<Text> text = MakeText(400, 100);
    text->SetSupportRichText(false);
    text->SetText("<color=red>a</color>");

    EXPECT_EQ(text->visibleText(), "<color=red>a</color>");
    // With rich text off there are no tags to take styles from, so the list is empty.
    EXPECT_TRUE(text->visibleStyles().empty());
    // "<color=red>" is 11 characters, so the "a" is character 11 and its quad starts at vertex 4 x
    // 11 = 44.
    EXPECT_EQ(text->mesh().vertices[44].color, White32);
}

// Bold units are wider; lines are a size high.
class WideBold final : public IFontMetrics {
public:
    // At size 20 a bold unit is 15 wide and any other 10, so a width in the layout tells which
    // style it was measured with.
    float Advance(const Font*, char16_t, int size, FontStyle style) const override {
        const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
        return (bold ? 0.75f : 0.5f) * static_cast<float>(size);
    }
    float LineHeight(const Font*, int size, FontStyle) const override { return static_cast<float>(size); }
    float GlyphHeight(const Font*, int size, FontStyle) const override { return static_cast<float>(size); }
    // Returns one rectangle for each glyph asked for. They may all be the same, since the test
    // using these metrics doesn't look at texture coordinates.
    std::vector<Rect> PlaceGlyphs(const Font&, const std::vector<Font::Glyph>& glyphs) const override {
        return std::vector<Rect>(glyphs.size(), Rect(0, 0, 0.1f, 0.1f));
    }
};

TEST_F(TextLayoutTest, StyleTagsSetEachCharactersStyleAndTheLayoutMeasuresWithIt) {
    // Set before the text exists, so its first layout already measures with these widths; the
    // fixture's destructor takes them out again.
    SetFontMetrics(std::make_shared<WideBold>());
    Ref<Text> text = MakeText(400, 100);
    text->SetFontStyle(FontStyle::Italic);
    text->SetText("a<b>b<i>c</i></b><b>d</b>e");

    const TextGenerator& layout = text->cachedTextGenerator();

    ASSERT_EQ(layout.characterCount(), 5);
    // Tags add to the text's own style and don't replace it: bold on an italic text gives bold and
    // italic, and an italic tag inside that changes nothing.
    const std::vector<FontStyle> expected{FontStyle::Italic, FontStyle::BoldAndItalic, FontStyle::BoldAndItalic,
                                          FontStyle::BoldAndItalic, FontStyle::Italic};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(layout.CharStyle(i).fontStyle, expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_FLOAT_EQ(layout.characters()[1].charWidth, 15.0f);
    // One plain unit of 10 and three bold ones of 15 stand before "e".
    EXPECT_FLOAT_EQ(layout.characters()[4].cursorPos.x, 10.0f + 3 * 15.0f);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 2 * 10.0f + 3 * 15.0f);
}

TEST_F(TextLayoutTest, SizeTagsSetTheirCharactersSizeAndTheLineGrowsToTheLargest) {
    Ref<Text> text = MakeText(400, 100);
    // The size tag covers just "b", so "c" shows that the size returns to 20 after the closing
    // tag.
    text->SetText("a<size=40>b</size>c\nd");

    const TextGenerator& layout = text->cachedTextGenerator();

    EXPECT_EQ(layout.PixelFontSizeOf(0), 20);
    EXPECT_EQ(layout.PixelFontSizeOf(1), 40);
    EXPECT_FLOAT_EQ(layout.characters()[1].charWidth, 20.0f);
    // "a" is 10 wide and "b", at twice the size, 20.
    EXPECT_FLOAT_EQ(layout.characters()[2].cursorPos.x, 30.0f);
    ASSERT_EQ(layout.lineCount(), 2);
    EXPECT_FLOAT_EQ(layout.lines()[0].height, 40.0f);
    // The first line takes the height of its largest character, 40, so the second starts at 100 -
    // 40 = 60.
    EXPECT_FLOAT_EQ(layout.lines()[1].topY, 60.0f);
    // The smaller glyphs stand on the bottom of the line's largest one.
    EXPECT_EQ(layout.GlyphRect(1), Rect(10, 60, 20, 40));
    EXPECT_EQ(layout.GlyphRect(2), Rect(30, 60, 10, 20));
    EXPECT_FLOAT_EQ(text->preferredHeight(), 60.0f);
}

TEST_F(TextLayoutTest, InvalidUtf8IsShownUpToTheFirstBadByteAndLoggedOncePerContent) {
    LogCapture log;
    Ref<Text> text = MakeText(400, 100);
    // The literal is split because a hex escape takes in all the hex digits that follow: in one
    // piece, "c" and "d" would become part of the escape.
    text->SetText("ab\xFF"
                  "cd");

    // Everything from the bad byte on is dropped, including the valid "cd" after it.
    EXPECT_EQ(text->visibleText(), "ab");
    EXPECT_EQ(text->mesh().vertices.size(), 8u);
    EXPECT_EQ(text->cachedTextGenerator().characterCount(), 2);
    // A new size forces a new layout of the same content; the count below must stay at 1, as the
    // warning belongs to the content.
    text->SetFontSize(30);
    text->mesh();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(log.CountContaining("invalid UTF-8 at byte 2"), 1u);

    // A sequence cut short counts as bad from its lead byte; a valid U+FFFD is text.
    text->SetText("x\xEF\xBF\xBD\xE6\xBC");
    EXPECT_EQ(text->visibleText(), "x\xEF\xBF\xBD");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

// 10 units: 5 x size wide, so a 100 x 20 rectangle holds one line at size 20 at most.
TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    Ref<Text> text = MakeText(100, 20);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(40);
    text->SetText("abcdefghij");

    // At 21 the ten units would be 105 wide, and the line would be higher than the rectangle too.
    EXPECT_EQ(text->cachedTextGenerator().fontSizeUsedForBestFit(), 20);
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 1);
}

struct BestFitCase {
    const char* Name;
    const char* Content;
    float Width;
    float Height;
    // The lower end of the sizes tried, though a word too wide for the line at this size can push
    // the result below it.
    int MinSize;
    int ExpectedSize;
    // Shows that words stay whole at the size chosen, which the size alone wouldn't tell.
    std::vector<int> LineStarts;
};

class BestFitTable : public TextLayoutTest, public ::testing::WithParamInterface<BestFitCase> {};

// Units are half a size wide and a size high; sizes from the case's minimum to 40.
TEST_P(BestFitTable, BestFitShrinksUntilTheLongestWordFitsTheLine) {
    const BestFitCase& c = GetParam();
    Ref<Text> text = MakeText(c.Width, c.Height);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(c.MinSize);
    text->SetResizeTextMaxSize(40);
    text->SetText(c.Content);

    const TextGenerator& layout = text->cachedTextGenerator();

    EXPECT_EQ(layout.fontSizeUsedForBestFit(), c.ExpectedSize);
    std::vector<int> starts;
    for (const UILineInfo& line : layout.lines())
        starts.push_back(line.startCharIdx);
    EXPECT_EQ(starts, c.LineStarts);
}

// The widths decide each case. Twelve units at size 16 are 96 wide and at 17 already 102, over the
// 100 of the line. Fourteen units at 14 are 98 wide and at 15 are 105. Four units at 20 are 40
// wide and fit a line of 50, but a second word doesn't, so four lines need a height of 80 where
// there are 20.
INSTANTIATE_TEST_SUITE_P(
    TextLayout, BestFitTable,
    ::testing::Values(
        // At 40 the text would fit in four lines by breaking the word; at 16 the 12 units of the word fit a line.
        BestFitCase{"ShrinksRatherThanBreakAWord", "ab abcdefghijkl", 100, 200, 10, 16, {0, 3}},
        // 14 units fit 100 at size 14, below the minimum of 20.
        BestFitCase{"GoesBelowTheMinimumForAWordWiderThanTheLine", "abcdefghijklmn", 100, 100, 20, 14, {0}},
        // Words that fit at the minimum keep it, though the lines are too many for the height.
        BestFitCase{
            "KeepsTheMinimumWhenOnlyTheHeightOverflows", "abcd efgh ijkl mnop", 50, 20, 20, 20, {0, 5, 10, 15}}),
    [](const ::testing::TestParamInfo<BestFitCase>& info) { return std::string(info.param.Name); });

// 'i' is narrow; lines are 1.5 sizes apart; glyph n of the texture lies at (n / 10, 0).
class NarrowI final : public IFontMetrics {
public:
    // At size 20 an "i" is 2 wide and any other unit 8, so the two can be told apart in the
    // layout.
    float Advance(const Font*, char16_t unit, int size, FontStyle) const override {
        return unit == u'i' ? 0.1f * static_cast<float>(size) : 0.4f * static_cast<float>(size);
    }
    // Larger than the glyph height, so the test can tell which of the two the layout uses for line
    // tops and which the quads use.
    float LineHeight(const Font*, int size, FontStyle) const override { return 1.5f * static_cast<float>(size); }
    float GlyphHeight(const Font*, int size, FontStyle) const override { return static_cast<float>(size); }
    // Places follow the order of the glyphs asked for, each 0.1 wide and 0.5 high, so a texture
    // coordinate tells which glyph a quad shows.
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
    // The texture coordinates checked below come from PlaceGlyphs, which works on a font object.
    text->SetFont(std::make_shared<Font>("Sans", 20));
    text->SetText("hi\nh");

    // The wider line is "hi" with 8 + 2 = 10; two lines of 30 make the height of 60.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 10.0f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 60.0f);
    const TextGenerator& layout = text->cachedTextGenerator();
    EXPECT_FLOAT_EQ(layout.characters()[1].charWidth, 2.0f);
    // The line top drops by the line height of 30, from 100 to 70.
    EXPECT_FLOAT_EQ(layout.lines()[1].topY, 70.0f);
    const UIMesh& mesh = text->mesh();
    // Four characters of four vertices each, the line feed included.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    // The quad of 'i' spans its advance and shows the second glyph of the texture.
    EXPECT_EQ(mesh.vertices[4].position, Vector3(8, 80, 0));
    // Vertex 6 is the upper-right corner. The quad runs from 80 to 100, the glyph height of 20
    // under the line's top, and not the line height of 30.
    EXPECT_EQ(mesh.vertices[6].position, Vector3(10, 100, 0));
    EXPECT_EQ(mesh.vertices[4].uv0, Vector4(0.1f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(mesh.vertices[6].uv0, Vector4(0.2f, 0.5f, 0.0f, 0.0f));
}

TEST_F(TextLayoutTest, ARebuiltFontTextureRaisesTheTextsMaterialDirtyNotification) {
    auto font = std::make_shared<Font>("Sans", 20);
    Ref<Text> text = MakeText(200, 100);
    text->SetFont(font);
    text->SetText("ab");
    // Builds the mesh first, so the dirty state checked below comes from the font's texture and
    // not from setting up the text.
    text->mesh();
    int raised = 0;
    text->RegisterDirtyMaterialCallback([&raised] { ++raised; });

    // The first 64 glyphs fill the smallest grid; the next one moves every glyph.
    std::string printable;
    // These are the 94 visible ASCII characters, more than the 64 places of the smallest grid.
    for (char c = '!'; c <= '~'; ++c)
        printable += c;
    font->RequestCharactersInTexture(printable, 20);

    // One request raises one notification, however many glyphs it adds.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(text->verticesDirty());

    // A disabled text no longer follows its font.
    text->SetEnabled(false);
    const int version = font->textureVersion();
    // A character counts as a separate glyph at each size, so the 199 sizes of two characters are
    // enough to make the texture be rebuilt again.
    for (int size = 1; size < 200; ++size)
        font->RequestCharactersInTexture("xy", size);
    // Proves that the texture did change; without it the unchanged count below would also hold if
    // no rebuild had taken place.
    EXPECT_GT(font->textureVersion(), version);
    EXPECT_EQ(raised, 1);
}

} // namespace
