#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

#include <array>

namespace engine {

// A transform laid out as a rectangle inside its parent's rectangle.
//
// Layout model: the rectangle's size is the parent's size times (anchorMax - anchorMin) plus sizeDelta; its
// pivot sits at anchoredPosition from the anchor reference point (the anchors' box interpolated by the pivot).
// rect() is expressed around the pivot, in local units. The local x and y position follow from the anchored
// position (setting the local position sets the anchored position); z is kept as given.
//
// A root rectangle (one whose parent is not a rectangle, or that has no parent) stands for a canvas: its size
// is the screen size divided by its root scale factor, whatever its anchors and size delta say, and its anchored
// position is its plain local position. Placing a root in the world (for a camera or for the screen) is up to
// whoever owns the canvas: its position and scale are its own.
class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    Vector2 anchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(const Vector2& value) { m_AnchorMin = value; }
    Vector2 anchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(const Vector2& value) { m_AnchorMax = value; }
    Vector2 pivot() const { return m_Pivot; }
    // Moves the rectangle around its fixed anchored position.
    void SetPivot(const Vector2& value) { m_Pivot = value; }
    Vector2 anchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(const Vector2& value) { m_AnchoredPosition = value; }
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(const Vector2& value) { m_SizeDelta = value; }

    // The lower-left corner relative to the lower-left anchor; setting it keeps offsetMax.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    // The upper-right corner relative to the upper-right anchor; setting it keeps offsetMin.
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    bool IsRoot() const;
    float rootScaleFactor() const { return m_RootScaleFactor; }
    // A factor of 0 or less is logged and ignored.
    void SetRootScaleFactor(float factor);

    Vector3 localPosition() const override;
    void SetLocalPosition(const Vector3& position) override;

private:
    const RectTransform* ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100.0f, 100.0f};
    float m_RootScaleFactor = 1.0f;
};

} // namespace engine
