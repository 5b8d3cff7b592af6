/*
 * Keeps a group's forms in a list whose front is the top form, and derives from that order which
 * forms are covered or paused. AddUIForm, RemoveUIForm and RefocusUIForm change the list without
 * re-layering it, so the caller runs Refresh afterwards; SetDepth and SetPause run it themselves.
 * Each list change raises m_Version, which tells a running Refresh that a hook altered the list.
 */
#include "engine/appfw/UIGroup.h"

#include "engine/base/Log.h"

namespace engine::appfw {

UIGroup::UIGroup(std::string name, int depth, Ref<UIGroupHelperBase> helper)
    : m_Name(std::move(name)), m_Depth(depth), m_UIGroupHelper(std::move(helper)) {
    // SetDepth ignores an unchanged value, so the helper has to get its first depth here.
    if (m_UIGroupHelper)
        m_UIGroupHelper->SetDepth(depth);
}

void UIGroup::SetDepth(int depth) {
    if (depth == m_Depth)
        return;
    m_Depth = depth;
    if (m_UIGroupHelper)
        m_UIGroupHelper->SetDepth(depth);
    Refresh();
}

void UIGroup::SetPause(bool pause) {
    if (pause == m_Pause)
        return;
    m_Pause = pause;
    Refresh();
}

// The topmost form that still exists, paused or not; null when there is none.
Ref<UIForm> UIGroup::CurrentUIForm() const {
    for (const UIFormInfo& info : m_UIFormInfos)
        if (info.Form)
            return info.Form;
    return {};
}

bool UIGroup::HasUIForm(int serialId) const {
    return static_cast<bool>(GetUIForm(serialId));
}

bool UIGroup::HasUIForm(const std::string& uiFormAssetName) const {
    return static_cast<bool>(GetUIForm(uiFormAssetName));
}

Ref<UIForm> UIGroup::GetUIForm(int serialId) const {
    for (const UIFormInfo& info : m_UIFormInfos)
        if (info.Form && info.Form->SerialId() == serialId)
            return info.Form;
    return {};
}

Ref<UIForm> UIGroup::GetUIForm(const std::string& uiFormAssetName) const {
    for (const UIFormInfo& info : m_UIFormInfos)
        if (info.Form && info.Form->UIFormAssetName() == uiFormAssetName)
            return info.Form;
    return {};
}

std::vector<Ref<UIForm>> UIGroup::GetUIForms(const std::string& uiFormAssetName) const {
    std::vector<Ref<UIForm>> forms;
    for (const UIFormInfo& info : m_UIFormInfos)
        if (info.Form && info.Form->UIFormAssetName() == uiFormAssetName)
            forms.push_back(info.Form);
    return forms;
}

std::vector<Ref<UIForm>> UIGroup::GetAllUIForms() const {
    std::vector<Ref<UIForm>> forms;
    for (const UIFormInfo& info : m_UIFormInfos)
        if (info.Form)
            forms.push_back(info.Form);
    return forms;
}

void UIGroup::Update(float elapseSeconds, float realElapseSeconds) {
    Prune();
    // A form may close or open others from its update: walk a snapshot and skip what has left the group. The
    // forms under the first paused one are paused too.
    std::vector<Ref<UIForm>> snapshot = GetAllUIForms();
    for (const Ref<UIForm>& form : snapshot) {
        // Find misses a form that an earlier form's update removed; the null test catches one that
        // was destroyed but is still listed.
        auto it = Find(form);
        if (it == m_UIFormInfos.end() || !form)
            continue;
        // Read from the live entry rather than the snapshot, so a pause set earlier in this same
        // pass already counts.
        if (it->Paused)
            break;
        form->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

void UIGroup::AddUIForm(const Ref<UIForm>& uiForm) {
    if (!uiForm)
        return;
    if (Find(uiForm) != m_UIFormInfos.end()) {
        Log::Warning("UI group '" + m_Name + "' already has the UI form '" + uiForm->UIFormAssetName() + "'.");
        return;
    }
    // Both flags start false, so a form that opens on top gets no OnReveal or OnResume from the
    // first Refresh.
    m_UIFormInfos.push_front(UIFormInfo{uiForm, false, false});
    ++m_Version;
}

bool UIGroup::RemoveUIForm(const Ref<UIForm>& uiForm) {
    auto it = Find(uiForm);
    if (it == m_UIFormInfos.end())
        return false;
    // Copied because erase ends the iterator's life. The hooks below run with the form already out
    // of the list, so calls they make back into the group no longer find it.
    UIFormInfo info = *it;
    m_UIFormInfos.erase(it);
    ++m_Version;
    // A form is covered and paused before it leaves, so that every form leaves in the same state.
    if (info.Form) {
        if (!info.Covered)
            info.Form->OnCover();
        if (!info.Paused)
            info.Form->OnPause();
    }
    return true;
}

bool UIGroup::RefocusUIForm(const Ref<UIForm>& uiForm) {
    auto it = Find(uiForm);
    if (it == m_UIFormInfos.end())
        return false;
    // Moves the node itself, so its Covered and Paused flags survive and the next Refresh can send
    // the OnReveal and OnResume that are due.
    m_UIFormInfos.splice(m_UIFormInfos.begin(), m_UIFormInfos, it);
    ++m_Version;
    return true;
}

// Walks from top to bottom and sends hooks just for states that change, apart from OnDepthChanged,
// which goes out each time. With forms A, B, C from the top and B pausing what it covers, the
// depths are 3, 2, 1: A is revealed, B is covered but runs, C is covered and paused. A paused
// group covers and pauses them all.
void UIGroup::Refresh() {
    Prune();
    const std::uint64_t version = m_Version;
    bool pause = m_Pause;
    bool cover = false;
    int depth = UIFormCount();
    for (auto it = m_UIFormInfos.begin(); it != m_UIFormInfos.end(); ++it) {
        Ref<UIForm> form = it->Form;
        if (!form)
            continue;
        form->OnDepthChanged(m_Depth, depth--);
        // A changed version means the hook altered the list and the iterator's node may be gone,
        // so the pass stops before touching it again. The same check follows each hook below.
        if (m_Version != version)
            return;
        if (pause) {
            if (!it->Covered) {
                // The flag is set before the hook, so a Refresh started from inside the hook does
                // not send it twice.
                it->Covered = true;
                form->OnCover();
                if (m_Version != version)
                    return;
            }
            if (!it->Paused) {
                it->Paused = true;
                form->OnPause();
                if (m_Version != version)
                    return;
            }
            continue;
        }
        if (it->Paused) {
            it->Paused = false;
            form->OnResume();
            if (m_Version != version)
                return;
        }
        // Tested after the form's own pause handling, so it affects the forms beneath and not this
        // one.
        if (form->PauseCoveredUIForm())
            pause = true;
        if (cover) {
            if (!it->Covered) {
                it->Covered = true;
                form->OnCover();
                if (m_Version != version)
                    return;
            }
        } else {
            if (it->Covered) {
                it->Covered = false;
                form->OnReveal();
                if (m_Version != version)
                    return;
            }
            cover = true;
        }
    }
}

// Matches by object identity; a Ref without one matches nothing, so a null form gives end().
std::list<UIGroup::UIFormInfo>::iterator UIGroup::Find(const Ref<UIForm>& uiForm) {
    const Object* identity = uiForm.Identity();
    for (auto it = m_UIFormInfos.begin(); it != m_UIFormInfos.end(); ++it)
        if (identity && it->Form.Identity() == identity)
            return it;
    return m_UIFormInfos.end();
}

// Drops entries whose form was destroyed without being removed. No hooks are sent for them, and
// the version rises only if something was dropped.
void UIGroup::Prune() {
    const std::size_t before = m_UIFormInfos.size();
    m_UIFormInfos.remove_if([](const UIFormInfo& info) { return !info.Form; });
    if (m_UIFormInfos.size() != before)
        ++m_Version;
}

} // namespace engine::appfw
