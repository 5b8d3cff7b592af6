/*
 * Tests the UIUtils calls that capture a part of the screen, an element or one camera's view and
 * can save it as a PNG. The fixture draws plain colours at known places on a very small screen, so
 * a single pixel tells whether the right area or camera was captured. Results are checked on the
 * returned texture and on the file read back from disk. Calls with a rectangle finish at once,
 * while the one with an element finishes only when the world is stepped.
 */
#include "engine/base/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIUtils.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using engine::Color32;
using engine::Rect;
using engine::Ref;

namespace {

// Alpha is 255 throughout because a capture is RGB24: it stores no alpha, and its pixels read back
// as opaque.
const Color32 Red(255, 0, 0, 255);
const Color32 Blue(0, 0, 255, 255);
const Color32 Green(0, 255, 0, 255);

// A 32 x 24 screen: red on its left half, blue on its right half, drawn by an overlay canvas.
class UIUtilsCapture : public ::testing::Test {
protected:
    UIUtilsCapture() {
        // The scene is global, so objects left by an earlier test would be drawn too. The
        // resolution is set before the canvas is built on it.
        engine::Scene::Reset();
        engine::Screen::SetResolution(32, 24);
        root = engine::GameObject::Create("Canvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        left = Panel(root, Rect(0, 0, 16, 24), engine::Color(1, 0, 0, 1));
        Panel(root, Rect(16, 0, 16, 24), engine::Color(0, 0, 1, 1));
        // Lays the panels out now, since the tests capture without stepping a frame first.
        engine::Canvas::ForceUpdateCanvases();
    }
    // Runs before the members are destroyed, so the scene is emptied while `world` still exists.
    ~UIUtilsCapture() override { engine::Scene::Reset(); }

    // With anchors and pivot all at zero, the anchored position is the panel's lower left corner
    // and the size delta its size. The rectangle thus reads as screen pixels: (16, 0, 16, 24)
    // covers x from 16 to 32.
    static Ref<engine::RectTransform> Panel(const Ref<engine::GameObject>& parent, const Rect& area,
                                            const engine::Color& color) {
        Ref<engine::GameObject> object = engine::GameObject::Create("Panel", parent->transform());
        Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetAnchoredPosition({area.x, area.y});
        rect->SetSizeDelta({area.width, area.height});
        object->AddComponent<engine::Image>()->SetColor(color);
        return rect;
    }

    // A sprite of one colour, 4 world units wide, seen by a camera of its own at x.
    static Ref<engine::Camera> SpriteScene(const std::string& name, float x, const Color32& color, float depth) {
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        for (int py = 0; py < 4; ++py)
            for (int px = 0; px < 4; ++px)
                texture->SetPixel32(px, py, color);
        Ref<engine::GameObject> sprite = engine::GameObject::Create(name + "Sprite");
        sprite->transform()->SetPosition({x, 0.0f, 0.0f});
        // At 1 pixel per unit the 4 x 4 texture is 4 units wide, centred on x by its pivot.
        sprite->AddComponent<engine::SpriteRenderer>()->SetSprite(
            engine::Sprite::Create(texture, engine::Vector2(0.5f, 0.5f), 1.0f));
        Ref<engine::GameObject> eye = engine::GameObject::Create(name + "Camera");
        eye->transform()->SetPosition({x, 0.0f, -10.0f});
        Ref<engine::Camera> camera = eye->AddComponent<engine::Camera>();
        // Depth sets the drawing order: a camera with a higher depth draws later and over the
        // others.
        camera->SetDepth(depth);
        return camera;
    }

    static std::filesystem::path Written(const std::string& name) { return UIUtils::CaptureFilePath(name); }

    engine::testing::World world;
    Ref<engine::GameObject> root;
    Ref<engine::RectTransform> left;
};

// The name serves twice, as the test's name and as the name of the file written, so the cases
// don't overwrite each other.
struct AreaCase {
    std::string name;
    Rect area;
    Color32 color;
};

class UIUtilsCaptureAreas : public UIUtilsCapture, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(UIUtilsCaptureAreas, WritesThePixelsOfTheAreaAsAPng) {
    const AreaCase& c = GetParam();
    const auto texture = UIUtils::CaptureVexaScreenShot(c.area, c.name);

    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->format(), engine::TextureFormat::RGB24);
    // The cast drops fractions, as the capture must: 5.9 x 4.5 gives 5 x 4 pixels, not 6 x 5.
    EXPECT_EQ(texture->width(), static_cast<int>(c.area.width));
    EXPECT_EQ(texture->height(), static_cast<int>(c.area.height));
    EXPECT_EQ(texture->GetPixel32(0, 0), c.color);
    const auto decoded = engine::Texture2D::LoadPng(Written(c.name));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), texture->width());
    EXPECT_EQ(decoded->height(), texture->height());
    // The texture was checked at its first pixel and the file is checked at its last, so a capture
    // shifted over a colour border is noticed.
    EXPECT_EQ(decoded->GetPixel32(decoded->width() - 1, decoded->height() - 1), c.color);
    // Capturing must leave the screen at its own size.
    EXPECT_EQ(engine::Screen::width(), 32);
}

INSTANTIATE_TEST_SUITE_P(Cases, UIUtilsCaptureAreas,
                         ::testing::Values(AreaCase{"LeftHalf", Rect(0, 0, 16, 24), Red},
                                           AreaCase{"RightCorner", Rect(20, 12, 12, 12), Blue},
                                           AreaCase{"FractionsTruncated", Rect(2, 3, 5.9f, 4.5f), Red}),
                         engine::testing::NameField());

TEST_F(UIUtilsCapture, UnsavedCaptureWritesNoFile) {
    // The flag before the name turns saving off; the texture is returned all the same.
    const auto texture = UIUtils::CaptureVexaScreenShot(Rect(0, 0, 8, 8), false, "unsaved");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetPixel32(4, 4), Red);
    EXPECT_FALSE(std::filesystem::exists(Written("unsaved")));
}

TEST_F(UIUtilsCapture, NameLeavingTheFolderWritesNothing) {
    // Built by hand, as the place where "../escaped" would lead from a folder directly below the
    // data path. CaptureFilePath can't supply it, because it returns an empty path for such a
    // name.
    const std::filesystem::path outside =
        std::filesystem::path(engine::Application::PersistentDataPath()) / "escaped.png";
    const auto texture = UIUtils::CaptureVexaScreenShot(Rect(0, 0, 8, 8), "../escaped");
    // Only the saving is refused; the caller still gets the picture.
    EXPECT_TRUE(texture);
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_TRUE(UIUtils::CaptureFilePath("../escaped").empty());
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "does not name a file inside"));
}

TEST_F(UIUtilsCapture, RoutineSavesTheElementAtTheEndOfTheFrame) {
    // Forget lets the routine run with nobody waiting for it. The file must not exist before the
    // step below, which brings the end of the frame.
    UIUtils::CaptureVexaScreenShot(left, "routine").Forget();
    EXPECT_FALSE(std::filesystem::exists(Written("routine")));
    world.Step();
    const auto decoded = engine::Texture2D::LoadPng(Written("routine"));
    ASSERT_TRUE(decoded);
    // The size comes from the element: the left panel is 16 pixels wide.
    EXPECT_EQ(decoded->width(), 16);
    EXPECT_EQ(decoded->GetPixel32(8, 8), Red);
}

TEST_F(UIUtilsCapture, RoutineForAnElementGoneByTheEndOfTheFrameSavesNothing) {
    UIUtils::CaptureVexaScreenShot(left, "gone").Forget();
    // The element goes away after the routine started but before it reads the element's area, so
    // the routine has to check again at that point.
    engine::Object::DestroyImmediate(left->gameObject());
    world.Step();
    EXPECT_FALSE(std::filesystem::exists(Written("gone")));
}

TEST_F(UIUtilsCapture, CameraCaptureSeesThatCameraAlone) {
    // The overlay canvas would cover what the cameras draw.
    root->SetActive(false);
    const Ref<engine::Camera> green = SpriteScene("Green", 0.0f, Green, 0.0f);
    // At 1000 units apart neither camera sees the other's sprite. Depth 1 puts this camera over
    // the green one on the screen.
    SpriteScene("Red", 1000.0f, Red, 1.0f);
    // Four pixels square around the middle of the 32 x 24 screen, (16, 12), where each camera
    // shows its sprite.
    const Rect centre(14, 10, 4, 4);
    EXPECT_EQ(UIUtils::CaptureVexaScreenShot(centre, false, "screen")->GetPixel32(1, 1), Red)
        << "the later camera covers the screen's centre";

    const auto texture = UIUtils::CaptureCamera(green, centre, "camera");

    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetPixel32(1, 1), Green);
    EXPECT_TRUE(std::filesystem::exists(Written("camera")));
    const auto cameras = engine::Camera::allCameras();
    ASSERT_EQ(cameras.size(), 2u);
    // Capturing one camera must not disturb the list: green, with depth 0, still comes before red.
    EXPECT_EQ(cameras[0], green) << "the cameras keep their order";
}

} // namespace
