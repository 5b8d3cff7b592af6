/*
 * Clamps each axis of the bubble's centre on its own, then measures the arrow from the centre that
 * results.
 */
#include "game/puzzle/TipPlacement.h"

namespace {

float KeepInside(float wanted, float half, float min, float max) {
    if (max - min <= half * 2.0f)
        return (min + max) * 0.5f;
    return engine::Clamp(wanted, min + half, max - half);
}

} // namespace

TipPlacement PlaceTip(const engine::Rect& area, engine::Vector2 wanted, float pointX, engine::Vector2 size,
                      float arrowInset) {
    TipPlacement placement;
    placement.Center = {KeepInside(wanted.x, size.x * 0.5f, area.xMin(), area.xMax()),
                        KeepInside(wanted.y, size.y * 0.5f, area.yMin(), area.yMax())};
    // Width 200 and inset 30 give a reach of 70: a point 90 right of the centre gets ArrowX 70.
    const float reach = size.x * 0.5f - arrowInset;
    placement.ArrowX = reach > 0.0f ? engine::Clamp(pointX - placement.Center.x, -reach, reach) : 0.0f;
    return placement;
}
