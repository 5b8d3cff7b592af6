#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A widget that runs its click listeners when it is clicked while it can be used (see Selectable).
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other) = default;

    UIEvent<>& onClick() { return m_OnClick; }

    // A left click runs the listeners when the button can be used; otherwise nothing happens.
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    // Runs the listeners when the button is active and interactable.
    void Press();

private:
    UIEvent<> m_OnClick;
};

} // namespace engine
