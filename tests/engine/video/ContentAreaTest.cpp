/*
 * Fits a content shape into outputs of other shapes, first as plain arithmetic and then with a
 * real drawn frame and mouse events. The table tests pass sizes to FitContent and compare the
 * rectangle it returns. The Letterbox tests give a target a 9:16 shape, hand its content area to
 * the input, draw, and look for the corner button by colour in the pixels read back. The click is
 * then aimed at the place where red was found, so drawing and input have to agree on the same
 * area.
 */
#include "engine/video/ContentArea.h"
#include "engine/video/SdlInput.h"
#include "tests/engine/video/VideoTestSupport.h"

#include "engine/ui/Button.h"

#include <SDL.h>

#include <algorithm>
#include <string>

using namespace engine;
using engine::video::FitContent;
using engine::video::SdlInput;

namespace {

// One row of the table: an output size, a shape given as a ratio, and the rectangle expected. Name
// becomes part of the test's name, so it must be unique in the table and hold only ASCII letters,
// digits and underscores.
struct FitCase {
    const char* Name;
    int OutputWidth, OutputHeight, ShapeWidth, ShapeHeight;
    SDL_Rect Expected;
};

class FitContentTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitContentTable, TheLargestAreaOfTheShapeLiesCentredOnTheOutput) {
    const FitCase& c = GetParam();

    const SDL_Rect area = FitContent(c.OutputWidth, c.OutputHeight, c.ShapeWidth, c.ShapeHeight);

    EXPECT_EQ(area.x, c.Expected.x);
    EXPECT_EQ(area.y, c.Expected.y);
    EXPECT_EQ(area.w, c.Expected.w);
    EXPECT_EQ(area.h, c.Expected.h);
}

// Sizes round to the nearest pixel and offsets round down. For 960 x 540 the width is 540 * 1080 /
// 1920 = 303.75, so 304, and the left bar is (960 - 304) / 2 = 328. With 101 x 100 and a square,
// the one spare column goes to the right, so x stays 0. A 0 x 0 shape means no shape, and an
// output of zero or negative size still gives a 1 x 1 area.
INSTANTIATE_TEST_SUITE_P(ContentArea, FitContentTable,
                         ::testing::Values(FitCase{"ExactShapeHasNoBars", 540, 960, 1080, 1920, {0, 0, 540, 960}},
                                           FitCase{"WideGetsBarsAtTheSides", 960, 540, 1080, 1920, {328, 0, 304, 540}},
                                           FitCase{"TallGetsBarsAboveAndBelow", 540, 1170, 9, 16, {0, 105, 540, 960}},
                                           FitCase{"NoShapeFillsTheOutput", 960, 540, 0, 0, {0, 0, 960, 540}},
                                           FitCase{"OddBarsLeaveThePixelToTheRight", 101, 100, 1, 1, {0, 0, 100, 100}},
                                           FitCase{"OnePixelStaysOnePixel", 1, 1, 1080, 1920, {0, 0, 1, 1}},
                                           FitCase{"AnEmptyOutputIsOnePixel", 0, -5, 9, 16, {0, 0, 1, 1}}),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.Name); });

// A target of another shape than its portrait content, drawn for real; the window it stands for is the target at
// `Density` drawable pixels per window point.
struct LetterboxCase {
    const char* Name;
    int Width, Height;
    int Density;
    SDL_Rect Content;
};

class Letterbox : public video_test::VideoTest, public ::testing::WithParamInterface<LetterboxCase> {
protected:
    Letterbox() : VideoTest(GetParam().Width, GetParam().Height) {
        // The shape has to be set before the corner is placed, because Screen then reports the
        // content area's size and not the target's.
        target->SetContentShape(9, 16);
        canvas = MakeCanvas("Canvas");
        Stretch(MakeImage("Ground", canvas->gameObject(), {0, 0, 0, 0}, Blue)->rectTransform());
        // In the screen's upper-right corner.
        const Vector2 size{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        Ref<Image> face = MakeImage("Corner", canvas->gameObject(), {size.x - 20, size.y - 20, 16, 16}, Red);
        face->gameObject()->AddComponent<Button>()->onClick().AddListener([this] { ++clicks; });
        // The window size is given in points first and in drawable pixels second: at density 2,
        // 600 x 400 pixels are a window of 300 x 200 points.
        input.SetWindowSize(GetParam().Width / GetParam().Density, GetParam().Height / GetParam().Density,
                            GetParam().Width, GetParam().Height);
        input.SetContentArea(target->contentArea());
    }

    // A press and lift at a point of the target's pixels, through the window's coordinates.
    void ClickAtPixel(int x, int y) {
        // Mouse events carry window points, so the pixel is divided by the density. The division
        // drops the remainder: at density 2, pixel 101 becomes point 50, which is pixel 100 again.
        const int density = GetParam().Density;
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x / density;
            event.button.y = y / density;
            input.Handle(event);
        }
    }

    static constexpr Color Blue{0, 0, 1, 1};
    static constexpr Color Red{1, 0, 0, 1};
    // The bars, the ground and the button have different colours, so a pixel's colour tells which
    // of them was drawn there.
    static constexpr Color Bars{1, 1, 1, 1};
    Ref<Canvas> canvas;
    SdlInput input;
    int clicks = 0;
};

TEST_P(Letterbox, TheScreenKeepsItsShapeBetweenBarsAndAClickWhereAButtonIsDrawnReachesIt) {
    const LetterboxCase& c = GetParam();
    const SDL_Rect area = target->contentArea();
    ASSERT_EQ(area.x, c.Content.x);
    ASSERT_EQ(area.y, c.Content.y);
    ASSERT_EQ(area.w, c.Content.w);
    ASSERT_EQ(area.h, c.Content.h);
    EXPECT_EQ(Screen::width(), c.Content.w);
    EXPECT_EQ(Screen::height(), c.Content.h);

    target->DrawFrame(Bars);
    const video::ScreenImage frame = target->ReadPixels();

    int bars = 0;
    int wrongBars = 0;
    int wrongInside = 0;
    // The bounds start inverted, so the first red pixel sets all four of them.
    int red = 0, redLeft = c.Width, redTop = c.Height, redRight = -1, redBottom = -1;
    for (int y = 0; y < frame.Height; ++y) {
        for (int x = 0; x < frame.Width; ++x) {
            const Color32 pixel = frame.At(x, y);
            const bool inside = x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
            if (!inside) {
                ++bars;
                wrongBars += pixel == Color32(255, 255, 255, 255) ? 0 : 1;
            } else if (pixel == Color32(255, 0, 0, 255)) {
                ++red;
                redLeft = std::min(redLeft, x);
                redTop = std::min(redTop, y);
                redRight = std::max(redRight, x);
                redBottom = std::max(redBottom, y);
            } else {
                wrongInside += pixel == Color32(0, 0, 255, 255) ? 0 : 1;
            }
        }
    }
    EXPECT_GT(bars, 0);
    EXPECT_EQ(wrongBars, 0) << "the bars show the background only";
    EXPECT_EQ(wrongInside, 0) << "the screen's ground covers the content area";
    // An assertion that stops the test, since the click below is aimed at the middle of these
    // bounds.
    ASSERT_EQ(red, 16 * 16) << "the corner button lies whole in the content area";
    // The button is 16 wide and starts 20 from the right edge, which leaves 4 free columns; its
    // last column is therefore area.w - 5. The same gap of 4 at the top makes area.y + 4 its first
    // row.
    EXPECT_EQ(redRight, area.x + area.w - 5);
    EXPECT_EQ(redTop, area.y + 4);

    ClickAtPixel((redLeft + redRight) / 2, (redTop + redBottom) / 2);
    EXPECT_EQ(clicks, 1) << "where the button is drawn";

    // Just past the content's right edge, or above its top: on a bar.
    ClickAtPixel(area.x + area.w + 2 * c.Density, (redTop + redBottom) / 2);
    ClickAtPixel((redLeft + redRight) / 2, area.y - 2 * c.Density);
    EXPECT_EQ(clicks, 1) << "a bar takes no click";
}

// In "Wide", 200 * 9 / 16 = 112.5 rounds to 113, and the 187 columns left over put 93 on the left
// and 94 on the right. In "Tall", 100 * 16 / 9 rounds to 178, with 61 rows above and below.
INSTANTIATE_TEST_SUITE_P(ContentArea, Letterbox,
                         ::testing::Values(LetterboxCase{"Wide", 300, 200, 1, {93, 0, 113, 200}},
                                           LetterboxCase{"Tall", 100, 300, 1, {0, 61, 100, 178}},
                                           LetterboxCase{"WideAtDoubleDensity", 600, 400, 2, {187, 0, 225, 400}}),
                         [](const ::testing::TestParamInfo<LetterboxCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
