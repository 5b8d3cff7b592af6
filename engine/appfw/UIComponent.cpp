/*
 * Opens, tracks and closes UI forms, which live in named groups below a common root object.
 * Opening either reuses a hidden instance of the same asset at once or starts a load whose
 * callbacks finish the work later; both ways meet in InternalOpenUIForm. A serial id identifies
 * each opening from the request on, first in the loading table and then in a group. Closing hides
 * the instance and marks it free in m_Instances, so the object and its asset stay until
 * ReleaseInstance gives both back. Settings must be given before Start, which otherwise reads them
 * from the first scene and then makes the configured groups.
 */
#include "engine/appfw/UIComponent.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/NamedGroups.h"
#include "engine/appfw/OpenUIFormEventArgs.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/base/Application.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>

namespace engine::appfw {

namespace {

constexpr const char* kSettingsKey = "UIComponent";
constexpr const char* kDefaultGroupHelper = "DefaultUIGroupHelper";

// Called by both the constructor and Start; the lookup makes repeated calls harmless, since the
// name is registered only while it is not yet known.
void RegisterOwnTypes() {
    if (!ComponentRegistry::Find(kDefaultGroupHelper))
        ComponentRegistry::Register<DefaultUIGroupHelper>(kDefaultGroupHelper);
}

// Anchors at the parent's corners with no offset and no extra size make the rectangle cover its
// parent and follow it when that is resized.
void Stretch(RectTransform& rect) {
    rect.SetAnchorMin(Vector2(0.0f, 0.0f));
    rect.SetAnchorMax(Vector2(1.0f, 1.0f));
    rect.SetAnchoredPosition(Vector2(0.0f, 0.0f));
    rect.SetSizeDelta(Vector2(0.0f, 0.0f));
}

// Empty parts are dropped, so "/UI//Forms/" gives "UI" and "Forms", while "" and "/" give an empty
// list, which InstanceRoot treats as an error.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/') {
            if (!part.empty())
                parts.push_back(std::move(part));
            // A moved-from string has no specified content, so it is cleared before the next part
            // is collected.
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(std::move(part));
    return parts;
}

} // namespace

namespace {

// Appends the usable names in their order and reports the others one by one: ["A", "", "A", 3]
// adds only "A" and gives errors for the indices 1, 2 and 3.
void ReadSortingLayers(const engine::json::Json& section, std::vector<std::string>& layers,
                       const std::function<void(const std::string&)>& error) {
    auto found = section.find("SortingLayers");
    if (found == section.end())
        return;
    if (!found->is_array()) {
        error("'SortingLayers' must be an array of names; no layer is made.");
        return;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        const auto& name = (*found)[i];
        // The order of the tests matters: get<std::string> throws on a value that is not a string,
        // so is_string has to come first.
        const bool usable = name.is_string() && !name.get<std::string>().empty() &&
                            std::find(layers.begin(), layers.end(), name.get<std::string>()) == layers.end();
        if (!usable) {
            error("'SortingLayers[" + std::to_string(i) + "]' is not a new non-empty name; it is left out.");
            continue;
        }
        layers.push_back(name.get<std::string>());
    }
}

} // namespace

// Never gives up on the whole because of one bad value: each problem is logged with the source
// name, and the field concerned keeps its default. A text without the section gives the plain
// defaults.
UIComponentSettings UIComponentSettings::Read(const std::string& text, const std::string& sourceName) {
    UIComponentSettings settings;
    auto error = [&](const std::string& what) { Log::Error("UI settings in '" + sourceName + "': " + what); };
    const auto section = SceneConfigLoader::FindSection(
        text, kSettingsKey, [&](const std::string& what) { error(what + "; the defaults are used."); });
    if (!section)
        return settings;
    if (!section->is_object()) {
        error(std::string("'") + kSettingsKey + "' must be an object; the defaults are used.");
        return settings;
    }
    // A missing key is silent, because the default is then wanted; only a key with an unusable
    // value is reported.
    auto readText = [&](const char* key, std::string& out) {
        auto it = section->find(key);
        if (it == section->end())
            return;
        if (it->is_string() && !it->get<std::string>().empty())
            out = it->get<std::string>();
        else
            error(std::string("'") + key + "' must be a non-empty text; the default is kept.");
    };
    readText("InstanceRoot", settings.InstanceRoot);
    readText("UIGroupHelperTypeName", settings.UIGroupHelperTypeName);
    ReadSortingLayers(*section, settings.SortingLayers, error);
    auto groups = section->find("UIGroups");
    if (groups == section->end())
        return settings;
    if (!groups->is_array()) {
        error("'UIGroups' must be an array of groups; no group is made.");
        return settings;
    }
    settings.UIGroups = ReadNamedGroupSettings<UIGroupSetting>(
        *groups, "UIGroups", error,
        [&](const engine::json::Json& group, UIGroupSetting& setting, const std::string& where) {
            // "Depth" is optional and leaves the setting's own default when missing. A value that
            // is present but unusable returns false, which rejects the whole group instead of
            // making it at a wrong depth.
            if (auto depth = group.find("Depth"); depth != group.end()) {
                const std::optional<int> value = engine::json::IntInRange(*depth);
                if (!value) {
                    error(where + " has a 'Depth' that is not a 32-bit integer; it is left out.");
                    return false;
                }
                setting.Depth = *value;
            }
            return true;
        });
    return settings;
}

UIComponentSettings UIComponentSettings::LoadFirstScene() {
    const auto file = SceneConfigLoader::ReadFirstSceneText("UI settings");
    return file ? Read(file->Text, file->SourceName) : UIComponentSettings{};
}

// The default form helper is set here, so that Helper() has one to return even if SetUIFormHelper
// is never called.
UIComponent::UIComponent() : m_UIFormHelper(std::make_shared<DefaultUIFormHelper>()) {
    RegisterOwnTypes();
}

// Tells the load callbacks, which capture this object and share the flag, that it is gone. It
// matters when Shutdown was not called before.
UIComponent::~UIComponent() {
    *m_Alive = false;
}

void UIComponent::Start() {
    RegisterOwnTypes();
    // Settings given by SetSettings win over the scene file, which is then not read at all.
    if (!m_SettingsGiven)
        m_Settings = UIComponentSettings::LoadFirstScene();
    // An empty list means that nothing was configured, so the sorting layers already in place are
    // left alone.
    if (!m_Settings.SortingLayers.empty())
        engine::SortingLayer::SetLayers(m_Settings.SortingLayers);
    for (const UIGroupSetting& group : m_Settings.UIGroups) {
        // Groups added by code before Start keep their depth and helper; the configured group of
        // the same name is skipped.
        if (!HasUIGroup(group.Name))
            AddUIGroup(group.Name, group.Depth);
    }
}

void UIComponent::Update(float elapse, float realElapse) {
    // Instances whose object was destroyed from outside are given back first. The groups are then
    // updated from a separate list, so that a form which adds a group during its update does not
    // disturb the loop.
    DropDeadInstances();
    std::vector<std::shared_ptr<UIGroup>> groups = GetAllUIGroups();
    for (const auto& group : groups)
        group->Update(elapse, realElapse);
}

// The order is fixed: forms are closed while their groups exist, instances are released while the
// resource component can still be reached, and only then are the tables and the cached components
// dropped. The flag makes a second call do nothing.
void UIComponent::Shutdown() {
    if (m_IsShutdown)
        return;
    m_IsShutdown = true;
    // Goes through a list made beforehand and checks each form again, because the OnClose of one
    // form may have closed another.
    for (const Ref<UIForm>& form : GetAllLoadedUIForms()) {
        if (IsValidUIForm(form))
            InternalCloseUIForm(form, true, {});
    }
    // ReleaseInstance erases from m_Instances, so the loop needs a copy.
    std::vector<std::shared_ptr<Instance>> instances = m_Instances;
    for (const auto& instance : instances)
        ReleaseInstance(instance);
    for (const auto& [name, group] : m_UIGroups) {
        if (Ref<UIGroupHelperBase> helper = group->Helper())
            Object::Destroy(helper->gameObject());
    }
    m_UIGroups.Clear();
    m_UIFormsBeingLoaded.Clear();
    m_UIFormsToReleaseOnLoad.clear();
    m_Instances.clear();
    m_ResourceComponent.reset();
    m_EventComponent.reset();
    *m_Alive = false;
}

// Start makes the groups and sorting layers from these settings, so a later call does not bring
// new ones. InstanceRoot and AddUIGroup do read their names from the settings whenever they need
// them.
void UIComponent::SetSettings(UIComponentSettings settings) {
    m_Settings = std::move(settings);
    m_SettingsGiven = true;
}

// A null helper is refused and the current one kept, since the callers of Helper() use the result
// without a check.
void UIComponent::SetUIFormHelper(std::shared_ptr<UIFormHelperBase> helper) {
    if (!helper) {
        Log::Error("UI form helper is invalid.");
        return;
    }
    m_UIFormHelper = std::move(helper);
}

// Finds the root by its path or makes it, and remembers the result. If the remembered object has
// been destroyed, the handle tests false and the search starts again.
Ref<Transform> UIComponent::InstanceRoot() {
    if (m_InstanceRoot)
        return m_InstanceRoot;
    const std::vector<std::string> parts = SplitPath(m_Settings.InstanceRoot);
    if (parts.empty()) {
        Log::Error("UI form instance root '" + m_Settings.InstanceRoot + "' is invalid.");
        return {};
    }
    // Inactive objects count, so that a hidden part of the path is not made twice.
    Ref<Transform> current;
    // Only the first part is looked for among the top objects of the scene; the first one with
    // that name is taken.
    for (const Ref<GameObject>& top : Scene::GetRootGameObjects()) {
        if (top && top->name() == parts.front()) {
            current = top->transform();
            break;
        }
    }
    bool created = false;
    if (!current) {
        current = GameObject::Create(parts.front())->transform();
        created = true;
    }
    // Each missing part is made below the one before. Once a part is new, all after it are new
    // too, so with "A/B/C" and only A present, B and C are made and the canvas below goes on C.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        Ref<Transform> child = current->Find(parts[i]);
        if (!child) {
            child = GameObject::Create(parts[i], current)->transform();
            created = true;
        }
        current = child;
    }
    if (created) {
        // A root made here stands in for the scene's: a screen-covering canvas that scales with the screen.
        Ref<GameObject> object = current->gameObject();
        // The rectangle replaces the plain transform, and with it the handle held so far.
        current = object->AddComponent<RectTransform>();
        object->GetOrAddComponent<engine::Canvas>();
        object->GetOrAddComponent<engine::CanvasScaler>();
    }
    m_InstanceRoot = current;
    return m_InstanceRoot;
}

// Makes the group's object and its helper, then leaves the registration to the other overload. The
// name is tested before anything is made, so that a refused one leaves no stray object in the
// scene.
bool UIComponent::AddUIGroup(const std::string& uiGroupName, int depth) {
    if (!m_UIGroups.IsFree(uiGroupName))
        return false;
    Ref<Transform> root = InstanceRoot();
    if (!root)
        return false;
    Ref<GameObject> object = GameObject::Create("UI Group - " + uiGroupName, root);
    Stretch(*object->AddComponent<RectTransform>());
    Ref<UIGroupHelperBase> helper;
    const std::string& typeName = m_Settings.UIGroupHelperTypeName;
    // An unknown type and a type that is not a group helper are both logged and end at the default
    // helper, so a wrong setting does not cost the group.
    if (auto type = ComponentRegistry::Find(typeName)) {
        Ref<Component> component = type->AddTo(*object);
        helper = component.As<UIGroupHelperBase>();
        if (!helper) {
            Log::Error("UI group helper type '" + typeName + "' is not a UI group helper; the default one is used.");
            // Removed at once, so that the unsuitable component is gone before the default helper
            // is added to the same object.
            Object::DestroyImmediate(component);
        }
    } else {
        Log::Error("UI group helper type '" + typeName + "' is not registered; the default one is used.");
    }
    if (!helper)
        helper = object->AddComponent<DefaultUIGroupHelper>();
    return AddUIGroup(uiGroupName, depth, helper);
}

// Also the way in for a helper made by the caller. The name is tested again here, as this overload
// can be called on its own.
bool UIComponent::AddUIGroup(const std::string& uiGroupName, int depth, const Ref<UIGroupHelperBase>& uiGroupHelper) {
    if (!m_UIGroups.IsFree(uiGroupName))
        return false;
    if (!uiGroupHelper) {
        Log::Error("UI group helper of '" + uiGroupName + "' is invalid.");
        return false;
    }
    m_UIGroups.Add(uiGroupName, std::make_shared<UIGroup>(uiGroupName, depth, uiGroupHelper));
    return true;
}

bool UIComponent::HasUIForm(int serialId) const {
    return static_cast<bool>(GetUIForm(serialId));
}

bool UIComponent::HasUIForm(const std::string& uiFormAssetName) const {
    return static_cast<bool>(GetUIForm(uiFormAssetName));
}

// Serial ids are counted up by OpenUIForm and not handed out twice, so the first hit among the
// groups is the only one. A form that is still loading is in no group and is not found.
Ref<UIForm> UIComponent::GetUIForm(int serialId) const {
    for (const auto& [name, group] : m_UIGroups)
        if (Ref<UIForm> form = group->GetUIForm(serialId))
            return form;
    return {};
}

// One asset may be open several times, also in different groups; this returns just the first hit
// in the order of the groups, and GetUIForms returns them all.
Ref<UIForm> UIComponent::GetUIForm(const std::string& uiFormAssetName) const {
    for (const auto& [name, group] : m_UIGroups)
        if (Ref<UIForm> form = group->GetUIForm(uiFormAssetName))
            return form;
    return {};
}

std::vector<Ref<UIForm>> UIComponent::GetUIForms(const std::string& uiFormAssetName) const {
    std::vector<Ref<UIForm>> forms;
    for (const auto& [name, group] : m_UIGroups)
        for (Ref<UIForm>& form : group->GetUIForms(uiFormAssetName))
            forms.push_back(std::move(form));
    return forms;
}

// Builds a new list, which lets the closing loops remove forms from the groups while they go
// through it.
std::vector<Ref<UIForm>> UIComponent::GetAllLoadedUIForms() const {
    std::vector<Ref<UIForm>> forms;
    for (const auto& [name, group] : m_UIGroups)
        for (Ref<UIForm>& form : group->GetAllUIForms())
            forms.push_back(std::move(form));
    return forms;
}

std::vector<int> UIComponent::GetAllLoadingUIFormSerialIds() const {
    return m_UIFormsBeingLoaded.Keys();
}

// An opening that was cancelled by CloseUIForm no longer counts as loading, even though its asset
// may still be on the way.
bool UIComponent::IsLoadingUIForm(int serialId) const {
    return m_UIFormsBeingLoaded.ContainsKey(serialId);
}

bool UIComponent::IsLoadingUIForm(const std::string& uiFormAssetName) const {
    for (const auto& [serialId, assetName] : m_UIFormsBeingLoaded)
        if (assetName == uiFormAssetName)
            return true;
    return false;
}

// A form is valid while its group is the one registered under that name and still finds this same
// form under its serial id. After InternalCloseUIForm has removed it from the group the test
// fails, even if the object lives on as a hidden instance.
bool UIComponent::IsValidUIForm(const Ref<UIForm>& uiForm) const {
    if (!uiForm)
        return false;
    std::shared_ptr<UIGroup> group = uiForm->UIGroup();
    return group && GetUIGroup(group->Name()) == group && group->GetUIForm(uiForm->SerialId()) == uiForm;
}

// Returns a serial id in every case, also when the opening fails; the outcome is told by the
// success or failure event, which can be fired before this function returns.
int UIComponent::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority,
                            bool pauseCoveredUIForm, std::any userData) {
    const int serialId = ++m_Serial;
    if (uiFormAssetName.empty()) {
        FireFailure(serialId, uiFormAssetName, uiGroupName, pauseCoveredUIForm, "UI form asset name is invalid.",
                    userData);
        return serialId;
    }
    std::shared_ptr<UIGroup> group = GetUIGroup(uiGroupName);
    if (!group) {
        FireFailure(serialId, uiFormAssetName, uiGroupName, pauseCoveredUIForm,
                    "UI group '" + uiGroupName + "' is not exist.", userData);
        return serialId;
    }
    // A free instance needs no load, so the form opens within this call, with a duration of 0 and
    // not marked as new. The priority plays no part here.
    if (std::shared_ptr<Instance> instance = SpawnFreeInstance(uiFormAssetName)) {
        InternalOpenUIForm(serialId, uiFormAssetName, group, instance, pauseCoveredUIForm, false, 0.0f, userData);
        return serialId;
    }
    std::shared_ptr<ResourceComponent> resource = Resource();
    if (!resource) {
        FireFailure(serialId, uiFormAssetName, uiGroupName, pauseCoveredUIForm, "You must set resource manager first.",
                    userData);
        return serialId;
    }
    // Entered before the load is started: should a callback run inside LoadAsset, it finds the
    // entry and removes it, whereas adding it afterwards would leave the form listed as loading
    // forever.
    m_UIFormsBeingLoaded.Add(serialId, uiFormAssetName);
    // Carries what the callbacks need later. It shares ownership of the group, so the group object
    // still exists when the load ends.
    OpenUIFormInfo info{serialId, group, pauseCoveredUIForm, std::move(userData)};
    // The callbacks capture this object by plain pointer, so they are tied to m_Alive, which
    // Shutdown and the destructor set to false.
    const LoadAssetCallbacks callbacks = LoadAssetCallbacks::WhileAlive(
        m_Alive, resource,
        [this, info](const std::string& assetName, const Asset& asset, float duration) {
            OnLoadSuccess(assetName, asset, duration, info);
        },
        [this, info](const std::string& assetName, LoadResourceStatus status, const std::string& errorMessage) {
            OnLoadFailure(assetName, status, errorMessage, info);
        });
    resource->LoadAsset(uiFormAssetName, AssetKind::Template, callbacks, {}, priority);
    return serialId;
}

void UIComponent::CloseUIForm(int serialId, std::any userData) {
    // A load is not stopped but marked: the id moves from the loading table to the release set,
    // and OnLoadSuccess later unloads the asset without opening a form. Neither a success nor a
    // failure event follows.
    if (IsLoadingUIForm(serialId)) {
        m_UIFormsToReleaseOnLoad.insert(serialId);
        m_UIFormsBeingLoaded.Remove(serialId);
        return;
    }
    Ref<UIForm> form = GetUIForm(serialId);
    if (!form) {
        Log::Error("Can not find UI form '" + std::to_string(serialId) + "'.");
        return;
    }
    CloseUIForm(form, std::move(userData));
}

void UIComponent::CloseUIForm(const Ref<UIForm>& uiForm, std::any userData) {
    if (!uiForm) {
        Log::Error("UI form is invalid.");
        return;
    }
    // Refuses a form that was closed before but whose handle is still held, for instance while it
    // waits as a free instance.
    if (!IsValidUIForm(uiForm)) {
        Log::Error("UI form '[" + std::to_string(uiForm->SerialId()) + "]" + uiForm->UIFormAssetName() +
                   "' is not open.");
        return;
    }
    InternalCloseUIForm(uiForm, false, userData);
}

void UIComponent::CloseAllLoadedUIForms(std::any userData) {
    for (const Ref<UIForm>& form : GetAllLoadedUIForms()) {
        // Closing one form can close others through its OnClose, so each is checked again right
        // before its turn.
        if (IsValidUIForm(form))
            InternalCloseUIForm(form, false, userData);
    }
}

// Does for all pending ids what CloseUIForm does for one.
void UIComponent::CloseAllLoadingUIForms() {
    for (const auto& [serialId, assetName] : m_UIFormsBeingLoaded)
        m_UIFormsToReleaseOnLoad.insert(serialId);
    m_UIFormsBeingLoaded.Clear();
}

void UIComponent::RefocusUIForm(const Ref<UIForm>& uiForm, std::any userData) {
    if (!IsValidUIForm(uiForm)) {
        Log::Error("UI form is invalid.");
        return;
    }
    // The group reorders its forms first and is refreshed after that, so OnRefocus runs when the
    // new order is already in effect.
    std::shared_ptr<UIGroup> group = uiForm->UIGroup();
    group->RefocusUIForm(uiForm);
    group->Refresh();
    uiForm->OnRefocus(userData);
}

int UIComponent::FreeUIFormInstanceCount() const {
    int count = 0;
    // Instances whose object is gone but which DropDeadInstances has not yet removed are not
    // counted.
    for (const auto& instance : m_Instances)
        if (!instance->InUse && instance->Object)
            ++count;
    return count;
}

// Looked up on first use and kept. A null result is not remembered as final: the next call asks
// the framework again, so the component may be added later.
std::shared_ptr<ResourceComponent> UIComponent::Resource() {
    if (!m_ResourceComponent)
        m_ResourceComponent = Framework::Get<ResourceComponent>();
    return m_ResourceComponent;
}

std::shared_ptr<EventComponent> UIComponent::Event() {
    if (!m_EventComponent)
        m_EventComponent = Framework::Get<EventComponent>();
    return m_EventComponent;
}

// Returned by value, so the helper survives a running call even if that call replaces it through
// SetUIFormHelper.
std::shared_ptr<UIFormHelperBase> UIComponent::Helper() {
    return m_UIFormHelper;
}

void UIComponent::OnLoadSuccess(const std::string& uiFormAssetName, const Asset& asset, float duration,
                                const OpenUIFormInfo& info) {
    // erase returns 1 when the form was closed while loading. The mark is used up and the asset
    // given back; the loading table needs no change, since the entry was removed when the mark was
    // set.
    if (m_UIFormsToReleaseOnLoad.erase(info.SerialId) != 0) {
        if (auto resource = Resource())
            resource->UnloadAsset(asset);
        return;
    }
    m_UIFormsBeingLoaded.Remove(info.SerialId);
    Ref<Transform> parent;
    // Forms hang below the helper of their group. If that has been destroyed in the meantime, the
    // instance root takes its place.
    if (Ref<UIGroupHelperBase> helper = info.Group->Helper())
        parent = helper->transform();
    else
        parent = InstanceRoot();
    Ref<GameObject> object = Helper()->InstantiateUIForm(asset, parent);
    if (!object) {
        // No instance was recorded that could release the asset later, so it has to be unloaded
        // here.
        if (auto resource = Resource())
            resource->UnloadAsset(asset);
        FireFailure(info.SerialId, uiFormAssetName, info.Group->Name(), info.PauseCoveredUIForm,
                    "Can not instantiate UI form '" + uiFormAssetName + "'.", info.UserData);
        return;
    }
    auto instance = std::make_shared<Instance>();
    instance->AssetName = uiFormAssetName;
    instance->UIFormAsset = asset;
    instance->Object = object;
    instance->InUse = true;
    // Recorded before the form is opened, because OnOpen may close the form at once, and
    // InternalCloseUIForm must then find the instance to free it.
    m_Instances.push_back(instance);
    InternalOpenUIForm(info.SerialId, uiFormAssetName, info.Group, instance, info.PauseCoveredUIForm, true, duration,
                       info.UserData);
}

void UIComponent::OnLoadFailure(const std::string& uiFormAssetName, LoadResourceStatus status,
                                const std::string& errorMessage, const OpenUIFormInfo& info) {
    // The form was closed while loading, so nobody waits for the result and the failure is not
    // reported.
    if (m_UIFormsToReleaseOnLoad.erase(info.SerialId) != 0)
        return;
    m_UIFormsBeingLoaded.Remove(info.SerialId);
    FireFailure(info.SerialId, uiFormAssetName, info.Group->Name(), info.PauseCoveredUIForm,
                "Load UI form failure, asset name '" + uiFormAssetName + "', status '" + ToString(status) +
                    "', error message '" + errorMessage + "'.",
                info.UserData);
}

// Common end of both ways to open. The caller has already marked the instance as in use; here it
// becomes a form, joins the group, is opened and is announced.
void UIComponent::InternalOpenUIForm(int serialId, const std::string& uiFormAssetName,
                                     const std::shared_ptr<UIGroup>& uiGroup, const std::shared_ptr<Instance>& instance,
                                     bool pauseCoveredUIForm, bool isNewInstance, float duration,
                                     const std::any& userData) {
    Ref<UIForm> form;
    // Only creation and OnInit are guarded. Up to this point the form is in no group, so a failure
    // can be undone by releasing the instance; an exception from OnOpen goes on to the caller.
    try {
        form = Helper()->CreateUIForm(instance->Object, *uiGroup, userData);
        if (!form)
            throw InvalidOperationException("Can not create UI form in UI form helper.");
        form->OnInit(serialId, uiFormAssetName, uiGroup, pauseCoveredUIForm, isNewInstance, userData);
    } catch (const std::exception& e) {
        // An instance that can not be a form is of no use for later openings either.
        ReleaseInstance(instance);
        FireFailure(serialId, uiFormAssetName, uiGroup->Name(), pauseCoveredUIForm, e.what(), userData);
        return;
    }
    // The form joins the group before OnOpen, so that code running there can already find or close
    // it by its serial id. The refresh comes after, when OnOpen is done.
    uiGroup->AddUIForm(form);
    form->OnOpen(userData);
    uiGroup->Refresh();
    if (auto events = Event())
        events->Fire(std::any(), OpenUIFormSuccessEventArgs::Create(form, duration, userData));
}

// Removal comes before OnClose, so within OnClose the form is no longer valid and a second attempt
// to close it is turned away by CloseUIForm.
void UIComponent::InternalCloseUIForm(const Ref<UIForm>& uiForm, bool isShutdown, const std::any& userData) {
    std::shared_ptr<UIGroup> group = uiForm->UIGroup();
    if (!group)
        return;
    group->RemoveUIForm(uiForm);
    uiForm->OnClose(isShutdown, userData);
    group->Refresh();
    // OnClose or the refresh may have destroyed the object. Its instance then stays in the list
    // until DropDeadInstances finds it.
    if (!uiForm)
        return;
    // Recycled before the instance is marked free, so that an opening started from OnRecycle can
    // not pick up this same instance.
    uiForm->OnRecycle();
    if (std::shared_ptr<Instance> instance = FindInstance(uiForm->Handle())) {
        instance->InUse = false;
        // A logic that did not hide its form still leaves a hidden instance behind.
        if (instance->Object && instance->Object->activeSelf())
            instance->Object->SetActive(false);
    }
}

// The warning is logged in any case; the event is fired only if there is an event component.
void UIComponent::FireFailure(int serialId, const std::string& uiFormAssetName, const std::string& uiGroupName,
                              bool pauseCoveredUIForm, const std::string& errorMessage, const std::any& userData) {
    Log::Warning("Open UI form failure, asset name '" + uiFormAssetName + "', UI group name '" + uiGroupName +
                 "', pause covered UI form '" + (pauseCoveredUIForm ? "True" : "False") + "', error message '" +
                 errorMessage + "'.");
    if (auto events = Event())
        events->Fire(std::any(), OpenUIFormFailureEventArgs::Create(serialId, uiFormAssetName, uiGroupName,
                                                                    pauseCoveredUIForm, errorMessage, userData));
}

// Marks the instance as in use before returning it, so that two openings of one asset never share
// an object. Null means that the asset must be loaded.
std::shared_ptr<UIComponent::Instance> UIComponent::SpawnFreeInstance(const std::string& uiFormAssetName) {
    DropDeadInstances();
    for (const auto& instance : m_Instances) {
        if (!instance->InUse && instance->AssetName == uiFormAssetName && instance->Object) {
            instance->InUse = true;
            return instance;
        }
    }
    return nullptr;
}

std::shared_ptr<UIComponent::Instance> UIComponent::FindInstance(const Ref<GameObject>& object) const {
    // An empty handle is turned away first, as it could otherwise match an instance that has no
    // identity either.
    const Object* identity = object.Identity();
    if (!identity)
        return nullptr;
    for (const auto& instance : m_Instances)
        if (instance->Object.Identity() == identity)
            return instance;
    return nullptr;
}

// The argument must not refer to an element of m_Instances itself, because the erase would change
// or destroy it while it is still needed below; callers pass a pointer of their own. The helper
// releases the object before its asset is unloaded. Each instance came from one load, so it
// unloads once, even if others use the same asset.
void UIComponent::ReleaseInstance(const std::shared_ptr<Instance>& instance) {
    std::erase(m_Instances, instance);
    Helper()->ReleaseUIForm(instance->UIFormAsset, instance->Object);
    if (auto resource = Resource())
        resource->UnloadAsset(instance->UIFormAsset);
}

// Collects first and releases afterwards, since releasing changes the list being searched. This
// also gives back the assets of objects destroyed from outside, for example with their scene.
void UIComponent::DropDeadInstances() {
    std::vector<std::shared_ptr<Instance>> dead;
    for (const auto& instance : m_Instances)
        if (!instance->Object)
            dead.push_back(instance);
    for (const auto& instance : dead)
        ReleaseInstance(instance);
}

} // namespace engine::appfw
