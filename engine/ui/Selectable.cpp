/*
 * Tracks whether a widget is hovered, held and selected, and decides whether it may be used.
 * Pointer events set the first two flags directly; a press only asks the event system for the
 * selection, and m_HasSelection changes when OnSelect or OnDeselect arrives.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other), IPointerDownHandler(other), IPointerUpHandler(other), IPointerEnterHandler(other),
      IPointerExitHandler(other), ISelectHandler(other), IDeselectHandler(other), m_Interactable(other.m_Interactable),
      m_Transition(other.m_Transition), m_TargetGraphic(other.m_TargetGraphic) {}

Ref<Image> Selectable::image() const {
    return m_TargetGraphic.As<Image>();
}

bool Selectable::IsInteractable() const {
    if (!m_Interactable)
        return false;
    const Ref<GameObject> object = gameObject();
    // A widget without an object counts as not interactable.
    return object && CanvasGroup::AllowsInteraction(*object);
}

void Selectable::Select() {
    if (const Ref<EventSystem> system = EventSystem::current())
        system->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    if (IsInteractable())
        Select();
    // Set even when the widget is not interactable, so IsPressed alone does not tell that a press
    // may act.
    m_IsPointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    m_IsPointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_IsPointerInside = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_IsPointerInside = false;
}

void Selectable::OnSelect(BaseEventData&) {
    m_HasSelection = true;
}

void Selectable::OnDeselect(BaseEventData&) {
    m_HasSelection = false;
}

void Selectable::Awake() {
    if (!m_TargetGraphic)
        m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Cleared here because a widget disabled while hovered or held would otherwise still show
    // those states when enabled again.
    m_IsPointerInside = false;
    m_IsPointerDown = false;
    m_HasSelection = false;
}

} // namespace engine
