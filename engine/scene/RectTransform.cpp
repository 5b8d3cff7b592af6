/*
 * Works out a rectangle's size, corners and local position on demand from its anchors, pivot, size
 * delta and anchored position; none of the results is cached. Both rect() and AnchorReference()
 * look up through ParentRect(), so a size query climbs to the nearest root, whose size comes from
 * the screen. The position and offset setters invert the same formulas and write the outcome back
 * to the anchored position, size delta and z.
 */
#include "engine/scene/RectTransform.h"

#include "engine/base/Log.h"
#include "engine/scene/Screen.h"

#include <string>

namespace engine {

const RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<const RectTransform*>(ParentTransform());
}

bool RectTransform::IsRoot() const {
    return ParentRect() == nullptr;
}

void RectTransform::SetRootScaleFactor(float factor) {
    // The negated comparison also refuses NaN, which a plain "factor <= 0" would let through;
    // rect() divides by this value.
    if (!(factor > 0.0f)) {
        Log::Error("A root scale factor must be above 0; " + std::to_string(factor) + " is ignored.");
        return;
    }
    m_RootScaleFactor = factor;
}

Rect RectTransform::rect() const {
    Vector2 size;
    if (const RectTransform* parent = ParentRect()) {
        const Rect parentRect = parent->rect();
        size = {parentRect.width * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x,
                parentRect.height * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y};
    } else {
        size = {static_cast<float>(Screen::width()) / m_RootScaleFactor,
                static_cast<float>(Screen::height()) / m_RootScaleFactor};
    }
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return Vector2::zero();
    const Rect parentRect = parent->rect();
    // With parent x -200, width 400, anchors 0 and 0.5 and pivot 0.5, the interpolated anchor is
    // 0.25, so x is -200 + 400 * 0.25 = -100.
    return {parentRect.x + parentRect.width * LerpUnclamped(m_AnchorMin.x, m_AnchorMax.x, m_Pivot.x),
            parentRect.y + parentRect.height * LerpUnclamped(m_AnchorMin.y, m_AnchorMax.y, m_Pivot.y)};
}

Vector3 RectTransform::localPosition() const {
    const Vector2 reference = AnchorReference();
    return {reference.x + m_AnchoredPosition.x, reference.y + m_AnchoredPosition.y, m_LocalPosition.z};
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    const Vector2 reference = AnchorReference();
    m_AnchoredPosition = {position.x - reference.x, position.y - reference.y};
    m_LocalPosition.z = position.z;
}

Vector2 RectTransform::offsetMin() const {
    return m_AnchoredPosition - Vector2::Scale(m_SizeDelta, m_Pivot);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    // With pivot 0.5, size 100 and position 0 the lower offset is -50. Setting -30 gives a
    // difference of 20: size 80, position 10, so the lower edge is -30 and the upper stays at 50.
    const Vector2 offset = value - offsetMin();
    m_SizeDelta -= offset;
    m_AnchoredPosition += Vector2::Scale(offset, Vector2::one() - m_Pivot);
}

Vector2 RectTransform::offsetMax() const {
    return m_AnchoredPosition + Vector2::Scale(m_SizeDelta, Vector2::one() - m_Pivot);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - offsetMax();
    m_SizeDelta += offset;
    m_AnchoredPosition += Vector2::Scale(offset, m_Pivot);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0.0f};
    corners[1] = {r.xMin(), r.yMax(), 0.0f};
    corners[2] = {r.xMax(), r.yMax(), 0.0f};
    corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    for (Vector3& corner : corners)
        corner = TransformPoint(corner);
}

} // namespace engine
