/*
 * Keeps an on/off flag per toggle and, through an optional group, limits how many flags are on at
 * once. A change from a click or setter runs through Toggle::Set, which may refuse it, stores the
 * flag, lets the group turn the others off and then calls the toggle's own listeners. The group's
 * list holds toggles that joined while active, so registration has to come before NotifyToggleOn,
 * which throws for a toggle it does not find.
 */
#include "engine/ui/Toggle.h"

#include "engine/base/Exception.h"

#include <algorithm>

namespace engine {

void Toggle::VisitReferences(ReferenceVisitor& visit) {
    Selectable::VisitReferences(visit);
    visit("m_Group", m_Group);
    visit("m_Graphic", m_Graphic);
}

void Toggle::Set(bool value, bool notify) {
    if (value == m_IsOn)
        return;
    ToggleGroup* group = m_Group.Get();
    const bool grouped = group && group->isActiveAndEnabled() && IsActive();
    // With A the only toggle on in such a group, clicking A asks for false and ends here, with no
    // event. Turning B on instead switches A off through the group.
    if (grouped && !value && !group->allowSwitchOff())
        return;
    m_IsOn = value;
    // The others' listeners run before this toggle's own, and m_IsOn is already true by then.
    if (grouped && m_IsOn)
        group->NotifyToggleOn(*this, notify);
    if (notify)
        m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    Join(group, true);
}

void Toggle::Join(const Ref<ToggleGroup>& group, bool notifyGroup) {
    const Ref<Toggle> self(this);
    // Rejoining the same group skips the removal, so the toggle keeps its place in the order.
    if (ToggleGroup* old = m_Group.Get(); old && !(group == m_Group))
        old->UnregisterToggle(self);
    m_Group = group;
    ToggleGroup* joined = m_Group.Get();
    // An inactive toggle only remembers its group; OnEnable registers it later.
    if (!joined || !IsActive())
        return;
    joined->RegisterToggle(self);
    if (notifyGroup && m_IsOn && joined->isActiveAndEnabled())
        joined->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !IsInteractable())
        return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
    Join(m_Group, false);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    // m_Group stays set, so that OnEnable can join the same group again.
    if (ToggleGroup* group = m_Group.Get())
        group->UnregisterToggle(Ref<Toggle>(this));
}

void ToggleGroup::RegisterToggle(const Ref<Toggle>& toggle) {
    if (!toggle)
        return;
    std::erase_if(m_Toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(m_Toggles.begin(), m_Toggles.end(), toggle) == m_Toggles.end())
        m_Toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(const Ref<Toggle>& toggle) {
    std::erase_if(m_Toggles, [&](const Ref<Toggle>& t) { return !t || t == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    const Ref<Toggle> on(&toggle);
    if (std::find(m_Toggles.begin(), m_Toggles.end(), on) == m_Toggles.end())
        throw ArgumentException("Toggle '" + toggle.name() + "' is not part of toggle group '" + name() + "'.");
    // A copy, because listeners called in the loop may change m_Toggles by enabling, disabling or
    // regrouping toggles.
    const std::vector<Ref<Toggle>> members = toggles();
    for (const Ref<Toggle>& other : members) {
        if (other == on || !other->m_IsOn)
            continue;
        // Straight to the flag: the group itself allows this one off.
        other->m_IsOn = false;
        if (sendCallback)
            other->m_OnValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return static_cast<bool>(GetFirstActiveToggle());
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> on;
    for (const Ref<Toggle>& toggle : m_Toggles)
        if (toggle && toggle->isOn())
            on.push_back(toggle);
    return on;
}

Ref<Toggle> ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& toggle : m_Toggles)
        if (toggle && toggle->isOn())
            return toggle;
    return {};
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (const Ref<Toggle>& toggle : toggles()) {
        if (!toggle->m_IsOn)
            continue;
        toggle->m_IsOn = false;
        if (sendCallback)
            toggle->m_OnValueChanged.Invoke(false);
    }
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Ref<Toggle>> members = toggles();
    if (members.empty())
        return;
    if (!m_AllowSwitchOff && !AnyTogglesOn()) {
        // Goes through Set, so listeners hear of it.
        members.front()->SetIsOn(true);
        return;
    }
    const std::vector<Ref<Toggle>> on = ActiveToggles();
    // Starts at 1 to spare the first in join order: with A and C on, A stays and C goes off.
    for (std::size_t i = 1; i < on.size(); ++i) {
        on[i]->m_IsOn = false;
        on[i]->m_OnValueChanged.Invoke(false);
    }
}

std::vector<Ref<Toggle>> ToggleGroup::toggles() const {
    std::vector<Ref<Toggle>> alive;
    for (const Ref<Toggle>& toggle : m_Toggles)
        if (toggle)
            alive.push_back(toggle);
    return alive;
}

} // namespace engine
