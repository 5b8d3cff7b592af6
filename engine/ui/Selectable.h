#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Image;

// Base of the widgets a player uses (buttons, toggles, sliders, input fields). A widget can be used while it is
// active, enabled and interactable and every canvas group that applies to it is interactable. It follows the
// pointer (inside, down) and the selection; pressing it selects it. The visual transition is kept as a setting
// for a renderer; nothing draws it here.
//
// Its handlers are virtual so that a derived widget can take over the pointer handling.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition : int {
        None = 0,
        ColorTint = 1,
        SpriteSwap = 2,
        Animation = 3,
    };

    Selectable() = default;
    // The settings; the pointer and selection state start clear.
    Selectable(const Selectable& other);

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    Transition transition() const { return m_Transition; }
    void SetTransition(Transition transition) { m_Transition = transition; }
    // The graphic the transition acts on; the graphic on the same object when none is set at wake-up.
    Ref<Graphic> targetGraphic() const { return m_TargetGraphic; }
    void SetTargetGraphic(const Ref<Graphic>& graphic) { m_TargetGraphic = graphic; }
    // The target graphic when it is an image.
    Ref<Image> image() const;

    // Interactable, and allowed by the canvas groups.
    virtual bool IsInteractable() const;
    // Active and held down by a pointer.
    bool IsPressed() const { return IsActive() && m_IsPointerDown; }
    bool isPointerInside() const { return m_IsPointerInside; }
    bool isPointerDown() const { return m_IsPointerDown; }
    bool hasSelection() const { return m_HasSelection; }

    // Makes this the event system's selected object.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void VisitReferences(ReferenceVisitor& visit) override { visit("m_TargetGraphic", m_TargetGraphic); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool m_Interactable = true;
    Transition m_Transition = Transition::ColorTint;
    Ref<Graphic> m_TargetGraphic;
    bool m_IsPointerInside = false;
    bool m_IsPointerDown = false;
    bool m_HasSelection = false;
};

} // namespace engine
