/*
 * Holds two-dimensional pixel data in memory and converts it to and from PNG with libpng's
 * simplified API. Both LoadPng overloads and LoadImage go through Decode, which yields RGBA rows
 * from the bottom up; EncodeToPNG reverses that row order on the way out. Pixels are stored row by
 * row in one vector whose length stays width times height, and the pixel accessors rely on this.
 * Changes made to an existing texture's pixels raise m_Version so that holders of copies can
 * notice them.
 */
#include "engine/render/Texture.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Guarantees the minimum size of 1 that GetPixel32 needs: with a width of 0 its clamp would get an
// upper bound of -1, below the lower one.
int AtLeastOne(int size, const char* what) {
    if (size >= 1)
        return size;
    Log::Error(std::string("A texture ") + what + " of " + std::to_string(size) + " is not possible; 1 is used.");
    return 1;
}

constexpr auto kTextureFormatNames = engine::MakeEnumNames<TextureFormat>({
    {TextureFormat::Alpha8, "Alpha8"},
    {TextureFormat::RGB24, "RGB24"},
    {TextureFormat::RGBA32, "RGBA32"},
});

} // namespace

const char* ToString(TextureFormat format) {
    return kTextureFormatNames.NameOr(format, "Unknown").data();
}

Texture2D::Texture2D(int width, int height, TextureFormat format) : m_Format(format) {
    m_Width = AtLeastOne(width, "width");
    m_Height = AtLeastOne(height, "height");
    m_Pixels.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), Color32());
}

// Works in two stages: the header is read first to learn the size, then the rows are decoded into
// a buffer of that size. The outputs are written after both stages succeed, so a throw leaves the
// caller's variables untouched.
void Texture2D::Decode(std::span<const std::uint8_t> bytes, int& width, int& height, std::vector<Color32>& pixels) {
    if (bytes.empty())
        throw FormatException("The PNG data is empty.");
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw FormatException(std::string("The data is not a valid PNG image: ") + image.message);
    // Asks libpng to convert whatever the file holds, such as palette or grey, to four 8-bit
    // channels, which the copy loop below depends on.
    image.format = PNG_FORMAT_RGBA;
    const std::size_t rowBytes = PNG_IMAGE_ROW_STRIDE(image);
    std::vector<std::uint8_t> buffer(PNG_IMAGE_BUFFER_SIZE(image, rowBytes));
    // A negative stride writes the bottom row first, which is the order textures keep.
    if (!png_image_finish_read(&image, nullptr, buffer.data(), -static_cast<png_int_32>(rowBytes), nullptr)) {
        // Copied before the image is released, so the text is still there for the exception.
        const std::string reason = image.message;
        png_image_free(&image);
        throw FormatException("The PNG image could not be decoded: " + reason);
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Color32(buffer[4 * i], buffer[4 * i + 1], buffer[4 * i + 2], buffer[4 * i + 3]);
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw IOException("Could not open the PNG file '" + path.string() + "'.");
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        throw IOException("Could not read the PNG file '" + path.string() + "'.");
    try {
        // Goes through the overload for memory; its FormatException is rethrown with the path in
        // front, because that overload does not know which file the bytes came from.
        return LoadPng(bytes, path.stem().string());
    } catch (const FormatException& e) {
        throw FormatException("'" + path.string() + "': " + e.Message());
    }
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(std::span<const std::uint8_t> bytes, std::string name) {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
    Decode(bytes, width, height, pixels);
    auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32);
    // Replaces the constructor's transparent black fill; Decode has sized the vector to the same
    // width and height.
    texture->m_Pixels = std::move(pixels);
    texture->SetName(std::move(name));
    return texture;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
    try {
        // Decodes into locals so that a failure cannot leave the texture with a new size and old
        // pixels. The members are assigned after this succeeds. m_Format is not touched, so an
        // RGB24 texture still drops alpha when it is encoded later.
        Decode(bytes, width, height, pixels);
    } catch (const FormatException& e) {
        Log::Error("Texture '" + m_Name + "' keeps its pixels: " + e.Message());
        return false;
    }
    m_Width = width;
    m_Height = height;
    m_Pixels = std::move(pixels);
    ++m_Version;
    return true;
}

// Packs the pixels tightly, then calls libpng twice: once without memory to learn the size needed,
// once to write. An RGB24 texture of 2 x 2 gives a 12-byte buffer with a stride of -6.
std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_Width);
    image.height = static_cast<png_uint_32>(m_Height);
    const bool rgb = m_Format == TextureFormat::RGB24;
    image.format = rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    const std::size_t channels = rgb ? 3 : 4;
    std::vector<std::uint8_t> buffer;
    buffer.reserve(m_Pixels.size() * channels);
    for (const Color32& pixel : m_Pixels) {
        buffer.push_back(pixel.r);
        buffer.push_back(pixel.g);
        buffer.push_back(pixel.b);
        if (!rgb)
            buffer.push_back(pixel.a);
    }
    // Negative because the buffer starts with the bottom row while PNG stores the top row first.
    const png_int_32 stride = -static_cast<png_int_32>(static_cast<std::size_t>(m_Width) * channels);
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, buffer.data(), stride, nullptr))
        throw InvalidOperationException(std::string("Texture '") + m_Name + "' could not be encoded: " + image.message);
    std::vector<std::uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, buffer.data(), stride, nullptr))
        throw InvalidOperationException(std::string("Texture '") + m_Name + "' could not be encoded: " + image.message);
    // The second call sets size to the bytes really written, so any surplus is cut off.
    png.resize(size);
    return png;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    // Rows follow each other without padding: in a texture 4 wide, pixel (1, 2) is at index 2 * 4
    // + 1 = 9.
    return m_Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)];
}

Color Texture2D::GetPixelNearest(float u, float v) const {
    // With a width of 4, u = 0.5 gives x = 2. u = 1 gives 4, one past the last column, which the
    // clamp in GetPixel32 brings back to 3.
    const int x = static_cast<int>(std::floor(Clamp01(u) * static_cast<float>(m_Width)));
    const int y = static_cast<int>(std::floor(Clamp01(v) * static_cast<float>(m_Height)));
    return GetPixel(x, y);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    SetPixel32(x, y, Color32(color));
}

void Texture2D::SetPixel32(int x, int y, const Color32& color) {
    // Returns before the version is raised, so an ignored write does not make copies look stale.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return;
    m_Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)] = color;
    ++m_Version;
}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
    // Checked before anything changes; a vector of another length would break the indexing in
    // GetPixel32 and SetPixel32.
    if (pixels.size() != m_Pixels.size())
        throw ArgumentException("Texture '" + m_Name + "' needs " + std::to_string(m_Pixels.size()) + " pixels; " +
                                std::to_string(pixels.size()) + " were given.");
    m_Pixels = std::move(pixels);
    ++m_Version;
}

} // namespace engine
