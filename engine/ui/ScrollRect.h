#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A window (the viewport, else its own rectangle) onto a larger content rectangle that the pointer drags.
//
// Normalised positions run from 0 (content's left or bottom edge at the window's) to 1 (right or top edge at the
// window's). Dragging moves the content by the pointer's movement in the viewport's units; with Clamped or Elastic
// movement the content is kept covering the window (Elastic snaps back at once: there is no spring here). When a
// drag ends with inertia on, the content glides on with the drag's velocity, slowing by decelerationRate per second
// (unscaled time), and stops below 1 unit per second. A wheel turn (x, y) moves the content by scrollSensitivity
// times (x, -y) units, so turning the wheel away from the user shows more of the content's top; on a scroll rect
// that moves along one axis only, the larger of the two parts moves it along that axis. Clamped movement keeps the
// content covering the window at once, Elastic brings it back after the frame, Unrestricted lets it go.
// onValueChanged runs with the normalised position whenever the content moves, also when something else moved it
// (checked after every scene update).
//
// The content is expected to be a child of the viewport (or of the scroll rect) without rotation or scale, so that
// content and viewport units agree.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType : int {
        Unrestricted = 0,
        Elastic = 1,
        Clamped = 2,
    };

    ScrollRect() = default;
    // The settings; the copy is not dragging and has no velocity.
    ScrollRect(const ScrollRect& other);

    Ref<RectTransform> content() const { return m_Content; }
    void SetContent(const Ref<RectTransform>& content) { m_Content = content; }
    Ref<RectTransform> viewport() const { return m_Viewport; }
    void SetViewport(const Ref<RectTransform>& viewport) { m_Viewport = viewport; }
    // The viewport, or the scroll rect's own rectangle.
    Ref<RectTransform> viewRect() const;

    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    float elasticity() const { return m_Elasticity; }
    void SetElasticity(float value) { m_Elasticity = value; }
    bool inertia() const { return m_Inertia; }
    void SetInertia(bool value) { m_Inertia = value; }
    float decelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float value) { m_DecelerationRate = value; }
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float value) { m_ScrollSensitivity = value; }

    // Units per second.
    Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(const Vector2& velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = Vector2::zero(); }
    bool isDragging() const { return m_Dragging; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(const Vector2& position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    UIEvent<Vector2>& onValueChanged() { return m_OnValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void VisitReferences(ReferenceVisitor& visit) override {
        visit("m_Content", m_Content);
        visit("m_Viewport", m_Viewport);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Moves the content and notifies when it moved.
    virtual void SetContentAnchoredPosition(const Vector2& position);

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
    };

    // The window and the content (grown to at least the window's size around its pivot) in the window's space.
    bool GetBounds(Bounds& view, Bounds& content) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // How far the content must move, after moving by delta, to cover the window again.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void NotifyIfMoved();

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1.0f;

    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PointerStartLocalCursor;
    Vector2 m_ContentStartPosition;
    // Content position at the last velocity sample and at the last notification.
    Vector2 m_PrevPosition;
    Vector2 m_NotifiedPosition;
    UIEvent<Vector2> m_OnValueChanged;
};

} // namespace engine
