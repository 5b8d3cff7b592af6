#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <vector>

namespace engine {

class ToggleGroup;

// An on/off widget; a click flips it while it can be used (see Selectable). In a group, at most one toggle is on:
// turning one on turns the others off, and unless the group allows switching off, the toggle that is on can not be
// turned off by a click or by isOn. The checkmark graphic is kept for a renderer to show or hide.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition : int { None = 0, Fade = 1 };

    Toggle() = default;
    Toggle(const Toggle& other) = default;

    bool isOn() const { return m_IsOn; }
    // Notifies onValueChanged when the value changes.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    Ref<ToggleGroup> group() const { return m_Group; }
    // Leaves the old group and joins the new one; a toggle that is on turns the group's others off.
    void SetGroup(const Ref<ToggleGroup>& group);
    Ref<Graphic> graphic() const { return m_Graphic; }
    void SetGraphic(const Ref<Graphic>& graphic) { m_Graphic = graphic; }
    ToggleTransition toggleTransition() const { return m_ToggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { m_ToggleTransition = transition; }

    UIEvent<bool>& onValueChanged() { return m_OnValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

    void VisitReferences(ReferenceVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void Join(const Ref<ToggleGroup>& group, bool notifyGroup);

    bool m_IsOn = true;
    Ref<ToggleGroup> m_Group;
    Ref<Graphic> m_Graphic;
    ToggleTransition m_ToggleTransition = ToggleTransition::Fade;
    UIEvent<bool> m_OnValueChanged;
};

// Keeps at most one of its toggles on. Toggles join it while they are active and enabled. When it starts, and
// when it is enabled, a group that does not allow switching off turns its first toggle on if none is, and a group
// with several toggles on keeps only the first.
class ToggleGroup final : public UIBehaviour {
public:
    ToggleGroup() = default;
    // The setting only; toggles join the copy by themselves.
    ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), m_AllowSwitchOff(other.m_AllowSwitchOff) {}

    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }

    void RegisterToggle(const Ref<Toggle>& toggle);
    void UnregisterToggle(const Ref<Toggle>& toggle);
    // Turns every other toggle of the group off. ArgumentException for a toggle that is not in the group.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Ref<Toggle>> ActiveToggles() const;
    Ref<Toggle> GetFirstActiveToggle() const;
    // Turns every toggle off, even when the group does not allow switching off.
    void SetAllTogglesOff(bool sendCallback = true);
    void EnsureValidState();
    // The toggles in the order they joined.
    std::vector<Ref<Toggle>> toggles() const;

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool m_AllowSwitchOff = false;
    std::vector<Ref<Toggle>> m_Toggles;
};

} // namespace engine
