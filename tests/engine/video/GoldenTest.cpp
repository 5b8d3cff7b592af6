#include "VideoTestSupport.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;
using video_test::Black;
using video_test::MatchesGolden;

namespace {

const Color White{1, 1, 1, 1};

bool Near(const Color32& a, const Color32& b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class GoldenTest : public video_test::VideoTest {};

// A 16 x 16 frame cut from the right half of a 32 x 16 atlas (its left half magenta, never to be seen): a
// 4-pixel dark blue border with a red outer edge around a yellow centre.
std::shared_ptr<Sprite> FrameSprite() {
    auto atlas = std::make_shared<Texture2D>(32, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int fx = x - 16;
            Color32 c(255, 0, 255, 255);
            if (fx >= 0) {
                const bool edge = fx == 0 || y == 0 || fx == 15 || y == 15;
                const bool border = fx < 4 || y < 4 || fx >= 12 || y >= 12;
                c = edge ? Color32(255, 0, 0, 255) : border ? Color32(0, 0, 128, 255) : Color32(255, 255, 0, 255);
            }
            atlas->SetPixel32(x, y, c);
        }
    }
    return Sprite::Create(atlas, {16, 0, 16, 16}, {0.5f, 0.5f}, 100.0f, {4, 4, 4, 4});
}

TEST_F(GoldenTest, ASlicedImageKeepsItsBorderAndStretchesItsCentre) {
    target = std::make_unique<video::OffscreenTarget>(96, 64);
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<Image> wide = MakeImage("Wide", canvas->gameObject(), {4, 28, 88, 32}, White);
    wide->SetSprite(FrameSprite());
    wide->SetType(Image::Type::Sliced);
    // Without its centre, and smaller than two borders high: the border shrinks to fit.
    Ref<Image> hollow = MakeImage("Hollow", canvas->gameObject(), {4, 4, 40, 20}, White);
    hollow->SetSprite(FrameSprite());
    hollow->SetType(Image::Type::Sliced);
    hollow->SetFillCenter(false);
    Ref<Image> thin = MakeImage("Thin", canvas->gameObject(), {52, 4, 40, 6}, White);
    thin->SetSprite(FrameSprite());
    thin->SetType(Image::Type::Sliced);

    target->DrawFrame(Black);
    const video::ScreenImage frame = target->ReadPixels();

    // Rows from the top: the wide image spans y 4..35 on screen.
    EXPECT_TRUE(Near(frame.At(48, 20), Color32(255, 255, 0, 255))); // stretched centre
    EXPECT_TRUE(Near(frame.At(6, 20), Color32(0, 0, 128, 255)));    // left border, 4 pixels wide
    EXPECT_TRUE(Near(frame.At(9, 20), Color32(255, 255, 0, 255)));
    EXPECT_TRUE(Near(frame.At(24, 50), Color32(0, 0, 0, 255))); // no centre
    EXPECT_TRUE(MatchesGolden(frame, "sliced"));
}

struct FillCase {
    const char* Name;
    Image::FillMethod Method;
    int Origin;
    bool Clockwise;
    float Amount;
};

class FillTable : public GoldenTest, public ::testing::WithParamInterface<FillCase> {};

// A 40 x 40 quadrant picture filled on a 48 x 48 frame.
TEST_P(FillTable, TheFilledPartShowsItsPartOfThePicture) {
    const FillCase& c = GetParam();
    target = std::make_unique<video::OffscreenTarget>(48, 48);
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<Image> image = MakeImage("Fill", canvas->gameObject(), {4, 4, 40, 40}, White);
    image->SetSprite(Sprite::Create(QuadrantTexture(40), {0.5f, 0.5f}));
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.Method);
    image->SetFillOrigin(c.Origin);
    image->SetFillClockwise(c.Clockwise);
    image->SetFillAmount(c.Amount);

    target->DrawFrame({0.2f, 0.2f, 0.2f, 1});

    EXPECT_TRUE(MatchesGolden(target->ReadPixels(), std::string("fill-") + c.Name));
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FillTable,
    ::testing::Values(FillCase{"HorizontalLeft30", Image::FillMethod::Horizontal, 0, true, 0.3f},
                      FillCase{"HorizontalRight60", Image::FillMethod::Horizontal, 1, true, 0.6f},
                      FillCase{"VerticalBottom25", Image::FillMethod::Vertical, 0, true, 0.25f},
                      FillCase{"VerticalTop50", Image::FillMethod::Vertical, 1, true, 0.5f},
                      FillCase{"Radial90BottomLeftClockwise50", Image::FillMethod::Radial90, 0, true, 0.5f},
                      FillCase{"Radial90TopRightCounter30", Image::FillMethod::Radial90, 2, false, 0.3f},
                      FillCase{"Radial180BottomClockwise25", Image::FillMethod::Radial180, 0, true, 0.25f},
                      FillCase{"Radial180LeftCounter75", Image::FillMethod::Radial180, 1, false, 0.75f},
                      FillCase{"Radial360BottomClockwise375", Image::FillMethod::Radial360, 0, true, 0.375f},
                      FillCase{"Radial360TopCounter60", Image::FillMethod::Radial360, 2, false, 0.6f},
                      FillCase{"Radial360RightClockwise90", Image::FillMethod::Radial360, 1, true, 0.9f}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.Name); });

TEST_F(GoldenTest, PreserveAspectFitsThePictureByThePivot) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    auto texture = QuadrantTexture(32);
    // Wide in a tall rectangle, centred; tall in a wide rectangle, to the right by its pivot.
    Ref<Image> tall = MakeImage("InTall", canvas->gameObject(), {4, 4, 24, 56}, White);
    tall->SetSprite(Sprite::Create(texture, {0, 0, 32, 16}, {0.5f, 0.5f}));
    tall->rectTransform()->SetPivot({0.5f, 0.5f});
    tall->rectTransform()->SetAnchoredPosition({16, 32});
    tall->SetPreserveAspect(true);
    Ref<Image> wide = MakeImage("InWide", canvas->gameObject(), {32, 20, 28, 24}, White);
    wide->SetSprite(Sprite::Create(texture, {0, 0, 16, 32}, {0.5f, 0.5f}));
    wide->rectTransform()->SetPivot({1.0f, 0.0f});
    wide->rectTransform()->SetAnchoredPosition({60, 20});
    wide->SetPreserveAspect(true);

    target->DrawFrame(Black);
    const video::ScreenImage frame = target->ReadPixels();

    EXPECT_TRUE(Near(frame.At(16, 10), Color32(0, 0, 0, 255))); // above the 24 x 12 wide picture
    EXPECT_TRUE(Near(frame.At(34, 30), Color32(0, 0, 0, 255))); // left of the 12 x 24 tall picture
    EXPECT_TRUE(MatchesGolden(frame, "preserve-aspect"));
}

TEST_F(GoldenTest, AHigherSortingOrderDrawsOnTopWhicheverCanvasCameFirst) {
    Ref<Canvas> front = MakeCanvas("Front", 5);
    MakeImage("Red", front->gameObject(), {8, 8, 32, 32}, {1, 0, 0, 1});
    Ref<Canvas> back = MakeCanvas("Back", 1);
    MakeImage("Blue", back->gameObject(), {24, 24, 32, 32}, {0, 0, 1, 1});
    // A nested canvas that overrides sorting goes below both; one that does not keeps its parent's place.
    Ref<Canvas> low = MakeCanvas("Nested", -1, back->gameObject(), true);
    MakeImage("Green", low->gameObject(), {16, 0, 48, 20}, {0, 1, 0, 1});

    target->DrawFrame(Black);
    const video::ScreenImage frame = target->ReadPixels();

    EXPECT_TRUE(Near(frame.At(32, 32), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(frame.At(30, 50), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(frame.At(60, 60), Color32(0, 255, 0, 255)));
    EXPECT_TRUE(MatchesGolden(frame, "sorting"));
}

TEST_F(GoldenTest, CanvasGroupAlphasMultiplyDownTheTree) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<RectTransform> outer = MakeRect("Outer", canvas->gameObject(), {0, 0, 64, 64});
    outer->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("Half", outer->gameObject(), {4, 36, 24, 24}, White);
    Ref<RectTransform> inner = MakeRect("Inner", outer->gameObject(), {0, 0, 64, 32});
    inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("Quarter", inner->gameObject(), {4, 4, 24, 24}, White);
    Ref<RectTransform> alone = MakeRect("Alone", outer->gameObject(), {32, 0, 32, 64});
    Ref<CanvasGroup> own = alone->gameObject()->AddComponent<CanvasGroup>();
    own->SetAlpha(0.75f);
    own->SetIgnoreParentGroups(true);
    MakeImage("ThreeQuarters", alone->gameObject(), {4, 20, 24, 24}, White);

    target->DrawFrame(Black);
    const video::ScreenImage frame = target->ReadPixels();

    EXPECT_TRUE(Near(frame.At(16, 16), Color32(128, 128, 128, 255)));
    EXPECT_TRUE(Near(frame.At(16, 48), Color32(64, 64, 64, 255)));
    EXPECT_TRUE(Near(frame.At(48, 32), Color32(191, 191, 191, 255)));
    EXPECT_TRUE(MatchesGolden(frame, "canvas-group-alpha"));
}

// A scroll view: a 48 x 48 viewport with a RectMask2D over a taller content of stripes, scrolled so that stripes
// stand out of it at both ends; the viewport's own frame is not clipped by its mask.
TEST_F(GoldenTest, AScrollViewShowsItsContentOnlyInsideItsViewport) {
    target = std::make_unique<video::OffscreenTarget>(64, 96);
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<Image> viewport = MakeImage("Viewport", canvas->gameObject(), {8, 24, 48, 48}, {0.3f, 0.3f, 0.3f, 1});
    viewport->gameObject()->AddComponent<RectMask2D>();
    Ref<RectTransform> content = MakeRect("Content", viewport->gameObject(), {4, -5, 40, 100});
    const Color stripes[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
    for (int i = 0; i < 5; ++i)
        MakeImage("Row" + std::to_string(i), content->gameObject(), {0, 20.0f * i, 40, 18}, stripes[i]);
    // A nested mask narrows the clip further.
    Ref<RectTransform> narrow = MakeRect("Narrow", viewport->gameObject(), {-4, 40, 56, 20});
    narrow->gameObject()->AddComponent<RectMask2D>();
    MakeImage("Wide", narrow->gameObject(), {-20, 4, 100, 4}, White);

    target->DrawFrame(Black);
    const video::ScreenImage frame = target->ReadPixels();

    // The viewport spans screen rows 24..71 and columns 8..55.
    EXPECT_TRUE(Near(frame.At(30, 20), Color32(0, 0, 0, 255)));      // above: the cut top stripe
    EXPECT_TRUE(Near(frame.At(30, 76), Color32(0, 0, 0, 255)));      // below: the cut bottom stripe
    EXPECT_TRUE(Near(frame.At(30, 70), Color32(255, 0, 0, 255)));    // first stripe, inside
    EXPECT_TRUE(Near(frame.At(9, 25), Color32(255, 255, 255, 255))); // the nested mask's line, cut by both
    EXPECT_TRUE(Near(frame.At(6, 25), Color32(0, 0, 0, 255)));
    EXPECT_TRUE(MatchesGolden(frame, "scroll-clip"));
}

} // namespace
