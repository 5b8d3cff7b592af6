/*
 * Lets callbacks be attached to an object's UI events by kind instead of writing a handler class.
 * Each handler method passes its own EventTriggerType to Run, which invokes the matching entries
 * with the event data as BaseEventData. Entries come from Add or from editing triggers() directly.
 * Scroll is not among the handled interfaces, so wheel events pass this component by.
 */
#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

#include <vector>

namespace engine {

// The values are explicit and have gaps, so they are not fit for use as array indexes.
enum class EventTriggerType : int {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Select = 9,
    Deselect = 10,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
};

// Receives every event of the event system on its object and runs the entries registered for its kind, in order.
// Because it takes every kind, events of any kind stop at its object instead of bubbling further up.
class EventTrigger final : public UIBehaviour,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IDropHandler,
                           public ISelectHandler,
                           public IDeselectHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        // Pointer events arrive as PointerEventData.
        UIEvent<BaseEventData&> callback;
    };

    EventTrigger() = default;
    EventTrigger(const EventTrigger& other) = default;

    // Gives direct access to the live list; changes count from the next event on.
    std::vector<Entry>& triggers() { return m_Triggers; }
    // Adds an entry for the kind and answers its event.
    UIEvent<BaseEventData&>& Add(EventTriggerType eventID);

    // The data is passed on as its base class, so a callback must cast it back to read pointer
    // fields. Do this only for pointer kinds: EventSystem sends Select and Deselect with a plain
    // BaseEventData.
    void OnPointerEnter(PointerEventData& eventData) override { Run(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Run(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Run(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Run(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Run(EventTriggerType::PointerClick, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Run(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Run(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Run(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Run(EventTriggerType::EndDrag, eventData); }
    void OnDrop(PointerEventData& eventData) override { Run(EventTriggerType::Drop, eventData); }
    void OnSelect(BaseEventData& eventData) override { Run(EventTriggerType::Select, eventData); }
    void OnDeselect(BaseEventData& eventData) override { Run(EventTriggerType::Deselect, eventData); }

private:
    void Run(EventTriggerType eventID, BaseEventData& eventData);

    // Add and triggers() hand out references into this vector. Adding an entry can move the
    // storage, after which references to entries obtained earlier are no longer valid.
    std::vector<Entry> m_Triggers;
};

} // namespace engine
