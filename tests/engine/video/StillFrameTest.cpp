// A frame with nothing changed is not drawn again; any change that shows is.
#include "tests/engine/video/VideoTestSupport.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>

using namespace engine;
using video_test::Black;

namespace {


class StillFrame : public video_test::VideoTest {
public:
    StillFrame() {
        canvas = MakeCanvas("Canvas");
        image = MakeImage("Image", canvas->gameObject(), {4, 4, 20, 20}, {1, 0, 0, 1});
        picture = QuadrantTexture(16);
        raw = MakeRect("Raw", canvas->gameObject(), {30, 30, 16, 16})->gameObject()->AddComponent<RawImage>();
        raw->SetTexture(picture);
    }

    // Steps the world a frame and draws it; whether it was drawn.
    bool Frame(const Color& background = Black) {
        Step();
        return target->DrawFrame(background).Drawn;
    }

    void AddSquare() { MakeImage("New", canvas->gameObject(), {40, 4, 8, 8}, {0, 0, 1, 1}); }
    void Invalidate() { target->drawer().Invalidate(); }

    Ref<Canvas> canvas;
    Ref<Image> image;
    std::shared_ptr<Texture2D> picture;
    Ref<RawImage> raw;
};

TEST_F(StillFrame, IsDrawnOnceAndThenLeftAsItIs) {
    EXPECT_TRUE(Frame());
    const video::ScreenImage first = target->ReadPixels();
    for (int i = 0; i < 30; ++i)
        EXPECT_FALSE(Frame()) << "frame " << i;

    EXPECT_EQ(target->drawer().framesDrawn(), 1);
    EXPECT_EQ(target->drawer().framesUnchanged(), 30);
    EXPECT_EQ(target->ReadPixels().Pixels, first.Pixels) << "the picture stays";
}

struct ChangeCase {
    const char* Name;
    std::function<void(StillFrame&)> Change;
    Color Background = Black;
};

class StillFrameChanges : public StillFrame, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(StillFrameChanges, DrawsTheNextFrameOnceAndThenRestsAgain) {
    ASSERT_TRUE(Frame());
    ASSERT_FALSE(Frame());
    const video::ScreenImage before = target->ReadPixels();

    GetParam().Change(*this);

    EXPECT_TRUE(Frame(GetParam().Background));
    EXPECT_FALSE(Frame(GetParam().Background));
    EXPECT_EQ(target->drawer().framesDrawn(), 2);
    if (std::string(GetParam().Name) != "Invalidated") {
        EXPECT_NE(target->ReadPixels().Pixels, before.Pixels);
    }
}

INSTANTIATE_TEST_SUITE_P(StillFrame, StillFrameChanges,
                         ::testing::Values(ChangeCase{"Colour",
                                                      [](StillFrame& f) {
                                                          f.image->SetColor({0, 1, 0, 1});
                                                      }},
                                           ChangeCase{"Moved",
                                                      [](StillFrame& f) {
                                                          f.image->rectTransform()->SetAnchoredPosition({6, 4});
                                                      }},
                                           ChangeCase{"Hidden",
                                                      [](StillFrame& f) { f.image->gameObject()->SetActive(false); }},
                                           ChangeCase{"Added", [](StillFrame& f) { f.AddSquare(); }},
                                           // The same geometry over new pixels.
                                           ChangeCase{"TexturePixels",
                                                      [](StillFrame& f) {
                                                          f.picture->SetPixel32(8, 8, Color32(10, 20, 30, 255));
                                                          f.picture->Apply();
                                                      }},
                                           ChangeCase{"Background", [](StillFrame&) {}, Color{0, 0, 1, 1}},
                                           ChangeCase{"Invalidated", [](StillFrame& f) { f.Invalidate(); }}),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.Name); });

TEST_F(StillFrame, SomethingMovingEveryFrameIsDrawnEveryFrame) {
    ASSERT_TRUE(Frame());
    for (int i = 1; i <= 10; ++i) {
        image->rectTransform()->SetAnchoredPosition({4.0f + i, 4});
        EXPECT_TRUE(Frame()) << "frame " << i;
    }
    EXPECT_EQ(target->drawer().framesDrawn(), 11);
}

TEST_F(StillFrame, DrawingOverTheFrameMakesTheNextFrameDrawnAgain) {
    ASSERT_TRUE(Frame());
    target->drawer().Draw();

    EXPECT_TRUE(Frame());
}

} // namespace
