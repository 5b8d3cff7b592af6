#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips what is drawn below its object, and the pointer events that reach it (see Graphic::Raycast). It clips to its
// rectangle like RectMask2D (the shape of its graphic is not read), and draws the graphic on its own object only when
// showMaskGraphic is set.
class Mask final : public UIBehaviour {
public:
    Mask() = default;
    Mask(const Mask& other) = default;

    Ref<RectTransform> rectTransform() const { return GetComponent<RectTransform>(); }
    // True at start.
    bool showMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool value) { m_ShowMaskGraphic = value; }

private:
    bool m_ShowMaskGraphic = true;
};

} // namespace engine
