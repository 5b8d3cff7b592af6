/*
 * Moves a content rectangle behind a window, from drags, wheel turns, inertia and normalised
 * positions. GetBounds measures both rectangles in the window's space; CalculateOffset turns those
 * bounds into the correction that keeps the window covered. Drag and wheel handlers place the
 * content at once, while LateUpdate corrects gaps, glides after a drag and samples the velocity
 * during one. Moves made here pass through SetContentAnchoredPosition, and NotifyIfMoved compares
 * with the last reported position so that one position is not reported twice in a row.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/base/Time.h"
#include "engine/scene/ScreenConversions.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

float& Along(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float Along(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

// Members missing from this list take their defaults, so listeners of the source's onValueChanged
// are not carried over.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other), IInitializePotentialDragHandler(other), IBeginDragHandler(other), IDragHandler(other),
      IEndDragHandler(other), IScrollHandler(other), m_Content(other.m_Content), m_Viewport(other.m_Viewport),
      m_Horizontal(other.m_Horizontal), m_Vertical(other.m_Vertical), m_MovementType(other.m_MovementType),
      m_Elasticity(other.m_Elasticity), m_Inertia(other.m_Inertia), m_DecelerationRate(other.m_DecelerationRate),
      m_ScrollSensitivity(other.m_ScrollSensitivity) {}

Ref<RectTransform> ScrollRect::viewRect() const {
    return m_Viewport ? m_Viewport : GetComponent<RectTransform>();
}

bool ScrollRect::GetBounds(Bounds& view, Bounds& content) const {
    const Ref<RectTransform> window = viewRect();
    if (!window || !m_Content)
        return false;
    const Rect viewArea = window->rect();
    view = {viewArea.min(), viewArea.max()};
    std::array<Vector3, 4> corners;
    m_Content->GetWorldCorners(corners);
    // Both extremes start from a real corner, not from zero, because the content need not contain
    // the window's origin.
    Vector2 low = Vector2(window->InverseTransformPoint(corners[0]));
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        const Vector2 local(window->InverseTransformPoint(corner));
        low = Vector2::Min(low, local);
        high = Vector2::Max(high, local);
    }
    const Vector2 pivot = m_Content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the window is grown around its pivot, so later code can rely on it
        // being at least as large. With a window 300 high, content 100 high and pivot y 1, missing
        // is 200: low drops by 200, high stays, and the content is held at the top edge.
        const float missing = Along(view.size(), axis) - (Along(high, axis) - Along(low, axis));
        if (missing > 0.0f) {
            Along(low, axis) -= missing * Along(pivot, axis);
            Along(high, axis) += missing * (1.0f - Along(pivot, axis));
        }
    }
    content = {low, high};
    return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds view;
    Bounds content;
    if (!GetBounds(view, content))
        return 0.0f;
    const float hidden = Along(content.size(), axis) - Along(view.size(), axis);
    // Nothing is hidden, so there is no range to divide by; the answer is only which side of the
    // content's lower edge the window lies on.
    if (hidden <= 0.0f)
        return Along(view.min, axis) > Along(content.min, axis) ? 1.0f : 0.0f;
    // A window from 0 to 100 over content from -50 to 250 hides 200 units, which gives (0 + 50) /
    // 200 = 0.25.
    return (Along(view.min, axis) - Along(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    Bounds view;
    Bounds content;
    if (!GetBounds(view, content))
        return;
    const float hidden = Along(content.size(), axis) - Along(view.size(), axis);
    // The inverse of NormalizedPosition: with 200 units hidden and the window starting at 0, a
    // value of 0.25 puts the content's lower edge at -50. The value is not clamped, so one outside
    // 0 to 1 leaves a gap here.
    const float contentMin = Along(view.min, axis) - value * hidden;
    Vector2 position = m_Content->anchoredPosition();
    const float target = Along(position, axis) + contentMin - Along(content.min, axis);
    // Differences up to 0.01 units are ignored. A real move also drops the axis's velocity, or the
    // glide would carry the content away from the requested place.
    if (std::fabs(Along(position, axis) - target) > 0.01f) {
        Along(position, axis) = target;
        SetContentAnchoredPosition(position);
        Along(m_Velocity, axis) = 0.0f;
    }
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    Bounds view;
    Bounds content;
    if (m_MovementType == MovementType::Unrestricted || !GetBounds(view, content))
        return offset;
    const Vector2 low = content.min + delta;
    const Vector2 high = content.max + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? m_Horizontal : m_Vertical))
            continue;
        // The grown content is never smaller than the window, so at most one side can show a gap.
        // With a window from 0 to 100 and content from 0 to 300, a delta of 20 puts the lower edge
        // at 20 and the offset is -20.
        if (Along(low, axis) > Along(view.min, axis))
            Along(offset, axis) = Along(view.min, axis) - Along(low, axis);
        else if (Along(high, axis) < Along(view.max, axis))
            Along(offset, axis) = Along(view.max, axis) - Along(high, axis);
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(const Vector2& position) {
    if (!m_Content || m_Content->anchoredPosition() == position)
        return;
    m_Content->SetAnchoredPosition(position);
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    if (!m_Content)
        return;
    const Vector2 position = m_Content->anchoredPosition();
    if (position == m_NotifiedPosition)
        return;
    // Stored before the listeners run: one that sets the content's position again comes back
    // through here, and must find this position already reported.
    m_NotifiedPosition = position;
    m_OnValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left)
        m_Velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !m_Content)
        return;
    // The cursor and content starting points are taken together as the reference for OnDrag. If
    // the conversion fails, m_Dragging stays as it was and no new drag starts.
    if (!ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera(),
                                            m_PointerStartLocalCursor))
        return;
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_Dragging || eventData.button != InputButton::Left || !IsActive() || !m_Content)
        return;
    Vector2 cursor;
    if (!ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera(), cursor))
        return;
    const Vector2 current = m_Content->anchoredPosition();
    // Measured from the start of the drag and not added up per event, so movement past an edge is
    // not lost. If 50 units were asked for and the edge held the content at 0, moving the pointer
    // back to 30 still leaves it at 0.
    Vector2 position = m_ContentStartPosition + (cursor - m_PointerStartLocalCursor);
    // A locked axis keeps the present position, not the one at the start of the drag, so moves
    // made by other code meanwhile survive.
    if (!m_Horizontal)
        position.x = current.x;
    if (!m_Vertical)
        position.y = current.y;
    position += CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left)
        m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !m_Content)
        return;
    // The wheel turned away from the user shows what lies above: the content moves down.
    Vector2 delta(eventData.scrollDelta.x, -eventData.scrollDelta.y);
    if (m_Vertical && !m_Horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    } else if (m_Horizontal && !m_Vertical) {
        // With horizontal movement only, scrollDelta (0, 1) has become (0, -1) and now gives x =
        // -1, so an ordinary wheel scrolls sideways. On a tie the axis's own part is kept.
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    } else if (!m_Horizontal && !m_Vertical) {
        return;
    }
    const Vector2 current = m_Content->anchoredPosition();
    Vector2 position = current + delta * m_ScrollSensitivity;
    if (m_MovementType == MovementType::Clamped)
        position += CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    // Both records start at the present position, so enabling neither reports a move nor yields a
    // false velocity from an old position.
    if (m_Content)
        m_PrevPosition = m_NotifiedPosition = m_Content->anchoredPosition();
}

void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = Vector2::zero();
}

void ScrollRect::LateUpdate() {
    if (!m_Content)
        return;
    const float delta = Time::UnscaledDeltaTime();
    // A zero time step skips both the glide and the sampling below, which divides by it.
    if (!m_Dragging && delta > 0.0f) {
        const Vector2 current = m_Content->anchoredPosition();
        const Vector2 offset = CalculateOffset(Vector2::zero());
        Vector2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            // A gap that is already there is closed in full, and closing it takes precedence over
            // gliding on that axis.
            if (Along(offset, axis) != 0.0f) {
                Along(position, axis) += Along(offset, axis);
                Along(m_Velocity, axis) = 0.0f;
            } else if (m_Inertia) {
                float& speed = Along(m_Velocity, axis);
                // Raising the rate to the elapsed time makes the slowing independent of the frame
                // rate: at 0.135, a speed of 100 falls to 13.5 after one second, however many
                // frames that took.
                speed *= std::pow(m_DecelerationRate, delta);
                if (std::fabs(speed) < 1.0f)
                    speed = 0.0f;
                Along(position, axis) += speed * delta;
            } else {
                Along(m_Velocity, axis) = 0.0f;
            }
        }
        // The glide itself may overshoot an edge, so the new position is checked again before it
        // is applied. A step of 12 with only 8 units left gives a stop of -4 and ends the glide.
        const Vector2 stop = CalculateOffset(position - current);
        for (int axis = 0; axis < 2; ++axis) {
            if (Along(stop, axis) != 0.0f) {
                Along(position, axis) += Along(stop, axis);
                Along(m_Velocity, axis) = 0.0f;
            }
        }
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && m_Inertia && delta > 0.0f) {
        const Vector2 sampled = (m_Content->anchoredPosition() - m_PrevPosition) / delta;
        // Blending evens out jerky pointer input. In a 0.02 s frame the weight is 0.2, so a move
        // of 10 units samples 500 per second and lifts a velocity of 0 to 100.
        m_Velocity = Vector2::Lerp(m_Velocity, sampled, delta * 10.0f);
    }
    // Recorded on frames without a drag too, so the first sample of a drag does not include
    // earlier movement.
    m_PrevPosition = m_Content->anchoredPosition();
    NotifyIfMoved();
}

} // namespace engine
