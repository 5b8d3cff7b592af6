/*
 * Registers the pointer components by name and holds the event code of the two buttons.
 * EventButton lets AniButton handle down and up before its own action runs, while drags go
 * straight to the action.
 */
#include "framework/ui/VexaEventComponents.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/ui/Image.h"

void EventButton::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<EventButton>("EventButton");
}

void EventButton::OnPointerDown(engine::PointerEventData& eventData) {
    AniButton::OnPointerDown(eventData);
    // Interactability is tested after the base handler has run, so a change made there already
    // counts; an empty action is skipped.
    if (interactable() && onPointDownWithEventData)
        onPointDownWithEventData(eventData);
}

void EventButton::OnPointerUp(engine::PointerEventData& eventData) {
    AniButton::OnPointerUp(eventData);
    if (interactable() && onPointUpWithEventData)
        onPointUpWithEventData(eventData);
}

void EventButton::OnDrag(engine::PointerEventData& eventData) {
    if (onDragWithEventData)
        onDragWithEventData(eventData);
}

void VexaCustomEventHandler::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaCustomEventHandler>("VexaCustomEventHandler");
}

void VexaUIAlphaButton::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaUIAlphaButton>("VexaUIAlphaButton");
}

void VexaUIAlphaButton::Start() {
    // An object without an Image is left as it is.
    if (const auto image = GetComponent<engine::Image>())
        image->SetAlphaHitTestMinimumThreshold(0.5f);
}
