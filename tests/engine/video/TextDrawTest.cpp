#include "VideoTestSupport.h"

#include "engine/render/FontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/video/FontSystemMetrics.h"

#include <memory>
#include <string>

using namespace engine;
using video_test::MatchesGolden;

namespace {

const Color Black{0, 0, 0, 1};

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

} // namespace
