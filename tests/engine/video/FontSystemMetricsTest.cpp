/*
 * Checks that the UI lays text out with the widths and line heights of the fonts that draw it. The
 * fixture installs a FontSystemMetrics over a shared FontSystem, and the tests compare what Text
 * components and Font objects report with what that FontSystem measures or shapes. The installed
 * metrics are shared state outside the fixture, so they are reset when a test ends.
 */
#include "tests/engine/ui/UiTestSupport.h"

#include "engine/base/Utf16.h"
#include "engine/render/FontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/video/FontSystemMetrics.h"

#include "EmojiCases.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;
using engine::video::FontSystem;
using engine::video::FontSystemMetrics;
using engine::video::TextMeasure;

namespace {

class FontSystemMetricsTest : public ui_test::UiTest {
protected:
    FontSystemMetricsTest() {
        canvas = MakeCanvas("Canvas");
        SetFontMetrics(metrics);
    }
    // Without the reset, later tests in the same process would still measure through this
    // fixture's fonts.
    ~FontSystemMetricsTest() override { ResetFontMetrics(); }

    Ref<Text> MakeText(const std::string& content, int fontSize = 30) {
        Ref<Text> text =
            MakeRect("Label", canvas->gameObject(), {0, 0, 2000, 200})->gameObject()->AddComponent<Text>();
        text->SetFontSize(fontSize);
        // Text that is too wide runs past its rectangle instead of wrapping, so the widths
        // compared are those of a single line.
        text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        text->SetText(content);
        return text;
    }

    std::shared_ptr<FontSystem> fonts = std::make_shared<FontSystem>();
    // Has to be declared after fonts, because members are initialised in this order and this one
    // is built from fonts.
    std::shared_ptr<FontSystemMetrics> metrics = std::make_shared<FontSystemMetrics>(fonts);
    Ref<Canvas> canvas;
};

TEST_F(FontSystemMetricsTest, TextsMeasureWhatTheFontsDraw) {
    const TextMeasure expected = fonts->Measure("Wind mill", 30);
    ASSERT_TRUE(expected.HasFont);
    EXPECT_NEAR(MakeText("Wind mill")->preferredWidth(), expected.Width, 0.01f);
    EXPECT_GT(MakeText("WWW")->preferredWidth(), MakeText("iii")->preferredWidth());
}

TEST_F(FontSystemMetricsTest, AThaiToneMarkTakesNoRoom) {
    EXPECT_NEAR(MakeText("\u0e01\u0e48")->preferredWidth(), MakeText("\u0e01")->preferredWidth(), 0.01f);
}

class EmojiMeasures : public FontSystemMetricsTest, public ::testing::WithParamInterface<video_test::EmojiCase> {};

// Layout gives the sequence's first unit the advance its one glyph is drawn with, and the units it joins none.
TEST_P(EmojiMeasures, AnEmojiIsLaidOutAsWideAsItIsDrawn) {
    const std::string emoji = GetParam().Text;
    const video::ShapedText drawn = fonts->Shape(emoji, 30);
    ASSERT_EQ(drawn.Glyphs.size(), 1u);
    const float advance = drawn.Glyphs[0].Advance;
    // At size 30 the advance must exceed 24, so the comparisons below cannot pass with widths near
    // zero.
    EXPECT_GT(advance, 30.0f * 0.8f);

    Ref<Text> text = MakeText(emoji);
    EXPECT_NEAR(text->preferredWidth(), advance, 0.01f);
    const std::vector<UICharInfo>& characters = text->cachedTextGenerator().characters();
    // One entry per UTF-16 unit: U+1F600 alone gives two, the first with the whole width and the
    // second with 0.
    ASSERT_EQ(characters.size(), static_cast<std::size_t>(Utf16::Length(emoji)));
    EXPECT_NEAR(characters[0].charWidth, advance, 0.01f);
    for (std::size_t unit = 1; unit < characters.size(); ++unit)
        EXPECT_EQ(characters[unit].charWidth, 0.0f) << "unit " << unit;

    // Between text, as wide as alone.
    EXPECT_NEAR(MakeText("a" + emoji + "b")->preferredWidth(),
                MakeText("a")->preferredWidth() + advance + MakeText("b")->preferredWidth(), 0.01f);
}


INSTANTIATE_TEST_SUITE_P(Emoji, EmojiMeasures, ::testing::ValuesIn(video_test::emojiCases),
                         video_test::EmojiCaseName);

TEST_F(FontSystemMetricsTest, ACharacterOutsideTheBasicPlaneAdvancesAsShaped) {
    Font font("sans-serif", 30);
    // The characters are requested before their info is read, and at the same size of 30.
    font.RequestCharactersInTexture("\U0001F600\U00020B9F", 30);
    // Both characters lie above U+FFFF and take a surrogate pair in UTF-16, so they are looked up
    // as whole code points.
    for (const char32_t character : {U'\U0001F600', U'\U00020B9F'}) {
        CharacterInfo info;
        ASSERT_TRUE(font.GetCharacterInfo(character, info, 30));
        std::string utf8;
        Utf16::AppendCodePoint(utf8, character);
        EXPECT_NEAR(info.advance, fonts->Measure(utf8, 30, FontStyle::Normal, "sans-serif").Width, 0.01f);
    }
}

TEST_F(FontSystemMetricsTest, LinesAreAsHighAsTheFontSays) {
    const float line = metrics->LineHeight(nullptr, 30, FontStyle::Normal);
    // A null font has to give the line height of the FontSystem's default faces.
    EXPECT_NEAR(line, fonts->LineMetrics(30).LineHeight, 0.01f);
    EXPECT_GT(line, 30.0f * 0.9f);
    EXPECT_LE(metrics->GlyphHeight(nullptr, 30, FontStyle::Normal), line + 0.01f);
}

} // namespace
