/*
 * Closes an input field's keyboard on pointer down, and relays drags to a scroll view. Both
 * components do nothing while their reference is unset.
 */
#include "framework/ui/VexaInputFieldReactive.h"

#include "engine/appfw/ComponentRegistry.h"

void VexaInputFieldReactive::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaInputFieldReactive>("VexaInputFieldReactive");
}

void VexaInputFieldReactive::Reset() {
    // A field assigned beforehand is kept, so the reference may point to an input field on another
    // object.
    if (!m_InputField)
        m_InputField = GetComponent<engine::InputField>();
}

void VexaInputFieldReactive::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    if (m_InputField && m_InputField->shouldHideMobileInput() && m_InputField->touchKeyboardOpen())
        m_InputField->DeactivateInputField();
}

void InputFieldDragHandler::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<InputFieldDragHandler>("InputFieldDragHandler");
}

// Begin, drag and end are relayed alike, so the scroll view receives the whole gesture with the
// same event data.
void InputFieldDragHandler::OnBeginDrag(engine::PointerEventData& eventData) {
    if (parentScrollRect)
        parentScrollRect->OnBeginDrag(eventData);
}

void InputFieldDragHandler::OnDrag(engine::PointerEventData& eventData) {
    if (parentScrollRect)
        parentScrollRect->OnDrag(eventData);
}

void InputFieldDragHandler::OnEndDrag(engine::PointerEventData& eventData) {
    if (parentScrollRect)
        parentScrollRect->OnEndDrag(eventData);
}
