#pragma once

#include <SDL_rect.h>

namespace engine::video {

// Where content laid out for one shape lies on an output of another: the largest rectangle of the shape that fits,
// centred, in whole pixels from the output's top-left corner. The rest of the output shows bars of the background
// (at the sides of a wide output, above and below a tall one). A shape with a side below 1 fills the output.
SDL_Rect FitContent(int outputWidth, int outputHeight, int shapeWidth, int shapeHeight);

// Sets the engine screen to the content area's size, the safe area all of it.
void SetScreenTo(const SDL_Rect& area);

} // namespace engine::video
