/*
 * Gives the resource tests a fixture that writes small content files into its own folder, requests
 * them through the resource component, and keeps the answers in order. A test first writes a file,
 * then either calls Load and steps the world itself, or calls LoadNow, which steps until the
 * request is answered. Both go through the callbacks from Record, which append to one shared list,
 * so the list shows the order of completion across requests. The pool helpers then tell how often
 * a loaded asset is in use.
 */
#pragma once

#include "engine/appfw/Framework.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/base/Application.h"
#include "engine/render/Texture.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace resources_test {

using namespace engine::appfw;

// Asset names of the content written by the fixture.
inline std::string AssetPath(const std::string& relative) {
    // The "Assets/GameMain/" part exists in asset names but not on disk: WriteFile puts "a.png" in
    // content/ResourcesTest/a.png, and it is requested as "Assets/GameMain/ResourcesTest/a.png".
    return "Assets/GameMain/ResourcesTest/" + relative;
}

// One callback turned into data. A success keeps the default Status and an empty message, while a
// failure leaves Loaded empty.
struct LoadAnswer {
    bool Success = false;
    std::string AssetName;
    Asset Loaded;
    LoadResourceStatus Status = LoadResourceStatus::Success;
    std::string ErrorMessage;
    std::any UserData;
};

// A headless world whose content root is a fresh folder that each test fills, with a registered resource manager.
class ResourceWorld : public ::testing::Test {
protected:
    ResourceWorld() : resources(std::make_shared<ResourceComponent>()) {
        content = world.DataPath() / "content";
        std::filesystem::create_directories(content);
        engine::Application::SetContentRoot(content.string());
        Framework::Register(resources);
    }

    void WriteFile(const std::string& relative, const std::string& bytes) {
        const auto path = content / "ResourcesTest" / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be loaded straight afterwards. Binary mode keeps PNG and WAV bytes
        // unchanged.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // A picture whose pixel (x, y) has red x and green y, so that sprite rectangles can be told apart.
    void WritePng(const std::string& relative, int width, int height) {
        engine::Texture2D texture(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                texture.SetPixel32(x, y,
                                   engine::Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255));
        const std::vector<std::uint8_t> png = texture.EncodeToPNG();
        WriteFile(relative, std::string(png.begin(), png.end()));
    }

    // A WAV header that declares seconds of 8 kHz mono 16-bit sound (the data itself is not needed).
    void WriteWav(const std::string& relative, int seconds) {
        auto u32 = [](std::uint32_t v) {
            return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                               static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
        };
        auto u16 = [](std::uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
        // Two bytes per sample at 8000 samples a second: 2 seconds give 32000 data bytes, and the
        // RIFF size field becomes 32036.
        const std::uint32_t data = 8000u * 2u * static_cast<std::uint32_t>(seconds);
        WriteFile(relative, "RIFF" + u32(36 + data) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) +
                                u32(16000) + u16(2) + u16(16) + "data" + u32(data));
    }

    // The callbacks capture this, so the fixture must outlive the requests it makes.
    LoadAssetCallbacks Record() {
        return LoadAssetCallbacks(
            [this](const std::string& name, const Asset& asset, float, const std::any& userData) {
                answers.push_back({true, name, asset, LoadResourceStatus::Success, "", userData});
            },
            [this](const std::string& name, LoadResourceStatus status, const std::string& message,
                   const std::any& userData) {
                answers.push_back({false, name, {}, status, message, userData});
            });
    }

    void Load(const std::string& relative, AssetKind kind = AssetKind::Auto, std::any userData = {}) {
        resources->LoadAsset(AssetPath(relative), kind, Record(), std::move(userData));
    }

    // Loads and steps until answered; the last answer.
    LoadAnswer LoadNow(const std::string& relative, AssetKind kind = AssetKind::Auto) {
        // The count taken before the request is what marks the new answer. Testing for a non-empty
        // list would stop at once after an earlier load. If the time limit passes, the test gets a
        // failed expectation and a default LoadAnswer, whose Success is false.
        const std::size_t before = answers.size();
        Load(relative, kind);
        world.RunUntil([&] { return answers.size() > before; }, 1.0f);
        EXPECT_GT(answers.size(), before) << relative << " was not answered";
        return answers.size() > before ? answers.back() : LoadAnswer{};
    }

    // -1 means the asset is not in the pool, which differs from 0, an asset that is pooled but not
    // in use.
    int Uses(const std::string& relative) const {
        auto object = resources->GetAssetObject(AssetPath(relative));
        return object ? object->SpawnCount() : -1;
    }
    bool Pooled(const std::string& relative) const { return resources->GetAssetObject(AssetPath(relative)) != nullptr; }

    // Declared before the other members because the constructor body needs its data path, and
    // destroyed after them.
    engine::testing::World world;
    std::filesystem::path content;
    std::shared_ptr<ResourceComponent> resources;
    std::vector<LoadAnswer> answers;
};

} // namespace resources_test
