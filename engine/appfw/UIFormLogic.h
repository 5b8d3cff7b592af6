#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <any>
#include <string>

namespace engine::appfw {

class UIForm;

// The behaviour of one form: the component on a form template's root object that the UI form manager drives.
// A form class derives from it and overrides the hooks it needs, calling the base first.
//
// Hook order for one instance: OnInit once (the first time it opens), then for every opening OnOpen, any number
// of OnDepthChanged / OnCover / OnReveal / OnPause / OnResume / OnRefocus / OnUpdate, and OnClose followed by
// OnRecycle when it is closed and kept for reuse. A paused form stays visible (it is under the form that paused
// it) but gets no OnUpdate until it resumes.
class UIFormLogic : public engine::Behaviour {
public:
    UIFormLogic() = default;
    UIFormLogic(const UIFormLogic& other);

    // The manager's record of this form; null before the first OnInit.
    Ref<engine::appfw::UIForm> UIForm() const { return m_UIForm; }
    // The name of the form's scene object.
    std::string Name() const;
    void SetName(std::string name) override;
    // True while the form is open (from OnOpen to OnClose).
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    // Shows or hides the form's object. Refused with a warning while the form is not open.
    void SetVisible(bool visible);
    Ref<Transform> CachedTransform() const { return m_CachedTransform; }

    virtual void OnInit(std::any userData);
    virtual void OnRecycle();
    virtual void OnOpen(std::any userData);
    virtual void OnClose(bool isShutdown, std::any userData);
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover();
    virtual void OnReveal();
    virtual void OnRefocus(std::any userData);
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
    // uiGroupDepth: the depth of the form's group; depthInUIGroup: its place in the group, 1 for the bottom form
    // and the group's form count for the top one.
    virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);
    virtual void OnOrientationChanged(int orientation);

    void VisitReferences(ReferenceVisitor& visit) override;

protected:
    // Shows or hides the form's scene object.
    virtual void InternalSetVisible(bool visible);

private:
    Ref<engine::appfw::UIForm> m_UIForm;
    Ref<Transform> m_CachedTransform;
    bool m_Available = false;
    bool m_Visible = false;
    int m_OriginalLayer = 0;
};

} // namespace engine::appfw
