#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {

class Graphic;

// One object under a screen point, as a raycaster found it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    // The raycaster that found it.
    Ref<Component> module;
    Ref<Graphic> graphic;
    // The camera through which the point was seen; null for a canvas drawn straight onto the screen.
    Ref<Camera> eventCamera;
    float distance = 0.0f;
    // Place in the list of results, front first.
    int index = 0;
    // Drawing order: a higher depth is drawn later, over lower ones of the same sorting order.
    int depth = 0;
    // The sorting layer's value (SortingLayer) and the sorting order in effect of the graphic's canvas.
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Canvases drawn straight onto the screen lie over every canvas seen through a camera.
    bool screenOverlay = false;
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult(); }
};

// What every event of the event system carries.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;

    // A handler marks the event as taken care of; senders may stop passing it on.
    bool used() const { return m_Used; }
    void Use() { m_Used = true; }
    void Reset() { m_Used = false; }

private:
    bool m_Used = false;
};

enum class InputButton : int {
    Left = 0,
    Right = 1,
    Middle = 2,
};

// One pointer (a touch or the mouse) as the event system tracks it. Screen points are pixels from the lower-left
// corner of the screen.
class PointerEventData final : public BaseEventData {
public:
    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    // Movement since the pointer's previous event.
    Vector2 delta;
    // Where the pointer went down.
    Vector2 pressPosition;
    // The wheel's turn in this event, in lines: y > 0 turned away from the user, x > 0 tilted to the right. Zero
    // outside scroll events.
    Vector2 scrollDelta;
    // Presses on the same object in quick succession.
    int clickCount = 0;
    // Real seconds since start at the last press.
    float clickTime = 0.0f;
    // Cleared when the press turns into a drag, so that lifting it is no click.
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;
    // True between down and up.
    bool pressed = false;

    // The object the pointer is over (the first that takes enter events).
    Ref<GameObject> pointerEnter;
    // Every object that received an enter event and no exit since.
    std::vector<Ref<GameObject>> hovered;
    // The object that took the down event (or, when none did, the first that takes clicks).
    Ref<GameObject> pointerPress;
    // The previous pointerPress.
    Ref<GameObject> lastPress;
    // The object that was hit at the press, whether it takes events or not.
    Ref<GameObject> rawPointerPress;
    // The object that takes drag events for this press.
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Ref<Camera> enterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
    Ref<Camera> pressEventCamera() const { return pointerPressRaycast.eventCamera; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

} // namespace engine
