/*
 * Resizes a four-channel byte picture in two passes, first along the rows into a float buffer,
 * then down the columns into bytes. A table of source pixels and weights is built for each axis
 * beforehand, and each table picks averaging or interpolation from its own axis's ratio, so a
 * picture can shrink one way and grow the other. Values stay in float between the passes, so that
 * rounding happens once, at the end.
 */
#include "engine/video/GlyphScale.h"

#include <algorithm>
#include <cmath>

namespace engine::video {

namespace {

struct Tap {
    int Source = 0;
    float Weight = 0.0f;
};

// For each target pixel along one axis, the source pixels it takes and their weights (summing to 1).
std::vector<std::vector<Tap>> Taps(int from, int to) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
    const float scale = static_cast<float>(to) / static_cast<float>(from);
    for (int t = 0; t < to; ++t) {
        std::vector<Tap>& list = taps[static_cast<std::size_t>(t)];
        // Going from 3 pixels to 2, target 0 spans source 0 to 1.5: it overlaps pixel 0 by 1 and
        // pixel 1 by 0.5, which times 2/3 gives weights 2/3 and 1/3. At equal sizes each pixel
        // takes just itself.
        if (scale <= 1.0f) {
            const float begin = static_cast<float>(t) / scale;
            const float end = static_cast<float>(t + 1) / scale;
            for (int s = static_cast<int>(std::floor(begin)); s < std::min(from, static_cast<int>(std::ceil(end))); ++s) {
                const float overlap = std::min(end, static_cast<float>(s + 1)) - std::max(begin, static_cast<float>(s));
                if (overlap > 0.0f)
                    list.push_back({s, overlap * scale});
            }
        } else {
            // Pixel centres are matched, hence the halves. Going from 2 pixels to 4, target 1
            // lands at 0.25 and mixes 0.75 of pixel 0 with 0.25 of pixel 1; target 0 lands at
            // -0.25 and is clamped to the edge pixel.
            const float at = std::clamp((static_cast<float>(t) + 0.5f) / scale - 0.5f, 0.0f,
                                        static_cast<float>(from - 1));
            const int low = static_cast<int>(std::floor(at));
            const int high = std::min(low + 1, from - 1);
            const float fraction = at - static_cast<float>(low);
            list.push_back({low, 1.0f - fraction});
            if (high != low)
                list.push_back({high, fraction});
        }
    }
    return taps;
}

} // namespace

std::vector<std::uint8_t> ScaleBgra(const std::uint8_t* pixels, int width, int height, int pitch, int toWidth,
                                    int toHeight) {
    // Must come before the tables are built, since they divide by the source size.
    if (width <= 0 || height <= 0 || toWidth <= 0 || toHeight <= 0)
        return {};
    const auto columns = Taps(width, toWidth);
    const auto rows = Taps(height, toHeight);
    // Rows first: every source row resampled to the target width.
    std::vector<float> across(static_cast<std::size_t>(toWidth) * height * 4, 0.0f);
    for (int y = 0; y < height; ++y) {
        // Stepping by the pitch skips padding at the end of a source row.
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < toWidth; ++x) {
            float* out = &across[(static_cast<std::size_t>(y) * toWidth + x) * 4];
            for (const Tap& tap : columns[static_cast<std::size_t>(x)])
                for (int c = 0; c < 4; ++c)
                    out[c] += tap.Weight * static_cast<float>(row[tap.Source * 4 + c]);
        }
    }
    std::vector<std::uint8_t> scaled(static_cast<std::size_t>(toWidth) * toHeight * 4);
    for (int y = 0; y < toHeight; ++y) {
        for (int x = 0; x < toWidth; ++x) {
            float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            for (const Tap& tap : rows[static_cast<std::size_t>(y)])
                for (int c = 0; c < 4; ++c)
                    sum[c] += tap.Weight * across[(static_cast<std::size_t>(tap.Source) * toWidth + x) * 4 + c];
            for (int c = 0; c < 4; ++c)
                scaled[(static_cast<std::size_t>(y) * toWidth + x) * 4 + c] =
                    static_cast<std::uint8_t>(std::clamp(std::lround(sum[c]), 0L, 255L));
        }
    }
    return scaled;
}

} // namespace engine::video
