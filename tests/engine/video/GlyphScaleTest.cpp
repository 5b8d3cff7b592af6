/*
 * Checks ScaleBgra on tiny hand-made pictures: halving, enlarging, an unchanged size and a zero
 * width. Picture packs lists of channel values into the byte vectors used as sources and as
 * expected results. Each call gives the source's width, height and bytes per row, then the wanted
 * width and height.
 */
#include "engine/video/GlyphScale.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using engine::video::ScaleBgra;

namespace {

// Premultiplied BGRA pixels, top row first.
std::vector<std::uint8_t> Picture(const std::vector<std::array<int, 4>>& pixels) {
    std::vector<std::uint8_t> bytes;
    for (const auto& pixel : pixels)
        for (const int channel : pixel)
            bytes.push_back(static_cast<std::uint8_t>(channel));
    return bytes;
}

TEST(GlyphScale, HalvingAveragesEachBlock) {
    // 4 x 2, rows 5 pixels apart: the fifth pixel of the first row is padding and must not be read.
    const std::vector<std::uint8_t> source =
        Picture({{0, 0, 200, 200}, {0, 0, 100, 100}, {40, 40, 40, 40}, {0, 0, 0, 0}, {77, 77, 77, 77},
                 {0, 0, 0, 255}, {9, 9, 9, 9}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    // The row step counts bytes: 5 pixels of 4 bytes make 20. Red of the left block is (200 + 100
    // + 0 + 9) / 4 = 77.25, kept as 77; its alpha is 564 / 4 = 141.
    const std::vector<std::uint8_t> halved = ScaleBgra(source.data(), 4, 2, 20, 2, 1);
    EXPECT_EQ(halved, Picture({{2, 2, 77, 141}, {10, 10, 10, 10}}));
}

TEST(GlyphScale, EnlargingStaysWithinTheSourceAndKeepsAlphaAboveColour) {
    const std::vector<std::uint8_t> source = Picture({{0, 0, 255, 255}, {0, 0, 0, 0}, {0, 128, 0, 128}, {10, 0, 0, 10}});
    const std::vector<std::uint8_t> enlarged = ScaleBgra(source.data(), 2, 2, 8, 5, 5);
    ASSERT_EQ(enlarged.size(), 5u * 5u * 4u);
    EXPECT_EQ(std::vector<std::uint8_t>(enlarged.begin(), enlarged.begin() + 4), Picture({{0, 0, 255, 255}}))
        << "a corner keeps its source pixel";
    // Premultiplied colour may not exceed its alpha, so each blended pixel is held to that.
    for (std::size_t i = 0; i < enlarged.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            EXPECT_LE(enlarged[i + c], enlarged[i + 3]) << "pixel " << i / 4;
}

TEST(GlyphScale, TheSameSizeCopiesAndNoSizeGivesNothing) {
    const std::vector<std::uint8_t> source = Picture({{1, 2, 3, 4}, {5, 6, 7, 8}});
    EXPECT_EQ(ScaleBgra(source.data(), 2, 1, 8, 2, 1), source);
    EXPECT_TRUE(ScaleBgra(source.data(), 2, 1, 8, 0, 1).empty());
}

} // namespace
