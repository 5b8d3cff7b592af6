#pragma once

#include <cstdint>
#include <vector>

namespace engine::video {

// Resamples a premultiplied BGRA picture (4 bytes a pixel, top row first, `pitch` bytes a row) to toWidth x
// toHeight, tightly packed. Shrinking averages the source area under each pixel, so that a large bitmap strike keeps
// its thin lines; enlarging interpolates between the nearest source pixels.
std::vector<std::uint8_t> ScaleBgra(const std::uint8_t* pixels, int width, int height, int pitch, int toWidth,
                                    int toHeight);

} // namespace engine::video
