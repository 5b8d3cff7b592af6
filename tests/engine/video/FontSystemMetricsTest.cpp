#include "tests/engine/ui/UiTestSupport.h"

#include "engine/render/FontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/video/FontSystemMetrics.h"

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
    ~FontSystemMetricsTest() override { ResetFontMetrics(); }

    Ref<Text> MakeText(const std::string& content, int fontSize = 30) {
        Ref<Text> text =
            MakeRect("Label", canvas->gameObject(), {0, 0, 2000, 200})->gameObject()->AddComponent<Text>();
        text->SetFontSize(fontSize);
        text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        text->SetText(content);
        return text;
    }

    std::shared_ptr<FontSystem> fonts = std::make_shared<FontSystem>();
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

TEST_F(FontSystemMetricsTest, LinesAreAsHighAsTheFontSays) {
    const float line = metrics->LineHeight(nullptr, 30, FontStyle::Normal);
    EXPECT_NEAR(line, fonts->LineMetrics(30).LineHeight, 0.01f);
    EXPECT_GT(line, 30.0f * 0.9f);
    EXPECT_LE(metrics->GlyphHeight(nullptr, 30, FontStyle::Normal), line + 0.01f);
}

} // namespace
