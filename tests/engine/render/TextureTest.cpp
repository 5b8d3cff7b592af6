/*
 * Checks how textures read and write PNG data and what they do with bad input. Small pictures are
 * written to the test world's data folder with libpng, loaded through the texture class and
 * compared pixel by pixel. Two ways of loading fail differently: LoadPng throws, while LoadImage
 * works on an existing texture, returns false and logs. PNG keeps its top row first and the
 * texture its bottom row first, so the expected rows are swapped.
 */
#include "engine/render/Texture.h"
#include "engine/base/Exception.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class TextureTest : public ::testing::Test {
protected:
    // A 2 x 2 RGBA picture, top row first as PNG keeps it: red, green / blue, half-transparent white.
    std::filesystem::path WriteTinyPng(const std::string& name) const {
        const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
        png_image image;
        // libpng's simplified interface needs the structure zeroed and the version set before use,
        // or the write call fails.
        std::memset(&image, 0, sizeof(image));
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 2;
        image.format = PNG_FORMAT_RGBA;
        const std::filesystem::path path = world.DataPath() / name;
        // The first 0 keeps the 8-bit samples as they are. The second lets libpng work out the row
        // stride, which fits rows stored without gaps.
        EXPECT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, pixels, 0, nullptr)) << image.message;
        return path;
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the caller opens the file.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    engine::testing::World world;
};

TEST_F(TextureTest, APngIsReadWithItsBottomRowFirst) {
    const std::shared_ptr<Texture2D> texture = Texture2D::LoadPng(WriteTinyPng("tiny.png"));

    EXPECT_EQ(texture->name(), "tiny");
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    // Blue starts the second row of the file, which is the bottom one and so becomes y = 0.
    EXPECT_EQ(texture->GetPixel32(0, 0), Color32(0, 0, 255, 255));
    EXPECT_EQ(texture->GetPixel32(1, 0), Color32(255, 255, 255, 128));
    EXPECT_EQ(texture->GetPixel32(0, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(texture->GetPixel32(1, 1), Color32(0, 255, 0, 255));
    // 0.9 of 2 pixels is 1.8, which falls in pixel 1 on both axes: the green one at the top right.
    EXPECT_EQ(texture->GetPixelNearest(0.9f, 0.9f), Color::green());
}

TEST_F(TextureTest, AFileThatIsNotAPngFailsWithItsPathAndTheReason) {
    const std::filesystem::path path = world.DataPath() / "broken.png";
    WriteFile(path, "not a picture at all");

    // The exception is caught by hand because EXPECT_THROW checks the type but not the message.
    try {
        Texture2D::LoadPng(path);
        FAIL() << "no exception";
    } catch (const FormatException& e) {
        EXPECT_NE(e.Message().find("broken.png"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("not a valid PNG"), std::string::npos) << e.Message();
    }
}

TEST_F(TextureTest, ATruncatedPngFails) {
    const std::filesystem::path path = WriteTinyPng("whole.png");
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator stop the line from being parsed as a
    // function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Half the file still holds the 8-byte PNG signature, so loading must fail later than the
    // signature check.
    bytes.resize(bytes.size() / 2);

    const std::vector<std::uint8_t> half(bytes.begin(), bytes.end());
    EXPECT_THROW(Texture2D::LoadPng(half), FormatException);
}

TEST_F(TextureTest, AMissingFileFailsAsInputOutput) {
    // A file that cannot be opened raises a different exception from one with bad contents, so
    // callers can tell the two apart.
    EXPECT_THROW(Texture2D::LoadPng(world.DataPath() / "absent.png"), IOException);
}

TEST_F(TextureTest, LoadImageWithBadDataKeepsThePixelsAndLogs) {
    Texture2D texture(10, 10);
    texture.SetName("Avatar");
    texture.SetPixel(3, 4, Color::red());
    const std::vector<std::uint8_t> junk{1, 2, 3};

    // The picture must be decoded before the texture is touched, since a failure has to leave the
    // size and pixels as they were.
    EXPECT_FALSE(texture.LoadImage(junk));

    EXPECT_EQ(texture.width(), 10);
    EXPECT_EQ(texture.GetPixel(3, 4), Color::red());
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Avatar"));
}

TEST_F(TextureTest, LoadImageTakesTheSizeOfThePicture) {
    std::ifstream in(WriteTinyPng("tiny.png"), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Texture2D texture(10, 10);

    // A successful load replaces the size as well as the pixels, so 10 x 10 becomes 2 x 2.
    EXPECT_TRUE(texture.LoadImage(bytes));

    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.GetPixel32(0, 1), Color32(255, 0, 0, 255));
}

TEST_F(TextureTest, EncodingAndReadingBackGivesThePixels) {
    Texture2D rgba(3, 2);
    // One marked pixel in a corner of a picture that isn't square would show up swapped rows or
    // axes.
    rgba.SetPixel32(2, 1, Color32(10, 20, 30, 40));
    const std::shared_ptr<Texture2D> back = Texture2D::LoadPng(rgba.EncodeToPNG());
    EXPECT_EQ(back->GetPixels32(), rgba.GetPixels32());

    Texture2D rgb(1, 1, TextureFormat::RGB24);
    rgb.SetPixel32(0, 0, Color32(10, 20, 30, 40));
    // RGB24 has no alpha to write, so the 40 is lost and the pixel reads back opaque.
    EXPECT_EQ(Texture2D::LoadPng(rgb.EncodeToPNG())->GetPixel32(0, 0), Color32(10, 20, 30, 255));
}

TEST_F(TextureTest, PixelsOfTheWrongCountAreRefused) {
    Texture2D texture(2, 2);
    // A 2 x 2 texture needs exactly 4 colours, and 3 are given.
    EXPECT_THROW(texture.SetPixels32(std::vector<Color32>(3)), ArgumentException);
}

} // namespace
