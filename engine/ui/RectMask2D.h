#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips what is drawn below its object to its rectangle (the drawing of the object's own graphic is not clipped);
// a pointer outside the rectangle reaches nothing below it either (see Graphic::Raycast).
// Masks nest: a graphic is drawn only where every enabled mask above it overlaps.
class RectMask2D final : public UIBehaviour {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D& other) = default;

    Ref<RectTransform> rectTransform() const { return GetComponent<RectTransform>(); }
};

} // namespace engine
