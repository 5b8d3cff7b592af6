/*
 * Base behaviour of a form: it tracks whether the form is open and shown, and puts the object's
 * layer back on close. OnInit captures the starting state, OnOpen makes the form available and
 * shows it, and OnClose reverses that. The other hooks are empty, ready for overriding.
 */
#include "engine/appfw/UIFormLogic.h"

#include "engine/appfw/UIForm.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace engine::appfw {

// A copy is a template's part, not an open form: the manager's record and the open state stay behind.
UIFormLogic::UIFormLogic(const UIFormLogic& other) : Behaviour(other) {}

// Empty when the component has no object.
std::string UIFormLogic::Name() const {
    Ref<GameObject> object = gameObject();
    return object ? object->name() : std::string();
}

void UIFormLogic::SetName(std::string name) {
    if (Ref<GameObject> object = gameObject())
        object->SetName(std::move(name));
}

void UIFormLogic::SetVisible(bool visible) {
    if (!m_Available) {
        Log::Warning("UI form '" + Name() + "' is not available.");
        return;
    }
    // Compares with the flag, not with the object's real active state, so a repeated request never
    // reaches InternalSetVisible.
    if (m_Visible == visible)
        return;
    m_Visible = visible;
    InternalSetVisible(visible);
}

void UIFormLogic::OnInit(std::any userData) {
    (void)userData;
    m_CachedTransform = transform();
    m_UIForm = GetComponent<engine::appfw::UIForm>();
    if (Ref<GameObject> object = gameObject()) {
        m_OriginalLayer = object->layer();
        // Taken from the object, so for a template that is already active SetVisible(true) in the
        // first OnOpen finds nothing to change.
        m_Visible = object->activeSelf();
    }
}

void UIFormLogic::OnRecycle() {}

void UIFormLogic::OnOpen(std::any userData) {
    (void)userData;
    // Has to come before SetVisible, which refuses the call while the form is unavailable.
    m_Available = true;
    SetVisible(true);
    // An instance may come back hidden from its last close; show it even when the flag already says so.
    if (Ref<GameObject> object = gameObject(); object && !object->activeSelf())
        InternalSetVisible(true);
}

void UIFormLogic::OnClose(bool isShutdown, std::any userData) {
    (void)isShutdown;
    (void)userData;
    // Undoes any layer change made while open, so the next opening starts on the layer recorded in
    // OnInit.
    if (Ref<GameObject> object = gameObject())
        object->SetLayer(m_OriginalLayer);
    SetVisible(false);
    // Cleared last, because SetVisible(false) would otherwise only warn and leave the object
    // shown.
    m_Available = false;
}

void UIFormLogic::OnPause() {}

void UIFormLogic::OnResume() {}

void UIFormLogic::OnCover() {}

void UIFormLogic::OnReveal() {}

void UIFormLogic::OnRefocus(std::any userData) {
    (void)userData;
}

void UIFormLogic::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    (void)elapseSeconds;
    (void)realElapseSeconds;
}

void UIFormLogic::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    (void)uiGroupDepth;
    (void)depthInUIGroup;
}

void UIFormLogic::OnOrientationChanged(int orientation) {
    (void)orientation;
}

void UIFormLogic::VisitReferences(ReferenceVisitor& visit) {
    visit("m_UIForm", m_UIForm);
    visit("m_CachedTransform", m_CachedTransform);
}

// Acts on the object without checking or updating m_Available and m_Visible; SetVisible does that,
// and an override replaces just the way of showing.
void UIFormLogic::InternalSetVisible(bool visible) {
    if (Ref<GameObject> object = gameObject())
        object->SetActive(visible);
}

} // namespace engine::appfw
