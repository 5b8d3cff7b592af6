#pragma once

#include "engine/scene/Math.h"

// Where a pointing tip bubble goes: its centre kept so that the whole bubble lies inside the area, and its arrow's
// offset from the bubble's centre along x, kept within the bubble's straight bottom edge.
struct TipPlacement {
    engine::Vector2 Center;
    float ArrowX = 0.0f;
};

// All in one space: the area the bubble must stay in, the point the bubble would sit at, the x its arrow points at,
// the bubble's size and the half width of the arrow plus the bubble's corner rounding.
// A bubble wider or taller than the area is centred on it in that direction.
TipPlacement PlaceTip(const engine::Rect& area, engine::Vector2 wanted, float pointX, engine::Vector2 size,
                      float arrowInset);
