#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/video/OffscreenTarget.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace video_test {

// The clear colour of the drawing tests.
inline const engine::Color Black{0, 0, 0, 1};

// The UI test world with an off-screen target of the given size (the screen takes its size).
class VideoTest : public ui_test::UiTest {
protected:
    explicit VideoTest(int width = 64, int height = 64) {
        target = std::make_unique<engine::video::OffscreenTarget>(width, height);
    }
    ~VideoTest() override { target.reset(); }

    // An image of one colour; see MakeRect for the area.
    static engine::Ref<engine::Image> MakeImage(std::string name, const engine::Ref<engine::GameObject>& parent,
                                                const engine::Rect& area, const engine::Color& color) {
        engine::Ref<engine::Image> image =
            MakeRect(std::move(name), parent, area)->gameObject()->AddComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }

    // A texture of four quadrants: red bottom-left, green bottom-right, blue top-left, white top-right, each
    // framed by a one-pixel black edge.
    static std::shared_ptr<engine::Texture2D> QuadrantTexture(int size) {
        auto texture = std::make_shared<engine::Texture2D>(size, size);
        texture->SetName("Quadrants");
        const int half = size / 2;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                engine::Color32 c =
                    x < half ? (y < half ? engine::Color32(255, 0, 0, 255) : engine::Color32(0, 0, 255, 255))
                             : (y < half ? engine::Color32(0, 255, 0, 255) : engine::Color32(255, 255, 255, 255));
                if (x == 0 || y == 0 || x == size - 1 || y == size - 1)
                    c = engine::Color32(0, 0, 0, 255);
                texture->SetPixel32(x, y, c);
            }
        }
        return texture;
    }

    engine::Color32 At(int x, int y) const { return target->ReadPixels().At(x, y); }

    std::unique_ptr<engine::video::OffscreenTarget> target;
};

// Compares the frame with tests/engine/video/golden/<name>.png, each channel of each pixel within `tolerance`.
// VEXA_UPDATE_GOLDEN=1 writes the golden picture instead. A mismatch writes the frame as
// video-actual-<name>.png next to the test program.
inline ::testing::AssertionResult MatchesGolden(const engine::video::ScreenImage& frame, const std::string& name,
                                                int tolerance = 3) {
    const std::filesystem::path golden =
        std::filesystem::path(VEXA_SOURCE_DIR) / "tests/engine/video/golden" / (name + ".png");
    if (const char* update = std::getenv("VEXA_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        if (!frame.SavePng(golden))
            return ::testing::AssertionFailure() << "could not write " << golden;
        return ::testing::AssertionSuccess() << "wrote " << golden;
    }
    const auto expected = engine::video::ScreenImage::LoadPng(golden);
    std::string mismatch;
    if (!expected) {
        mismatch = "no golden picture at " + golden.string();
    } else if (expected->Width != frame.Width || expected->Height != frame.Height) {
        mismatch = "size " + std::to_string(frame.Width) + "x" + std::to_string(frame.Height) + ", golden " +
                   std::to_string(expected->Width) + "x" + std::to_string(expected->Height);
    } else {
        int wrong = 0;
        for (int y = 0; y < frame.Height; ++y) {
            for (int x = 0; x < frame.Width; ++x) {
                const engine::Color32 a = frame.At(x, y);
                const engine::Color32 b = expected->At(x, y);
                if (std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance ||
                    std::abs(a.b - b.b) > tolerance || std::abs(a.a - b.a) > tolerance) {
                    if (wrong++ == 0)
                        mismatch = "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
        if (wrong == 0)
            return ::testing::AssertionSuccess();
        mismatch = std::to_string(wrong) + " pixels differ, " + mismatch;
    }
    const std::filesystem::path actual =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / ("video-actual-" + name + ".png");
    frame.SavePng(actual);
    return ::testing::AssertionFailure() << name << ": " << mismatch << "; the frame is in " << actual;
}

} // namespace video_test
