#pragma once

#include "engine/appfw/Asset.h"
#include "engine/appfw/FrameworkComponent.h"
#include "engine/appfw/LoadAssetCallbacks.h"
#include "engine/appfw/NamedGroups.h"
#include "engine/appfw/UIForm.h"
#include "engine/appfw/UIFormHelper.h"
#include "engine/appfw/UIGroup.h"
#include "engine/appfw/UIGroupHelper.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Ref.h"

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine::appfw {

class EventComponent;
class ResourceComponent;

// A UI group as the configuration names it.
struct UIGroupSetting {
    std::string Name;
    int Depth = 0;
};

// The UI form manager's scene setup: where form instances go, which group helper each group gets, and the groups
// made at start. Read from the "UIComponent" object of the first scene's configuration (content/Config/README.md).
struct UIComponentSettings {
    std::string InstanceRoot = "Builtin/UI/UI Form Instances";
    // A component type registered with ComponentRegistry that derives from UIGroupHelperBase.
    std::string UIGroupHelperTypeName = "DefaultUIGroupHelper";
    std::vector<UIGroupSetting> UIGroups;
    // The project's sorting layers in drawing order (SortingLayer), set when the manager starts; none keeps them.
    std::vector<std::string> SortingLayers;

    // Never throws: a missing "UIComponent" object gives the defaults, a value of the wrong kind logs an error
    // and keeps its default, a bad or repeated group or sorting layer logs an error and is left out.
    static UIComponentSettings Read(const std::string& text, const std::string& sourceName);
    // From content/Config/FirstScene.json under the content root; a missing file gives the defaults.
    static UIComponentSettings LoadFirstScene();
};

// The UI form manager. Forms are template assets whose root object carries a UIFormLogic; they open in named
// groups (see UIGroup for layering, cover and pause).
//
// Opening: OpenUIForm answers a new serial id at once. A closed instance of the same asset is reused inside the
// call (no new OnInit); otherwise the asset is loaded through the resource manager and instantiated, on a later
// frame, under its group's object below the instance root. Either way the form gets OnInit (new instances only)
// with the user data, joins the top of its group, gets OnOpen, and the group re-layers; then an
// OpenUIFormSuccessEventArgs is queued on the event component. An opening that fails (an empty asset name, no such
// group, a load failure, an asset that is no form) logs a warning and queues an OpenUIFormFailureEventArgs; nothing
// of it stays loading. Both events are queued, so they reach their handlers on a later framework update, after the
// caller has the serial id. A hook of a form that throws is logged and the manager goes on (see UIForm). Several
// instances of one asset may be open at once: refusing a second one is the caller's choice (IsLoadingUIForm,
// HasUIForm).
//
// Closing: the form leaves its group (covered and paused first), gets OnClose, the group re-layers, and the form
// gets OnRecycle; its instance stays, hidden, for the next opening of that asset. Closing a form that is still
// loading drops the opening: the asset is given back when it arrives and no event is fired.
//
// Update calls OnUpdate of every open form that is not paused, group by group in the order the groups were added,
// top form first. Shutdown closes every form (OnClose with isShutdown true), destroys the instances and gives
// their assets back. Main thread only.
class UIComponent : public FrameworkComponent {
public:
    static constexpr int DefaultPriority = 0;

    UIComponent();
    ~UIComponent() override;

    // Reads the settings (unless SetSettings was called) and makes the configured groups, and with the first of
    // them the instance root.
    void Start() override;
    void Update(float elapse, float realElapse) override;
    void Shutdown() override;

    const UIComponentSettings& Settings() const { return m_Settings; }
    // Replaces the settings Start would read; groups already made are kept.
    void SetSettings(UIComponentSettings settings);
    void SetUIFormHelper(std::shared_ptr<UIFormHelperBase> helper);
    // The scene object form instances go under; made (with the objects of its path) when missing.
    Ref<Transform> InstanceRoot();

    int UIGroupCount() const { return m_UIGroups.Count(); }
    bool HasUIGroup(const std::string& uiGroupName) const { return m_UIGroups.Has(uiGroupName); }
    std::shared_ptr<UIGroup> GetUIGroup(const std::string& uiGroupName) const { return m_UIGroups.Get(uiGroupName); }
    std::vector<std::shared_ptr<UIGroup>> GetAllUIGroups() const { return m_UIGroups.All(); }
    // Makes the group's object "UI Group - {name}" under the instance root with the configured group helper.
    // False when the name is empty or taken.
    bool AddUIGroup(const std::string& uiGroupName, int depth = 0);
    // The same with a helper the caller made.
    bool AddUIGroup(const std::string& uiGroupName, int depth, const Ref<UIGroupHelperBase>& uiGroupHelper);

    bool HasUIForm(int serialId) const;
    bool HasUIForm(const std::string& uiFormAssetName) const;
    Ref<UIForm> GetUIForm(int serialId) const;
    // The first open form of the asset, groups in the order they were added.
    Ref<UIForm> GetUIForm(const std::string& uiFormAssetName) const;
    std::vector<Ref<UIForm>> GetUIForms(const std::string& uiFormAssetName) const;
    std::vector<Ref<UIForm>> GetAllLoadedUIForms() const;
    std::vector<int> GetAllLoadingUIFormSerialIds() const;
    bool IsLoadingUIForm(int serialId) const;
    bool IsLoadingUIForm(const std::string& uiFormAssetName) const;
    // Whether the form is open in one of the groups.
    bool IsValidUIForm(const Ref<UIForm>& uiForm) const;

    // Answers the serial id of the opening (counting from 1); a failure is answered by the failure event.
    int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority = DefaultPriority,
                   bool pauseCoveredUIForm = false, std::any userData = {});
    // A serial id that is neither open nor loading logs an error.
    void CloseUIForm(int serialId, std::any userData = {});
    void CloseUIForm(const Ref<UIForm>& uiForm, std::any userData = {});
    void CloseAllLoadedUIForms(std::any userData = {});
    void CloseAllLoadingUIForms();
    // Moves the form to the top of its group and re-layers it, then calls OnRefocus.
    void RefocusUIForm(const Ref<UIForm>& uiForm, std::any userData = {});

    // Closed instances kept for reuse.
    int FreeUIFormInstanceCount() const;

private:
    struct Instance {
        std::string AssetName;
        Asset UIFormAsset;
        Ref<GameObject> Object;
        bool InUse = false;
    };
    struct OpenUIFormInfo {
        int SerialId = 0;
        std::shared_ptr<UIGroup> Group;
        bool PauseCoveredUIForm = false;
        std::any UserData;
    };

    std::shared_ptr<ResourceComponent> Resource();
    std::shared_ptr<EventComponent> Event();
    std::shared_ptr<UIFormHelperBase> Helper();

    void OnLoadSuccess(const std::string& uiFormAssetName, const Asset& asset, float duration,
                       const OpenUIFormInfo& info);
    void OnLoadFailure(const std::string& uiFormAssetName, LoadResourceStatus status, const std::string& errorMessage,
                       const OpenUIFormInfo& info);
    void InternalOpenUIForm(int serialId, const std::string& uiFormAssetName, const std::shared_ptr<UIGroup>& uiGroup,
                            const std::shared_ptr<Instance>& instance, bool pauseCoveredUIForm, bool isNewInstance,
                            float duration, const std::any& userData);
    void InternalCloseUIForm(const Ref<UIForm>& uiForm, bool isShutdown, const std::any& userData);
    void FireFailure(int serialId, const std::string& uiFormAssetName, const std::string& uiGroupName,
                     bool pauseCoveredUIForm, const std::string& errorMessage, const std::any& userData);
    std::shared_ptr<Instance> SpawnFreeInstance(const std::string& uiFormAssetName);
    std::shared_ptr<Instance> FindInstance(const Ref<GameObject>& object) const;
    void ReleaseInstance(const std::shared_ptr<Instance>& instance);
    void DropDeadInstances();

    UIComponentSettings m_Settings;
    bool m_SettingsGiven = false;
    Ref<Transform> m_InstanceRoot;
    NamedGroups<UIGroup> m_UIGroups;
    // Serial id to asset name, in request order.
    OrderedMap<int, std::string> m_UIFormsBeingLoaded;
    std::set<int> m_UIFormsToReleaseOnLoad;
    std::vector<std::shared_ptr<Instance>> m_Instances;
    std::shared_ptr<UIFormHelperBase> m_UIFormHelper;
    std::shared_ptr<ResourceComponent> m_ResourceComponent;
    std::shared_ptr<EventComponent> m_EventComponent;
    int m_Serial = 0;
    bool m_IsShutdown = false;
    // Tells load answers that arrive after Shutdown (or after the component is gone) to give the asset back only.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace engine::appfw
