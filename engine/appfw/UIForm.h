#pragma once

#include "engine/appfw/UIFormLogic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <any>
#include <memory>
#include <string>

namespace engine::appfw {

class UIGroup;

// The UI form manager's record of one form instance, a component on the instance's root object. It holds the
// serial id of the current opening, the asset, the group and the place in it, and hands every hook on to the
// form's logic. A hook of the logic that throws is logged at error level; the manager goes on.
class UIForm final : public engine::Component {
public:
    UIForm() = default;
    UIForm(const UIForm& other) : Component(other) {}

    int SerialId() const { return m_SerialId; }
    const std::string& UIFormAssetName() const { return m_UIFormAssetName; }
    // The object of the instance.
    Ref<GameObject> Handle() const { return gameObject(); }
    std::shared_ptr<engine::appfw::UIGroup> UIGroup() const { return m_UIGroup.lock(); }
    int DepthInUIGroup() const { return m_DepthInUIGroup; }
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }
    Ref<UIFormLogic> Logic() const { return m_UIFormLogic; }
    // Hands the hooks to another logic on the same object (a form whose logic is replaced after init).
    void SetLogic(const Ref<UIFormLogic>& logic) { m_UIFormLogic = logic; }

    // Starts an opening. The first call of an instance (isNewInstance) also finds the logic on the object and
    // runs its OnInit; InvalidOperationException when the object has no logic.
    void OnInit(int serialId, const std::string& uiFormAssetName,
                const std::shared_ptr<engine::appfw::UIGroup>& uiGroup, bool pauseCoveredUIForm, bool isNewInstance,
                const std::any& userData);
    void OnRecycle();
    void OnOpen(const std::any& userData);
    void OnClose(bool isShutdown, const std::any& userData);
    void OnPause();
    void OnResume();
    void OnCover();
    void OnReveal();
    void OnRefocus(const std::any& userData);
    void OnUpdate(float elapseSeconds, float realElapseSeconds);
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);

    void VisitReferences(ReferenceVisitor& visit) override { visit("m_UIFormLogic", m_UIFormLogic); }

private:
    template <class Hook> void Call(const char* hookName, Hook&& hook);

    int m_SerialId = 0;
    std::string m_UIFormAssetName;
    std::weak_ptr<engine::appfw::UIGroup> m_UIGroup;
    int m_DepthInUIGroup = 0;
    bool m_PauseCoveredUIForm = false;
    Ref<UIFormLogic> m_UIFormLogic;
};

} // namespace engine::appfw
