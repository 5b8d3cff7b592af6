/*
 * Filters clicks by mouse button, then by usable state, before invoking the click event.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable())
        return;
    m_OnClick.Invoke();
}

} // namespace engine
