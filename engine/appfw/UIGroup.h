#pragma once

#include "engine/appfw/UIForm.h"
#include "engine/appfw/UIGroupHelper.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace engine::appfw {

// One named layer of forms. The group orders its open forms, the top one first: a form that opens or is
// refocused goes to the top. After every change the group re-layers (Refresh):
// - every form is told its place (OnDepthChanged), the top form the highest;
// - the top form is revealed, every form under it covered;
// - a form opened with pauseCoveredUIForm pauses every form under it, and a paused group pauses all its forms;
//   a form that is no longer under such a form resumes.
// Hooks may open, close or refocus forms while the group re-layers; the change re-layers the group itself, so the
// pass in progress stops there.
class UIGroup : public std::enable_shared_from_this<UIGroup> {
public:
    UIGroup(std::string name, int depth, Ref<UIGroupHelperBase> helper);

    const std::string& Name() const { return m_Name; }
    int Depth() const { return m_Depth; }
    // Tells the helper and re-layers.
    void SetDepth(int depth);
    bool Pause() const { return m_Pause; }
    void SetPause(bool pause);
    int UIFormCount() const { return static_cast<int>(m_UIFormInfos.size()); }
    // The top form, or null.
    Ref<UIForm> CurrentUIForm() const;
    Ref<UIGroupHelperBase> Helper() const { return m_UIGroupHelper; }

    bool HasUIForm(int serialId) const;
    bool HasUIForm(const std::string& uiFormAssetName) const;
    Ref<UIForm> GetUIForm(int serialId) const;
    // The topmost form of the asset.
    Ref<UIForm> GetUIForm(const std::string& uiFormAssetName) const;
    std::vector<Ref<UIForm>> GetUIForms(const std::string& uiFormAssetName) const;
    // Top first.
    std::vector<Ref<UIForm>> GetAllUIForms() const;

    // Used by the manager.
    void Update(float elapseSeconds, float realElapseSeconds);
    void AddUIForm(const Ref<UIForm>& uiForm);
    // False when the form is not in this group.
    bool RemoveUIForm(const Ref<UIForm>& uiForm);
    bool RefocusUIForm(const Ref<UIForm>& uiForm);
    void Refresh();

private:
    struct UIFormInfo {
        Ref<UIForm> Form;
        bool Paused = false;
        bool Covered = false;
    };

    std::list<UIFormInfo>::iterator Find(const Ref<UIForm>& uiForm);
    // Drops entries whose object was destroyed behind the manager's back.
    void Prune();

    std::string m_Name;
    int m_Depth;
    bool m_Pause = false;
    Ref<UIGroupHelperBase> m_UIGroupHelper;
    std::list<UIFormInfo> m_UIFormInfos;
    // Changes with every add, remove and refocus, so that a re-layering pass sees that a hook changed the group.
    std::uint64_t m_Version = 0;
};

} // namespace engine::appfw
