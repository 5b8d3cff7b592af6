/*
 * Each reported pointer call goes through Prepare, which updates the canvases, raycasts and stores
 * the front result in that pointer's PointerEventData. Hover then sends exit and enter events,
 * Drag starts and continues drags, and Release ends a press. State lives per pointer id in
 * m_Pointers from one call to the next, so a click or drag depends on what the earlier down left
 * there. The selection is shared by all pointers, and enabled systems are listed in a registry
 * whose first entry is the current one.
 */
#include "engine/ui/EventSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Allocated once and never freed, so the list is still usable while static objects are destroyed
// at exit.
std::vector<Ref<EventSystem>>& Registry() {
    static auto* systems = new std::vector<Ref<EventSystem>>();
    return *systems;
}

Ref<Transform> TransformOf(const Ref<GameObject>& object) {
    return object ? object->transform() : Ref<Transform>();
}

} // namespace

// Copies the drag threshold only; the copy starts with no selection and no tracked pointers.
EventSystem::EventSystem(const EventSystem& other)
    : UIBehaviour(other), m_PixelDragThreshold(other.m_PixelDragThreshold) {}

Ref<EventSystem> EventSystem::current() {
    std::erase_if(Registry(), [](const Ref<EventSystem>& system) { return !system; });
    return Registry().empty() ? Ref<EventSystem>() : Registry().front();
}

void EventSystem::OnEnable() {
    std::erase_if(Registry(), [](const Ref<EventSystem>& system) { return !system; });
    Registry().push_back(Ref<EventSystem>(this));
}

void EventSystem::OnDisable() {
    const Object* self = this;
    std::erase_if(Registry(), [self](const Ref<EventSystem>& system) { return !system || system.Identity() == self; });
    // Forgets the pointers without sending them exit, up or end drag events; the selection is
    // kept. A pointer reported after enabling again starts fresh, with a delta of zero.
    m_Pointers.clear();
}

void EventSystem::SetSelectedGameObject(const Ref<GameObject>& selected) {
    if (m_Selecting) {
        Log::Error("An object can not be selected while another selection is under way.");
        return;
    }
    if (selected == m_Selected)
        return;
    // Blocks nested calls from OnDeselect and OnSelect. During OnDeselect the selected object is
    // still the old one; during OnSelect it is already the new one.
    m_Selecting = true;
    BaseEventData eventData;
    const Ref<GameObject> previous = m_Selected;
    ExecuteEvents::Execute<IDeselectHandler>(previous, eventData, &IDeselectHandler::OnDeselect);
    m_Selected = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, eventData, &ISelectHandler::OnSelect);
    m_Selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (const Ref<GraphicRaycaster>& raycaster : GraphicRaycaster::allRaycasters())
        raycaster->Raycast(eventData, results);
    if (results.empty())
        return;
    // Drawing order across canvases: the graphics of the whole scene in hierarchy order.
    std::unordered_map<const Object*, int> drawOrder;
    // One counter runs across all roots, which makes depths comparable between canvases. It
    // replaces whatever depth the raycasters filled in.
    int next = 0;
    for (const Ref<GameObject>& root : Scene::GetRootGameObjects())
        for (const Ref<Graphic>& graphic : root->GetComponentsInChildren<Graphic>())
            drawOrder.emplace(graphic.Identity(), next++);
    for (RaycastResult& result : results) {
        auto it = drawOrder.find(result.graphic.Identity());
        // A graphic missing from the walk gets -1 and sorts behind the numbered ones of the same
        // layer and order.
        result.depth = it == drawOrder.end() ? -1 : it->second;
    }
    // Each key counts only when all earlier ones tie: layer 1 with order 0 comes before layer 0
    // with order 9, and an overlay result comes before both. Full ties keep the order in which the
    // raycasters added them.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.screenOverlay != b.screenOverlay)
            return a.screenOverlay;
        if (a.sortingLayer != b.sortingLayer)
            return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    for (std::size_t i = 0; i < results.size(); ++i)
        results[i].index = static_cast<int>(i);
}

// Answers from the raycast of the pointer's last event; no new raycast is made.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerData(pointerId);
    return data && data->pointerCurrentRaycast.isValid();
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = m_Pointers.find(pointerId);
    return it == m_Pointers.end() ? nullptr : &it->second;
}

// Common first step of every pointer event. The canvases are updated before the raycast so that it
// sees the current layout. The returned reference points into a std::map, so adding other pointers
// does not invalidate it.
PointerEventData& EventSystem::Prepare(const Vector2& position, int pointerId) {
    Canvas::ForceUpdateCanvases();
    auto [it, added] = m_Pointers.try_emplace(pointerId);
    PointerEventData& data = it->second;
    data.pointerId = pointerId;
    // Must run before position is overwritten: from (10, 10) to (13, 14) the delta is (3, 4). A
    // pointer seen for the first time has no previous point and gets zero.
    data.delta = added ? Vector2::zero() : position - data.position;
    data.position = position;
    data.Reset();
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    data.pointerCurrentRaycast = results.empty() ? RaycastResult() : results.front();
    return data;
}

void EventSystem::PointerDown(const Vector2& position, int pointerId) {
    if (!IsActive())
        return;
    PointerEventData& data = Prepare(position, pointerId);
    // A second down without an up in between first finishes the old press, so its object still
    // gets pointer up and any running drag gets its end.
    if (data.pressed)
        Release(data);
    const Ref<GameObject> current = data.pointerCurrentRaycast.gameObject;
    Hover(data, current);

    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressed = true;
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Runs before the down event, so a selection made in OnPointerDown is not cleared again.
    // Pressing a child of the selected object keeps the selection when that object is the nearest
    // one taking select events.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != m_Selected)
        SetSelectedGameObject(nullptr);

    Ref<GameObject> pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, data, &IPointerDownHandler::OnPointerDown);
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    const float now = Time::RealtimeSinceStartup();
    // Each press is compared with the one before it, not with the first: presses on one object at
    // 1.0, 1.2 and 1.4 seconds count 1, 2 and 3. A gap of 0.3 seconds or more starts again at 1.
    if (pressed && pressed == data.lastPress && now - data.clickTime < MultiClickInterval)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = current;

    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    // The handler may clear useDragThreshold, which was set to true above, to let the drag begin
    // at the first movement.
    if (data.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::PointerMove(const Vector2& position, int pointerId) {
    if (!IsActive())
        return;
    PointerEventData& data = Prepare(position, pointerId);
    Hover(data, data.pointerCurrentRaycast.gameObject);
    Drag(data);
}

void EventSystem::PointerUp(const Vector2& position, int pointerId) {
    if (!IsActive())
        return;
    PointerEventData& data = Prepare(position, pointerId);
    if (data.pressed) {
        // The last movement is handled before the release, since it may be the one that passes the
        // threshold and starts the drag.
        Drag(data);
        Release(data);
    }
    Hover(data, data.pointerCurrentRaycast.gameObject);
}

void EventSystem::Click(const Vector2& position, int pointerId) {
    PointerDown(position, pointerId);
    PointerUp(position, pointerId);
}

void EventSystem::Scroll(const Vector2& position, const Vector2& delta, int pointerId) {
    if (!IsActive() || delta.sqrMagnitude() <= 0.0f)
        return;
    PointerEventData& data = Prepare(position, pointerId);
    Hover(data, data.pointerCurrentRaycast.gameObject);
    // Set after Hover, so exit and enter handlers do not see a wheel turn.
    data.scrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject, data,
                                                    &IScrollHandler::OnScroll);
    data.scrollDelta = Vector2::zero();
}

void EventSystem::Drag(PointerEventData& data) {
    if (!data.pressed || !data.pointerDrag || !data.IsPointerMoving())
        return;
    const float threshold = static_cast<float>(m_PixelDragThreshold);
    // Measured from the press point, not per move, and compared as squares to avoid a root: with
    // threshold 10, a move of (6, 8) gives 36 + 64 = 100 and starts the drag.
    if (!data.dragging &&
        (!data.useDragThreshold || (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (!data.dragging)
        return;
    // Clearing pointerPress keeps Release from sending a second up or a click. When the pressed
    // object is also the dragged one, it stays eligible and can still be clicked on release.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.lastPress = data.pointerPress;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag, data, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerEventData& data) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress, data, &IPointerUpHandler::OnPointerUp);
    const Ref<GameObject> current = data.pointerCurrentRaycast.gameObject;
    const Ref<GameObject> clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // Click and drop exclude each other: a release that counts as a click sends no drop, even
    // after a drag.
    if (data.pointerPress && data.pointerPress == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress, data, &IPointerClickHandler::OnPointerClick);
    else if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, data, &IDropHandler::OnDrop);

    data.eligibleForClick = false;
    data.pressed = false;
    // Drag may already have moved the pressed object to lastPress; a null must not overwrite it.
    if (data.pointerPress)
        data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // End drag comes after click or drop, while pointerDrag and dragging are still set for the
    // handler to read.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag, data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::Hover(PointerEventData& data, const Ref<GameObject>& target) {
    if (!target || !data.pointerEnter) {
        // The most recently entered (the deepest) first.
        const std::vector<Ref<GameObject>> hovered = data.hovered;
        // Also reached when the old target is gone but a new one exists; everything still listed
        // is exited before the new chain is entered.
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
            ExecuteEvents::Execute<IPointerExitHandler>(*it, data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!target) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter == target)
        return;

    // The nearest object above both the old and the new target keeps the pointer.
    Ref<Transform> common;
    // Moving from C to D, both children of B, finds B: C gets exit, D gets enter, and B and its
    // parents get nothing. Without a shared parent both walks below run up to the root.
    for (Ref<Transform> a = TransformOf(data.pointerEnter); a && !common; a = a->parent())
        for (Ref<Transform> b = TransformOf(target); b; b = b->parent())
            if (a == b) {
                common = a;
                break;
            }
    for (Ref<Transform> t = TransformOf(data.pointerEnter); t && t != common; t = t->parent()) {
        const Ref<GameObject> object = t->gameObject();
        ExecuteEvents::Execute<IPointerExitHandler>(object, data, &IPointerExitHandler::OnPointerExit);
        std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return !h || h == object; });
    }
    data.pointerEnter = target;
    // Enter goes to the target first and then to its parents. Objects without an enter handler are
    // listed in hovered too.
    for (Ref<Transform> t = TransformOf(target); t && t != common; t = t->parent()) {
        const Ref<GameObject> object = t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(object, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(object);
    }
}

} // namespace engine
