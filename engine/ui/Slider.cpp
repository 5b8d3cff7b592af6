/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle rectangle.
 * Pointer input is converted to a fraction of the track and then to a value; Set clamps it, stores
 * it, updates the visuals and notifies. Changes to the range or to rounding send the current value
 * through Set again, so it keeps to the new settings.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/ScreenConversions.h"

#include <cmath>

namespace engine {

namespace {

float& Along(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Empty when there is no rectangle, no parent, or a parent that is not a RectTransform.
Ref<RectTransform> ParentRect(const Ref<RectTransform>& rect) {
    if (!rect)
        return {};
    const Ref<Transform> parent = rect->parent();
    return parent ? parent.As<RectTransform>() : Ref<RectTransform>();
}

} // namespace

void Slider::VisitReferences(ReferenceVisitor& visit) {
    Selectable::VisitReferences(visit);
    visit("m_FillRect", m_FillRect);
    visit("m_HandleRect", m_HandleRect);
}

void Slider::SetFillRect(const Ref<RectTransform>& rect) {
    m_FillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(const Ref<RectTransform>& rect) {
    m_HandleRect = rect;
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    m_MinValue = value;
    Set(m_Value, true);
    // Needed even though Set updates the visuals, because Set returns early when the value is
    // unchanged while its fraction is not: 5 in 0 to 10 is 0.5, but in 2 to 10 it is 0.375.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    m_MaxValue = value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    m_WholeNumbers = value;
    Set(m_Value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    float clamped = Clamp(value, m_MinValue, m_MaxValue);
    if (m_WholeNumbers)
        clamped = std::round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    // Listeners hear of real changes only. They run last, so they find the new value stored and
    // the rectangles already moved.
    if (clamped == m_Value)
        return;
    m_Value = clamped;
    UpdateVisuals();
    if (notify)
        m_OnValueChanged.Invoke(m_Value);
}

float Slider::normalizedValue() const {
    return Approximately(m_MinValue, m_MaxValue) ? 0.0f : InverseLerp(m_MinValue, m_MaxValue, m_Value);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Lerp(m_MinValue, m_MaxValue, value));
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float amount = normalizedValue();
    if (RectTransform* fill = m_FillRect.Get()) {
        Vector2 anchorMin = fill->anchorMin();
        Vector2 anchorMax = fill->anchorMax();
        if (Reversed()) {
            // Anchors are fractions of the parent, so the fill resizes with its track. An amount
            // of 0.25 spans 0 to 0.25, or 0.75 to 1 when reversed; the other axis is left alone.
            Along(anchorMin, axis) = 1.0f - amount;
            Along(anchorMax, axis) = 1.0f;
        } else {
            Along(anchorMin, axis) = 0.0f;
            Along(anchorMax, axis) = amount;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        Vector2 anchorMin = handle->anchorMin();
        Vector2 anchorMax = handle->anchorMax();
        Along(anchorMin, axis) = Along(anchorMax, axis) = Reversed() ? 1.0f - amount : amount;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The handle's parent is preferred as the track, and the fill's parent serves sliders without
    // a handle.
    Ref<RectTransform> track = ParentRect(m_HandleRect);
    if (!track)
        track = ParentRect(m_FillRect);
    if (!track)
        return;
    const int axis = Axis();
    Rect area = track->rect();
    Vector2 size = area.size();
    if (Along(size, axis) <= 0.0f)
        return;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(track, eventData.position, eventData.pressEventCamera(), local))
        return;
    // Local points are relative to the track's pivot, so the rectangle's corner is subtracted
    // first. On a track 200 wide starting at -100, a local x of 50 gives 150 / 200 = 0.75, or 0.25
    // when reversed.
    local -= area.position();
    const float amount = Clamp01(Along(local, axis) / Along(size, axis));
    SetNormalizedValue(Reversed() ? 1.0f - amount : amount);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData))
        return;
    // The base selects the widget and marks it held before the value jumps to the pointer.
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData))
        UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Without the threshold, the handle follows small pointer movements from the start.
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    // Brings a value set up outside the range into it without notifying; the visuals are then
    // refreshed even if the value did not change.
    Set(m_Value, false);
    UpdateVisuals();
}

} // namespace engine
