#include "VideoTestSupport.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/render/FontMetrics.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/video/FontSystemMetrics.h"

#include <memory>
#include <string>

using namespace engine;
using video_test::Black;
using video_test::MatchesGolden;

namespace {


// Texts measured and drawn with the installed fonts, on a 160 x 48 target.
class TextDrawTest : public video_test::VideoTest {
protected:
    TextDrawTest() : VideoTest(160, 48) {
        SetFontMetrics(std::make_shared<video::FontSystemMetrics>(fonts));
        target->drawer().SetFonts(fonts);
        canvas = MakeCanvas("Canvas");
    }
    ~TextDrawTest() override { ResetFontMetrics(); }

    Ref<Text> MakeText(const std::string& content, const Rect& area, int fontSize) {
        Ref<Text> text = MakeRect("Label", canvas->gameObject(), area)->gameObject()->AddComponent<Text>();
        text->SetFontSize(fontSize);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetText(content);
        return text;
    }

    // Pixels of the frame that pass a test.
    template <class Test> static int Count(const video::ScreenImage& frame, Test test) {
        int count = 0;
        for (int y = 0; y < frame.Height; ++y)
            for (int x = 0; x < frame.Width; ++x)
                if (test(frame.At(x, y)))
                    ++count;
        return count;
    }

    // Pixels lit (not background) in columns [x0, x1).
    int LitColumns(const video::ScreenImage& frame, int x0, int x1) const {
        int lit = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < frame.Height; ++y)
                if (frame.At(x, y).r > 64) {
                    ++lit;
                    break;
                }
        return lit;
    }

    std::shared_ptr<video::FontSystem> fonts = std::make_shared<video::FontSystem>();
    Ref<Canvas> canvas;
};

struct ScriptCase {
    const char* Name;
    const char* Content;
};

class TextScripts : public TextDrawTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(TextScripts, EachScriptDrawsItsGlyphsCentredInTheRect) {
    const ScriptCase& c = GetParam();
    MakeText(c.Content, {0, 0, 160, 48}, 24);

    target->DrawFrame(Black);
    const video::ScreenImage frame = target->ReadPixels();

    // Centred: ink on both halves, and a margin on both sides.
    EXPECT_GT(LitColumns(frame, 0, 80), 10);
    EXPECT_GT(LitColumns(frame, 80, 160), 10);
    EXPECT_EQ(LitColumns(frame, 0, 4), 0);
    EXPECT_EQ(LitColumns(frame, 156, 160), 0);
    EXPECT_TRUE(MatchesGolden(frame, std::string("text-") + c.Name, 8));
}

INSTANTIATE_TEST_SUITE_P(Scripts, TextScripts,
                         ::testing::Values(ScriptCase{"Latin", "Word 123"},
                                           ScriptCase{"Chinese", "\u6f22\u5b57\u904a\u6232"},
                                           ScriptCase{"Thai", "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22"}),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.Name); });

TEST_F(TextDrawTest, BestFitShrinksALongTextIntoItsRect) {
    Ref<Text> text = MakeText("A LONG GROUP NAME", {10, 8, 140, 32}, 40);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(8);
    text->SetResizeTextMaxSize(40);

    target->DrawFrame(Black);
    const video::ScreenImage frame = target->ReadPixels();

    EXPECT_LT(text->cachedTextGenerator().fontSizeUsedForBestFit(), 40);
    EXPECT_EQ(LitColumns(frame, 0, 10), 0) << "nothing drawn left of the rect";
    EXPECT_EQ(LitColumns(frame, 150, 160), 0) << "nothing drawn right of the rect";
    EXPECT_TRUE(MatchesGolden(frame, "text-best-fit", 8));
}

TEST_F(TextDrawTest, AWrappedParagraphBreaksBetweenWords) {
    Ref<Text> text = MakeText("The quick brown fox jumps over the dog.", {4, 0, 152, 48}, 14);
    text->SetAlignment(TextAnchor::UpperLeft);

    target->DrawFrame(Black);
    const video::ScreenImage frame = target->ReadPixels();

    const TextGenerator& layout = text->cachedTextGenerator();
    ASSERT_GE(layout.lineCount(), 2);
    EXPECT_EQ(layout.characterCountVisible(), layout.characterCount());
    for (int l = 1; l < layout.lineCount(); ++l)
        EXPECT_EQ(
            layout.units()[static_cast<std::size_t>(layout.lines()[static_cast<std::size_t>(l)].startCharIdx) - 1],
            u' ')
            << "line " << l;
    EXPECT_EQ(LitColumns(frame, 156, 160), 0) << "nothing drawn past the right edge";
    EXPECT_TRUE(MatchesGolden(frame, "text-wrapped", 8));
}

TEST_F(TextDrawTest, AColourTagTintsItsGlyphsAndBoldDrawsHeavier) {
    Ref<Text> text = MakeText("Bold", {0, 0, 160, 48}, 24);
    target->DrawFrame(Black);
    const auto lit = [](const Color32& c) { return c.r > 128; };
    const int regular = Count(target->ReadPixels(), lit);

    text->SetText("<b>Bold</b>");
    target->DrawFrame(Black);
    EXPECT_GT(Count(target->ReadPixels(), lit), regular + regular / 8);

    text->SetText("<color=#FF3030>Red</color> <b>Bold</b>");
    target->DrawFrame(Black);
    const video::ScreenImage frame = target->ReadPixels();

    const auto red = [](const Color32& c) { return c.r > 160 && c.g < 100 && c.b < 100; };
    const auto white = [](const Color32& c) { return c.r > 160 && c.g > 160 && c.b > 160; };
    EXPECT_GT(Count(frame, red), 40);
    EXPECT_GT(Count(frame, white), 40);
    EXPECT_TRUE(MatchesGolden(frame, "text-colour-bold", 8));
}

TEST_F(TextDrawTest, ShadowAndOutlineGlyphsShowUnderTheText) {
    Ref<Text> text = MakeText("Aa", {0, 0, 160, 48}, 30);
    // The outline as a template sets it; the shadow then copies the outlined text.
    const auto outlineType = appfw::ComponentRegistry::Find("Outline");
    ASSERT_TRUE(outlineType);
    Ref<Component> outline = outlineType->AddTo(*text->gameObject());
    outlineType->FindProperty("effectColor")->Read(*outline, appfw::Json::array({0.0, 1.0, 0.0}));
    outlineType->FindProperty("effectDistance")->Read(*outline, appfw::Json::array({1.5, 1.5}));
    Ref<Shadow> shadow = text->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectColor(Color(1, 0, 0, 1));
    shadow->SetEffectDistance({4, -4});

    target->DrawFrame(Black);
    const video::ScreenImage frame = target->ReadPixels();

    EXPECT_EQ(text->mesh().indices.size(), 6u * 2u * 10u);
    const auto red = [](const Color32& c) { return c.r > 160 && c.g < 80 && c.b < 80; };
    const auto green = [](const Color32& c) { return c.g > 160 && c.r < 80 && c.b < 80; };
    const auto white = [](const Color32& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(Count(frame, red), 20) << "the shadow shows";
    EXPECT_GT(Count(frame, green), 20) << "the outline shows";
    EXPECT_GT(Count(frame, white), 20) << "the text is drawn over both";
    EXPECT_TRUE(MatchesGolden(frame, "text-shadow-outline", 8));
}

} // namespace
