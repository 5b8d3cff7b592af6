/*
 * Forwards each lifecycle hook of a form to its logic through Call, which confines a throwing hook
 * to a log entry. OnInit fills in the record for an opening before any hook of that opening runs,
 * so the logic and the log text see the current serial id and asset.
 */
#include "engine/appfw/UIForm.h"

#include "engine/appfw/UIGroup.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

#include <exception>

namespace engine::appfw {

// Does nothing when the logic is null or gone. The hook name only feeds the log: a throwing OnOpen
// of serial 7 and asset Shop logs "UI form '[7]Shop' OnOpen with exception '...'".
template <class Hook> void UIForm::Call(const char* hookName, Hook&& hook) {
    UIFormLogic* logic = m_UIFormLogic.Get();
    if (!logic)
        return;
    try {
        hook(*logic);
    } catch (const std::exception& e) {
        Log::Error("UI form '[" + std::to_string(m_SerialId) + "]" + m_UIFormAssetName + "' " + hookName +
                   " with exception '" + e.what() + "'.");
    }
}

void UIForm::OnInit(int serialId, const std::string& uiFormAssetName,
                    const std::shared_ptr<engine::appfw::UIGroup>& uiGroup, bool pauseCoveredUIForm, bool isNewInstance,
                    const std::any& userData) {
    m_SerialId = serialId;
    m_UIFormAssetName = uiFormAssetName;
    m_UIGroup = uiGroup;
    m_DepthInUIGroup = 0;
    m_PauseCoveredUIForm = pauseCoveredUIForm;
    // A reused instance keeps the logic it already has, including one given by SetLogic, and its
    // OnInit hook is not run again.
    if (!isNewInstance)
        return;
    m_UIFormLogic = GetComponent<UIFormLogic>();
    // Thrown outside Call, so unlike a failing hook this reaches the caller.
    if (!m_UIFormLogic)
        throw InvalidOperationException("UI form '" + uiFormAssetName + "' can not get UI form logic.");
    Call("OnInit", [&](UIFormLogic& logic) { logic.OnInit(userData); });
}

void UIForm::OnRecycle() {
    Call("OnRecycle", [](UIFormLogic& logic) { logic.OnRecycle(); });
    // Reset after the hook, so the logic can still read its last depth in OnRecycle; serial id,
    // asset name and group stay until the next OnInit.
    m_DepthInUIGroup = 0;
}

void UIForm::OnOpen(const std::any& userData) {
    // The logic takes the user data by value, so changes it makes stay in its own copy.
    Call("OnOpen", [&](UIFormLogic& logic) { logic.OnOpen(userData); });
}

void UIForm::OnClose(bool isShutdown, const std::any& userData) {
    Call("OnClose", [&](UIFormLogic& logic) { logic.OnClose(isShutdown, userData); });
}

void UIForm::OnPause() {
    Call("OnPause", [](UIFormLogic& logic) { logic.OnPause(); });
}

void UIForm::OnResume() {
    Call("OnResume", [](UIFormLogic& logic) { logic.OnResume(); });
}

void UIForm::OnCover() {
    Call("OnCover", [](UIFormLogic& logic) { logic.OnCover(); });
}

void UIForm::OnReveal() {
    Call("OnReveal", [](UIFormLogic& logic) { logic.OnReveal(); });
}

void UIForm::OnRefocus(const std::any& userData) {
    Call("OnRefocus", [&](UIFormLogic& logic) { logic.OnRefocus(userData); });
}

void UIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Call("OnUpdate", [&](UIFormLogic& logic) { logic.OnUpdate(elapseSeconds, realElapseSeconds); });
}

void UIForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    // Stored before the hook, so a logic that asks the record for its depth gets the new value.
    m_DepthInUIGroup = depthInUIGroup;
    Call("OnDepthChanged", [&](UIFormLogic& logic) { logic.OnDepthChanged(uiGroupDepth, depthInUIGroup); });
}

} // namespace engine::appfw
