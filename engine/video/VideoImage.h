#pragma once

#include "engine/scene/Math.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace engine::video {

// A picture as the screen shows it: rows from the top, RGBA.
struct ScreenImage {
    int Width = 0;
    int Height = 0;
    std::vector<Color32> Pixels;

    // (x, y) from the top-left corner; transparent black outside.
    Color32 At(int x, int y) const;

    // False (logged) when the file can not be written.
    bool SavePng(const std::filesystem::path& path) const;
    // Empty (logged) when the file is missing or not a picture.
    static std::optional<ScreenImage> LoadPng(const std::filesystem::path& path);
};

} // namespace engine::video
