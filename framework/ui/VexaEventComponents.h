/*
 * Turns pointer events into calls of std::function members, so that other code can react without
 * deriving a class. EventButton adds such actions on top of AniButton's own handling, while
 * VexaCustomEventHandler does nothing except forward. Actions receive the event data by reference
 * and run synchronously inside the handler. VexaUIAlphaButton has no actions; it sets up its image
 * once, in Start.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ui/AniButton.h"

#include <functional>

// An animated button that also hands the pointer data of down and up (while interactable) and of drags (always)
// to its actions.
class EventButton : public AniButton, public engine::IDragHandler {
public:
    using PointerAction = std::function<void(engine::PointerEventData& eventData)>;

    // These two members are inherited from AniButton, so they are assigned in the body; a
    // constructor's initializer list can't name members of a base class.
    EventButton() {
        UseDefaultAni = true;
        SoundID = -1;
    }
    // Copying an std::function copies its target, so a copied button starts with the same actions.
    // Whatever they captured by pointer or reference still refers to the original's objects.
    EventButton(const EventButton& other) = default;

    static void RegisterComponentType();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Unlike down and up, this neither calls AniButton nor asks whether the button is
    // interactable.
    void OnDrag(engine::PointerEventData& eventData) override;

    // Down and up run their actions after the AniButton handler, and the interactable state is
    // checked separately for each. A button disabled between the two therefore reports the down
    // but not the up.
    PointerAction onPointDownWithEventData;
    PointerAction onPointUpWithEventData;
    PointerAction onDragWithEventData;
};

// Forwards each pointer event of its object to its action, when set.
class VexaCustomEventHandler : public engine::Behaviour,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler,
                               public engine::IPointerClickHandler,
                               public engine::IPointerDownHandler,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler,
                               public engine::IPointerUpHandler {
public:
    using PointerAction = std::function<void(engine::PointerEventData& eventData)>;

    VexaCustomEventHandler() = default;
    VexaCustomEventHandler(const VexaCustomEventHandler& other) = default;

    static void RegisterComponentType();

    void OnDrag(engine::PointerEventData& eventData) override { Forward(ActionDrag, eventData); }
    void OnEndDrag(engine::PointerEventData& eventData) override { Forward(ActionEndDrag, eventData); }
    void OnPointerClick(engine::PointerEventData& eventData) override { Forward(ActionPointerClick, eventData); }
    void OnPointerDown(engine::PointerEventData& eventData) override { Forward(ActionPointerDown, eventData); }
    void OnPointerEnter(engine::PointerEventData& eventData) override { Forward(ActionPointerEnter, eventData); }
    void OnPointerExit(engine::PointerEventData& eventData) override { Forward(ActionPointerExit, eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) override { Forward(ActionPointerUp, eventData); }

    // The actions are independent and may be left empty; an event whose action is empty is
    // received and dropped.
    PointerAction ActionDrag;
    PointerAction ActionEndDrag;
    PointerAction ActionPointerClick;
    PointerAction ActionPointerDown;
    PointerAction ActionPointerEnter;
    PointerAction ActionPointerExit;
    PointerAction ActionPointerUp;

private:
    // Calling an empty std::function throws std::bad_function_call, hence the test before the
    // call.
    static void Forward(const PointerAction& action, engine::PointerEventData& eventData) {
        if (action)
            action(eventData);
    }
};

// Ignores touches on pixels of its image whose alpha is below one half.
class VexaUIAlphaButton : public engine::Behaviour {
public:
    VexaUIAlphaButton() = default;
    VexaUIAlphaButton(const VexaUIAlphaButton& other) = default;

    static void RegisterComponentType();

protected:
    void Start() override;
};
