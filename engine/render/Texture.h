#pragma once

#include "engine/scene/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// How a texture keeps its pixels. Every format is held as RGBA8 in memory; RGB24 drops alpha when encoded.
enum class TextureFormat : int {
    Alpha8 = 1,
    RGB24 = 3,
    RGBA32 = 4,
};

// "Alpha8", "RGB24", "RGBA32".
const char* ToString(TextureFormat format);

// A picture asset. Assets are shared (std::shared_ptr) and are not scene objects.
class Texture {
public:
    virtual ~Texture() = default;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // Counts changes of the pixels, so that a copy held elsewhere (a device texture) knows when it is stale.
    std::uint64_t version() const { return m_Version; }

protected:
    Texture() = default;
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;

    std::string m_Name;
    int m_Width = 0;
    int m_Height = 0;
    std::uint64_t m_Version = 0;
};

// A two-dimensional texture with its pixels in memory. Row 0 is the bottom row, so that pixel (x, y) is at the
// same place as texture coordinates; PNG data (top row first) is flipped on the way in and out.
class Texture2D final : public Texture {
public:
    // A texture of the given size, every pixel transparent black. Sizes below 1 become 1 (logged).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    Texture2D(const Texture2D&) = default;
    Texture2D& operator=(const Texture2D&) = default;

    // Reads a PNG file. IOException when the file cannot be read, FormatException (with the decoder's reason)
    // when it is not a valid PNG. The texture is named after the file's stem.
    static std::shared_ptr<Texture2D> LoadPng(const std::filesystem::path& path);
    // Reads PNG data from memory; FormatException when it is not a valid PNG.
    static std::shared_ptr<Texture2D> LoadPng(std::span<const std::uint8_t> bytes, std::string name = "");

    // Replaces this texture's size and pixels with the decoded PNG data. Bad data is logged as an error and
    // leaves the texture as it was; the answer is then false.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // The pixels as PNG data: RGB for an RGB24 texture, RGBA otherwise.
    std::vector<std::uint8_t> EncodeToPNG() const;

    TextureFormat format() const { return m_Format; }

    // Coordinates are clamped to the texture.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }
    // The pixel nearest to texture coordinates (u, v) in [0, 1] (clamped).
    Color GetPixelNearest(float u, float v) const;
    // Pixels outside the texture are ignored.
    void SetPixel(int x, int y, const Color& color);
    void SetPixel32(int x, int y, const Color32& color);

    // Row by row, bottom row first.
    const std::vector<Color32>& GetPixels32() const { return m_Pixels; }
    // ArgumentException unless pixels holds width x height entries.
    void SetPixels32(std::vector<Color32> pixels);
    // Marks the pixels changed; the setters above already do.
    void Apply() { ++m_Version; }

private:
    static void Decode(std::span<const std::uint8_t> bytes, int& width, int& height, std::vector<Color32>& pixels);

    TextureFormat m_Format = TextureFormat::RGBA32;
    std::vector<Color32> m_Pixels;
};

} // namespace engine
