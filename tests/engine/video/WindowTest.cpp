// The window on SDL's dummy video driver: what it presents and where it draws.
#include "engine/video/Window.h"
#include "engine/scene/Screen.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <SDL.h>

#include <memory>

using namespace engine;

namespace {

class WindowTest : public ui_test::UiTest {
protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    WindowTest() {
        video::WindowOptions options;
        options.Width = 300;
        options.Height = 200;
        options.ContentWidth = 9;
        options.ContentHeight = 16;
        options.MinimumWidth = 100;
        options.MinimumHeight = 150;
        window = std::make_unique<video::Window>(options);
        canvas = MakeCanvas("Canvas");
        image = MakeImage("Image", canvas->gameObject(), {2, 2, 20, 20});
    }
    ~WindowTest() override { window.reset(); }

    std::unique_ptr<video::Window> window;
    Ref<Canvas> canvas;
    Ref<Image> image;
};

TEST_F(WindowTest, AStillFrameIsPresentedOnceAndAChangeOrACaptureAgain) {
    for (int i = 0; i < 20; ++i)
        window->Frame(1.0f / 60.0f);
    EXPECT_EQ(window->framesPresented(), 1);

    image->SetColor({0, 1, 0, 1});
    window->Frame(1.0f / 60.0f);
    window->Frame(1.0f / 60.0f);
    EXPECT_EQ(window->framesPresented(), 2);

    video::ScreenImage picture;
    window->Frame(1.0f / 60.0f, &picture);
    EXPECT_EQ(window->framesPresented(), 3);
    EXPECT_EQ(picture.Width, 300);
    EXPECT_EQ(picture.Height, 200);
}

TEST_F(WindowTest, AResizedWindowKeepsTheContentShapeAndIsDrawnAgain) {
    window->Frame(1.0f / 60.0f);
    EXPECT_EQ(Screen::width(), 113);
    EXPECT_EQ(Screen::height(), 200);

    SDL_SetWindowSize(window->sdlWindow(), 200, 600);
    ASSERT_TRUE(window->PumpEvents());
    window->Frame(1.0f / 60.0f);

    const SDL_Rect area = window->contentArea();
    EXPECT_EQ(area.x, 0);
    EXPECT_EQ(area.y, 122);
    EXPECT_EQ(area.w, 200);
    EXPECT_EQ(area.h, 356);
    EXPECT_EQ(Screen::width(), 200);
    EXPECT_EQ(Screen::height(), 356);
    EXPECT_EQ(window->framesPresented(), 2);

    // Not below the smallest size.
    SDL_SetWindowSize(window->sdlWindow(), 20, 20);
    ASSERT_TRUE(window->PumpEvents());
    EXPECT_EQ(window->contentArea().w, 84);
    EXPECT_EQ(window->contentArea().h, 150);
}

} // namespace
