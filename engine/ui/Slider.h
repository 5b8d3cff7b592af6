#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A value between minValue and maxValue (whole numbers only when wholeNumbers is set), shown by stretching the
// fill rectangle and moving the handle along the slider's direction. Pressing or dragging the slider sets the value
// from the pointer's place along the handle's (or else the fill's) parent rectangle.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction : int {
        LeftToRight = 0,
        RightToLeft = 1,
        BottomToTop = 2,
        TopToBottom = 3,
    };

    Slider() = default;
    Slider(const Slider& other) = default;

    Ref<RectTransform> fillRect() const { return m_FillRect; }
    void SetFillRect(const Ref<RectTransform>& rect);
    Ref<RectTransform> handleRect() const { return m_HandleRect; }
    void SetHandleRect(const Ref<RectTransform>& rect);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction direction);

    // Changing a bound brings the value back inside (notifying the change).
    float minValue() const { return m_MinValue; }
    void SetMinValue(float value);
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool value);

    float value() const { return m_Value; }
    // Clamped to the bounds (and rounded with wholeNumbers); onValueChanged runs when the value changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range; 0 for an empty range.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    UIEvent<float>& onValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void VisitReferences(ReferenceVisitor& visit) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    bool Reversed() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }
    int Axis() const { return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1; }
    bool MayDrag(const PointerEventData& eventData) const;
    void UpdateDrag(const PointerEventData& eventData);
    void UpdateVisuals();

    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
    UIEvent<float> m_OnValueChanged;
};

} // namespace engine
