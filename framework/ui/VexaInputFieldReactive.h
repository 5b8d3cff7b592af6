#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"

// Closes the on-screen keyboard of its input field when the pointer goes down on this object, for fields that hide
// the keyboard's own input line (there the keyboard has no button of its own to close it).
class VexaInputFieldReactive : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    VexaInputFieldReactive() = default;
    VexaInputFieldReactive(const VexaInputFieldReactive& other) = default;

    static void RegisterComponentType();

    // Fills m_InputField from the same object when it is empty.
    void Reset();

    // Ends the edit when the field hides the input line and its keyboard is open.
    void OnPointerDown(engine::PointerEventData& eventData) override;

    void VisitReferences(engine::ReferenceVisitor& visit) override { visit("m_InputField", m_InputField); }

    engine::Ref<engine::InputField> m_InputField;

protected:
    // Where a layout left the field empty, as the editor does when the component is added.
    void Awake() override { Reset(); }
};

// Hands the drags that start on an input field to the scroll view around it, so that dragging on a field scrolls
// the list.
class InputFieldDragHandler : public engine::Behaviour,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    InputFieldDragHandler() = default;
    InputFieldDragHandler(const InputFieldDragHandler& other) = default;

    static void RegisterComponentType();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void VisitReferences(engine::ReferenceVisitor& visit) override { visit("parentScrollRect", parentScrollRect); }

    engine::Ref<engine::ScrollRect> parentScrollRect;
};
