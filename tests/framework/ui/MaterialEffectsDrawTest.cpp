// The flow light and the text outline seen on the off-screen target.
#include "framework/ui/VexaSetFlowTexMaterial.h"
#include "framework/ui/VexaTextOutline.h"

#include "engine/render/FontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/video/FontSystemMetrics.h"
#include "tests/engine/video/VideoTestSupport.h"

#include <memory>
#include <string>

using namespace engine;

namespace {

const Color Black{0, 0, 0, 1};

// The brightest column of a row and how bright (red + green + blue).
struct Brightest {
    // Stays at -1 with a sum of 0 when the row is entirely black.
    int Column = -1;
    int Sum = 0;
};

Brightest BrightestIn(const video::ScreenImage& frame, int row) {
    Brightest best;
    for (int x = 0; x < frame.Width; ++x) {
        const Color32 c = frame.At(x, row);
        // The strict comparison keeps the leftmost column when several are equally bright.
        if (const int sum = c.r + c.g + c.b; sum > best.Sum)
            best = {x, sum};
    }
    return best;
}

// A 64 x 16 image of a grey picture whose top half is transparent, with a flow light that runs for 2 seconds.
class FlowLightDrawTest : public video_test::VideoTest {
protected:
    // The sprite is stretched from 16 to 64 pixels across but keeps its height, so picture rows 0
    // to 7 are opaque and rows 8 to 15 transparent on the target too. Both halves hold the same
    // grey, which leaves alpha as their one difference.
    FlowLightDrawTest() {
        canvas = MakeCanvas("Canvas");
        auto picture = std::make_shared<Texture2D>(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                picture->SetPixel32(x, y, y < 8 ? Color32(64, 64, 64, 255) : Color32(64, 64, 64, 0));
        image = MakeImage("Shiny", canvas->gameObject(), {0, 0, 64, 16}, {1, 1, 1, 1});
        image->SetSprite(Sprite::Create(picture, {0.5f, 0.5f}));
        light = image->gameObject()->AddComponent<VexaSetFlowTexMaterial>();
        light->skewRadio = 0.0f;
        light->moveTime = 2.0f;
    }

    // Runs forward to the given time of the light and draws. Time never goes back, so the calls
    // within a test need rising times.
    video::ScreenImage FrameAt(float seconds) {
        // The small tolerance absorbs rounding in the summed frame times, which could otherwise
        // cost an extra step. The material check ends the loop if the run finishes before the time
        // asked for.
        while (light->nowTime < seconds - 1e-4f && image->hasOwnMaterial())
            Step();
        target->DrawFrame(Black);
        return target->ReadPixels();
    }

    Ref<Canvas> canvas;
    Ref<Image> image;
    Ref<VexaSetFlowTexMaterial> light;
};

TEST_F(FlowLightDrawTest, TheBandOfLightSweepsAcrossTheOpaquePartOfThePicture) {
    // Rows of the read-back image count from the top, while the picture's count from the bottom.
    // Height 4 lies in the opaque half and becomes row 59; height 12 lies in the transparent half
    // and becomes row 51.
    constexpr int Lower = 63 - 4, Upper = 63 - 12;
    Step();
    ASSERT_TRUE(image->hasOwnMaterial());
    const video::ScreenImage early = FrameAt(0.25f);
    const video::ScreenImage later = FrameAt(0.5f);

    const Brightest first = BrightestIn(early, Lower);
    const Brightest second = BrightestIn(later, Lower);
    // Plain grey sums to 3 * 64 = 192, so the brightest pixel has to exceed 342.
    EXPECT_GT(first.Sum, 3 * 64 + 150) << "the light shows over the picture's grey";
    EXPECT_GT(second.Column, first.Column + 8) << "the band moves along";
    const Color32 lit = later.At(second.Column, Lower);
    // Yellow raises red and green but hardly blue, so the gap between red and blue shows the
    // light's tint apart from the grey.
    EXPECT_GT(lit.r, lit.b + 100) << "in the light's yellow";
    EXPECT_EQ(later.At(2, Lower), Color32(64, 64, 64, 255)) << "away from the band the picture is unchanged";
    EXPECT_EQ(later.At(second.Column, Upper), Color32(0, 0, 0, 255)) << "nothing is lit where the picture is clear";

    // Once the run is over the picture is plain again.
    while (image->hasOwnMaterial())
        Step();
    target->DrawFrame(Black);
    // The brightest pixel is back at the grey's sum of 192, so no light is left anywhere in the
    // row.
    EXPECT_EQ(BrightestIn(target->ReadPixels(), Lower).Sum, 3 * 64);
}

// Texts drawn with the installed fonts on a 160 x 48 target.
class OutlineDrawTest : public video_test::VideoTest {
protected:
    OutlineDrawTest() : VideoTest(160, 48) {
        // Layout and drawing share one font system, so glyphs are measured with the fonts they are
        // drawn with. The fonts member has its initializer and is therefore ready before this body
        // runs.
        SetFontMetrics(std::make_shared<video::FontSystemMetrics>(fonts));
        target->drawer().SetFonts(fonts);
        canvas = MakeCanvas("Canvas");
        text = MakeRect("Label", canvas->gameObject(), {0, 0, 160, 48})->gameObject()->AddComponent<Text>();
        text->SetFontSize(30);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetText("Word");
        outline = text->gameObject()->AddComponent<VexaTextOutline>();
        outline->OutlineMat = std::make_shared<Material>("Vexa/TextOutline");
    }
    // The font metrics are set outside the fixture and would otherwise carry over into later
    // tests.
    ~OutlineDrawTest() override { ResetFontMetrics(); }

    // Draws a new frame on each call, so a change made to the outline just before is included in
    // the count.
    int Count(bool (*test)(const Color32&)) {
        target->DrawFrame(Black);
        const video::ScreenImage frame = target->ReadPixels();
        int count = 0;
        for (int y = 0; y < frame.Height; ++y)
            for (int x = 0; x < frame.Width; ++x)
                count += test(frame.At(x, y)) ? 1 : 0;
        return count;
    }

    std::shared_ptr<video::FontSystem> fonts = std::make_shared<video::FontSystem>();
    Ref<Canvas> canvas;
    Ref<Text> text;
    Ref<VexaTextOutline> outline;
};

// The limits leave out blended edge pixels: a half-mixed pink such as (255, 128, 128) is neither
// red here nor white below.
bool Red(const Color32& c) {
    return c.r > 160 && c.g < 80 && c.b < 80;
}

bool White(const Color32& c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}

TEST_F(OutlineDrawTest, TheOutlineBandShowsAroundTheGlyphsAndUnderThem) {
    const int plainWhite = Count(White);
    ASSERT_GT(plainWhite, 50);
    EXPECT_EQ(Count(Red), 0);

    outline->OutlineWidth = 2;
    // The colour is set after the width, here and again below with the same red, so the call finds
    // the new width in place.
    outline->ChangeColor(Color(1, 0, 0, 1));
    const int band = Count(Red);
    EXPECT_GT(band, plainWhite / 2) << "a band of 2 units around every glyph";
    // A fifth of the white may go, since glyph edges now blend with red instead of black and drop
    // below the white limit.
    EXPECT_GT(Count(White), plainWhite * 8 / 10) << "the glyphs draw over their outline";

    outline->OutlineWidth = 4;
    outline->ChangeColor(Color(1, 0, 0, 1));
    EXPECT_GT(Count(Red), band * 3 / 2) << "a wider outline is a wider band";

    outline->SetEnabled(false);
    EXPECT_EQ(Count(Red), 0);
}

} // namespace
