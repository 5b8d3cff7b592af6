#pragma once

#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

#include <map>
#include <vector>

namespace engine {

// Turns pointer input at screen points into events on the objects under it. There is no input device: a test or
// a platform layer reports each pointer's down, move and up (pixels from the screen's lower-left corner).
//
// What is under a point: every active and enabled graphic raycaster is asked (see GraphicRaycaster); results on
// canvases drawn straight onto the screen come first, then higher canvas sorting orders, then graphics drawn later
// (later in the scene's hierarchy order: children over parents, later siblings over earlier ones). The first
// result is the object under the pointer.
//
// Events bubble: each goes to the first of the object under the pointer and its parents that has a component
// implementing the handler interface.
// - Down: pointer down; pointerPress is the object that took it (or, when none did, the first that takes clicks).
//   The selected object is cleared when the press lands outside it.
// - Move: exit and enter for the objects the pointer leaves and reaches; once a pressed pointer has moved
//   pixelDragThreshold pixels from where it went down, begin drag and then drag go to the object that takes
//   drags, and the press no longer counts as a click (its object gets pointer up at once when it is not the one
//   being dragged).
// - Up: pointer up to the pressed object; a click when the first object at the release point that takes clicks is
//   the pressed object; drop and end drag when a drag was under way.
// - Scroll: exit and enter as for a move, then scroll to the object under the pointer or its nearest parent that
//   takes it; scrollDelta holds the wheel's turn during that event only.
// Main thread only.
class EventSystem final : public UIBehaviour {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);

    // The first active and enabled event system, in the order they were enabled; null when there is none.
    static Ref<EventSystem> current();

    // Pixels a pressed pointer moves before a drag begins; 10 at start.
    int pixelDragThreshold() const { return m_PixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_PixelDragThreshold = pixels < 0 ? 0 : pixels; }

    Ref<GameObject> currentSelectedGameObject() const { return m_Selected; }
    // Deselect goes to the previous object, select to the new one.
    void SetSelectedGameObject(const Ref<GameObject>& selected);

    // Everything under the pointer's position, front first (index follows the order).
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // True when the pointer was over a UI object at its last event.
    bool IsPointerOverGameObject(int pointerId = 0) const;

    void PointerDown(const Vector2& position, int pointerId = 0);
    void PointerMove(const Vector2& position, int pointerId = 0);
    void PointerUp(const Vector2& position, int pointerId = 0);
    // Down and up at the same point.
    void Click(const Vector2& position, int pointerId = 0);
    // The wheel turned by `delta` lines (see PointerEventData::scrollDelta) with the pointer at `position`. Nothing
    // for a zero turn.
    void Scroll(const Vector2& position, const Vector2& delta, int pointerId = 0);

    // The pointer's state; null for a pointer that has not been reported.
    const PointerEventData* GetPointerData(int pointerId) const;

    // Presses on one object within this many real seconds add to its click count.
    static constexpr float MultiClickInterval = 0.3f;

    void VisitReferences(ReferenceVisitor& visit) override { visit("m_Selected", m_Selected); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PointerEventData& Prepare(const Vector2& position, int pointerId);
    void Hover(PointerEventData& data, const Ref<GameObject>& target);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data);

    int m_PixelDragThreshold = 10;
    Ref<GameObject> m_Selected;
    std::map<int, PointerEventData> m_Pointers;
    bool m_Selecting = false;
};

} // namespace engine
