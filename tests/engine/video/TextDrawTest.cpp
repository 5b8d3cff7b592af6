#include "VideoTestSupport.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/render/FontMetrics.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/video/EmojiSequence.h"
#include "engine/video/FontSystemMetrics.h"

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

using namespace engine;
using video_test::Black;
using video_test::MatchesGolden;

namespace {


// Texts measured and drawn with the installed fonts, on a 160 x 48 target unless a test asks for another.
class TextDrawTest : public video_test::VideoTest {
protected:
    explicit TextDrawTest(int width = 160, int height = 48) : VideoTest(width, height) {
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

// One line of text and emoji on a wider target.
class EmojiDrawTest : public TextDrawTest {
protected:
    EmojiDrawTest() : TextDrawTest(240, 48) {}

    static bool Yellow(const Color32& c) { return c.r > 180 && c.g > 120 && c.b < 90; }
};

TEST_F(EmojiDrawTest, ALineOfTextAndEmojiDrawsTheEmojiInColour) {
    MakeText("Hi \U0001F600 \U0001F44D\U0001F3FD \U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1EF\U0001F1F5 "
             "\u2764\uFE0F 1\uFE0F\u20E3!",
             {0, 0, 240, 48}, 20);

    target->DrawFrame(Black);
    const video::ScreenImage frame = target->ReadPixels();

    const auto white = [](const Color32& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(Count(frame, white), 30) << "the letters";
    EXPECT_GT(Count(frame, Yellow), 60) << "the face";
    EXPECT_GT(Count(frame, [](const Color32& c) { return c.r > 180 && c.g < 80 && c.b < 80; }), 30) << "the heart";
    EXPECT_EQ(LitColumns(frame, 0, 4), 0);
    EXPECT_EQ(LitColumns(frame, 236, 240), 0);
    EXPECT_TRUE(MatchesGolden(frame, "text-emoji", 8));
}

TEST_F(EmojiDrawTest, EmojiKeepTheirColoursUnderATintAndTakeItsAlpha) {
    Ref<Text> text = MakeText("\U0001F600", {0, 0, 240, 48}, 30);
    text->SetColor(Color(0, 0, 1, 1));
    target->DrawFrame(Black);
    const video::ScreenImage opaque = target->ReadPixels();
    const int yellow = Count(opaque, Yellow);
    EXPECT_GT(yellow, 150) << "a blue text colour does not tint the face";

    text->SetColor(Color(0, 0, 1, 0.5f));
    target->DrawFrame(Black);
    const video::ScreenImage faded = target->ReadPixels();
    EXPECT_EQ(Count(faded, Yellow), 0) << "half as bright over black";
    const auto dimYellow = [](const Color32& c) { return c.r > 90 && c.r < 140 && c.g > 60 && c.b < 50; };
    EXPECT_GT(Count(faded, dimYellow), yellow / 2);
}

// Grey, as a white silhouette blended over black is.
bool Grey(const Color32& c) {
    return std::abs(c.r - c.g) <= 2 && std::abs(c.g - c.b) <= 2;
}

TEST_F(EmojiDrawTest, AShadowOfAnEmojiIsItsShapeInTheShadowColour) {
    Ref<Text> text = MakeText("\U0001F600", {0, 0, 240, 48}, 30);
    Ref<Shadow> shadow = text->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectColor(Color(1, 1, 1, 1));
    shadow->SetEffectDistance({60, 0});

    target->DrawFrame(Black);
    const video::ScreenImage frame = target->ReadPixels();

    // The emoji sits in the middle; its shadow, far to the right, is all white.
    int lit = 0;
    int coloured = 0;
    for (int y = 0; y < frame.Height; ++y)
        for (int x = 150; x < frame.Width; ++x) {
            const Color32 c = frame.At(x, y);
            lit += c.r > 8 ? 1 : 0;
            coloured += Grey(c) ? 0 : 1;
        }
    EXPECT_GT(lit, 300);
    EXPECT_EQ(coloured, 0) << "no colours of the emoji in its shadow";
    EXPECT_GT(Count(frame, Yellow), 150) << "the emoji itself over it";
}

TEST_F(EmojiDrawTest, AnOutlinedEmojiIsRingedInTheOutlineColour) {
    Ref<Text> text = MakeText("\U0001F600", {0, 0, 240, 48}, 30);
    target->DrawFrame(Black);
    const video::ScreenImage plain = target->ReadPixels();

    auto material = std::make_shared<Material>("UI/Default");
    material->SetColor("_OutlineColor", Color(1, 1, 1, 1));
    material->SetFloat("_OutlineWidth", 2.0f);
    text->SetMaterial(material);
    target->DrawFrame(Black);
    const video::ScreenImage outlined = target->ReadPixels();

    // What lies outside the emoji is the outline only.
    int ring = 0;
    int coloured = 0;
    for (int y = 0; y < plain.Height; ++y)
        for (int x = 0; x < plain.Width; ++x) {
            const auto dark = [](const Color32& c) { return c.r + c.g + c.b == 0; };
            if (!dark(plain.At(x, y)) || dark(outlined.At(x, y)))
                continue;
            ++ring;
            coloured += Grey(outlined.At(x, y)) ? 0 : 1;
        }
    EXPECT_GT(ring, 60);
    EXPECT_EQ(coloured, 0) << "the outline is not the emoji's colours";
}

TEST_F(EmojiDrawTest, WrappingNeverSplitsAnEmojiSequence) {
    const std::string content = "\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F468\u200D\U0001F469\u200D\U0001F467"
                                "\U0001F44D\U0001F3FD\U0001F44D\U0001F3FD\U0001F1EF\U0001F1F5\U0001F1EF\U0001F1F5"
                                "\u2764\uFE0F\u2764\uFE0F";
    Ref<Text> text = MakeText(content, {0, 0, 40, 48}, 14);
    text->SetAlignment(TextAnchor::UpperLeft);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    const TextGenerator& layout = text->cachedTextGenerator();
    target->DrawFrame(Black);

    // Where each sequence starts, in UTF-16 units.
    const std::u16string& units = layout.units();
    std::u32string codePoints;
    std::vector<int> unitOf;
    for (std::size_t i = 0; i < units.size(); ++i) {
        unitOf.push_back(static_cast<int>(i));
        const bool pair = units[i] >= 0xD800 && units[i] < 0xDC00;
        codePoints.push_back(pair ? 0x10000 + ((units[i] - 0xD800) << 10) + (units[i + 1] - 0xDC00) : units[i]);
        i += pair ? 1 : 0;
    }
    std::set<int> starts;
    for (std::size_t k = 0; k < codePoints.size();) {
        const std::size_t length = video::EmojiSequenceLength(std::u32string_view(codePoints).substr(k));
        ASSERT_GT(length, 0u) << "code point " << k;
        starts.insert(unitOf[k]);
        k += length;
    }
    ASSERT_EQ(starts.size(), 8u);
    EXPECT_GE(layout.lineCount(), 4);
    for (const UILineInfo& line : layout.lines())
        EXPECT_TRUE(starts.contains(line.startCharIdx)) << "a line starts at unit " << line.startCharIdx;
}

} // namespace
