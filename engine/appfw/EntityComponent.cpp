/*
 * Shows, attaches, hides and pools entities, keeping one EntityInfo per shown id and one Instance
 * per instantiated object. A showing runs from ShowEntity either straight to InternalShowEntity
 * with a pooled instance, or through a load whose answer arrives in OnLoadSuccess or
 * OnLoadFailure. A hide runs through InternalHideEntity into m_RecycleQueue, and the next Update
 * frees the instance for reuse. An id sits in m_EntitiesBeingLoaded while its asset loads and in
 * m_EntityInfos once its init has succeeded. Hooks may call back into the component, so many loops
 * here walk copies and look an id up again before using it.
 */
#include "engine/appfw/EntityComponent.h"

#include "engine/appfw/EntityEventArgs.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/appfw/Template.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

namespace engine::appfw {

namespace {

constexpr const char* kInstanceRootName = "Entity Instances";
constexpr const char* kSettingsKey = "EntityComponent";

std::string IdText(int id) {
    return std::to_string(id);
}

} // namespace

const char* ToString(EntityStatus status) {
    switch (status) {
    case EntityStatus::Unknown:
        return "Unknown";
    case EntityStatus::WillInit:
        return "WillInit";
    case EntityStatus::Inited:
        return "Inited";
    case EntityStatus::WillShow:
        return "WillShow";
    case EntityStatus::Showed:
        return "Showed";
    case EntityStatus::WillHide:
        return "WillHide";
    case EntityStatus::Hidden:
        return "Hidden";
    case EntityStatus::WillRecycle:
        return "WillRecycle";
    case EntityStatus::Recycled:
        return "Recycled";
    }
    // Reached only by a value that is none of the enumerators, such as an integer cast to the
    // enum.
    return "Unknown";
}

// Turns each configured group into an EntityGroupSetting. Keys that are absent keep the struct's
// defaults of 16 instances and 60 seconds, while a key that is present but bad rejects the whole
// group by returning false, so a group is never made from half of its setting.
EntityComponentSettings EntityComponentSettings::Read(const std::string& text, const std::string& sourceName) {
    EntityComponentSettings settings;
    auto error = [&](const std::string& what) { Log::Error("Entity settings in '" + sourceName + "': " + what); };
    SceneConfigLoader::ReadNamedGroups(
        text, kSettingsKey, "EntityGroups", error,
        [&](const engine::json::Json& group, const std::string& name, const std::string& where) {
            EntityGroupSetting setting;
            setting.Name = name;
            if (auto capacity = group.find("InstanceCapacity"); capacity != group.end()) {
                // An empty optional stands for a value that is no 32-bit integer, so it has to be
                // tested before the value is read. A capacity of 0 is accepted and means that no
                // free instance is kept.
                const std::optional<int> value = engine::json::IntInRange(*capacity);
                if (!value || *value < 0) {
                    error(where + " ('" + name +
                          "') has an 'InstanceCapacity' that is not a 32-bit integer of 0 or more; it is left out.");
                    return false;
                }
                setting.InstanceCapacity = *value;
            }
            if (auto expire = group.find("InstanceExpireTime"); expire != group.end()) {
                // A value that is not a number becomes -1 and so fails the same range test as a
                // negative one. The upper bound is there for the narrowing to float below: a
                // double beyond the float range, say 1e300, has no defined result in that cast.
                const double seconds = expire->is_number() ? expire->get<double>() : -1.0;
                if (!std::isfinite(seconds) || seconds < 0.0 || seconds > std::numeric_limits<float>::max()) {
                    error(where + " ('" + name +
                          "') has an 'InstanceExpireTime' that is not a number of seconds of 0 or more; it is left "
                          "out.");
                    return false;
                }
                setting.InstanceExpireTime = static_cast<float>(seconds);
            }
            settings.EntityGroups.push_back(std::move(setting));
            return true;
        });
    return settings;
}

EntityComponentSettings EntityComponentSettings::LoadFirstScene() {
    const auto file = SceneConfigLoader::ReadFirstSceneText("Entity settings");
    return file ? Read(file->Text, file->SourceName) : EntityComponentSettings{};
}

EntityComponent::EntityComponent() = default;

// Covers a component that is destroyed without Shutdown. The load callbacks capture this, and the
// flag they share with the component is what tells them that it can no longer be used.
EntityComponent::~EntityComponent() {
    *m_Alive = false;
}

// Settings given through SetSettings count only when they are set before this runs. A group that
// code has already added under a configured name keeps its own capacity and expire time, because
// the configured one is skipped.
void EntityComponent::Start() {
    if (!m_SettingsGiven)
        m_Settings = EntityComponentSettings::LoadFirstScene();
    for (const EntityGroupSetting& group : m_Settings.EntityGroups) {
        if (!HasEntityGroup(group.Name))
            AddEntityGroup(group.Name, group.InstanceCapacity, group.InstanceExpireTime);
    }
}

void EntityComponent::SetSettings(EntityComponentSettings settings) {
    m_Settings = std::move(settings);
    m_SettingsGiven = true;
}

// The order matters: recycling comes first so that freed instances are seen by the trimming, and
// dead entities are dropped before any group is updated.
void EntityComponent::Update(float elapse, float realElapse) {
    std::vector<std::shared_ptr<EntityInfo>> recycle;
    // Swapping empties the member queue before any hook runs. An entity hidden from within an
    // OnRecycle hook lands in the fresh queue and is recycled on the next Update, and the loop's
    // own vector is not changed under it.
    recycle.swap(m_RecycleQueue);
    for (const auto& info : recycle)
        Recycle(info);
    DropDeadEntities();
    // Read after the recycling, so that no UnusedSince set above lies later than this time.
    const float now = Time::RealtimeSinceStartup();
    for (const auto& group : GetAllEntityGroups())
        TrimPool(*group, now);
    for (const auto& group : GetAllEntityGroups())
        group->Update(elapse, realElapse);
}

void EntityComponent::Shutdown() {
    if (m_IsShutdown)
        return;
    // Set before any hook runs, so a Shutdown called from an OnHide hook returns at once.
    m_IsShutdown = true;
    for (const int entityId : m_EntityInfos.Keys()) {
        // Hiding a parent also hides its children, so a later key of this list may already be
        // gone. The lookup skips it.
        if (std::shared_ptr<EntityInfo> info = FindInfo(entityId))
            InternalHideEntity(info, true, {});
    }
    // Entities hidden since the last Update get no OnRecycle. Their instances are still in their
    // groups' lists and are released below along with all the others.
    m_RecycleQueue.clear();
    for (const auto& group : GetAllEntityGroups()) {
        // A copy, because ReleaseInstance erases from the group's own list while this loop runs.
        const std::vector<std::shared_ptr<Instance>> instances = group->m_Instances;
        for (const auto& instance : instances)
            ReleaseInstance(*group, instance);
        if (Ref<Transform> holder = group->Holder())
            Object::Destroy(holder->gameObject());
    }
    m_EntityGroups.Clear();
    m_EntityInfos.Clear();
    m_EntitiesBeingLoaded.Clear();
    m_EntitiesToReleaseOnLoad.clear();
    // Dropped only after the loops above, since ReleaseInstance needs the resource component to
    // give assets back and hiding needs the event component.
    m_ResourceComponent.reset();
    m_EventComponent.reset();
    *m_Alive = false;
}

// The cached transform is used while it lives. Otherwise a root object of the same name is adopted
// before a new one is made, so several calls or several components share one root.
Ref<Transform> EntityComponent::InstanceRoot() {
    if (m_InstanceRoot)
        return m_InstanceRoot;
    for (const Ref<GameObject>& top : Scene::GetRootGameObjects()) {
        if (top && top->name() == kInstanceRootName) {
            m_InstanceRoot = top->transform();
            return m_InstanceRoot;
        }
    }
    m_InstanceRoot = GameObject::Create(kInstanceRootName)->transform();
    return m_InstanceRoot;
}

bool EntityComponent::HasEntityGroup(const std::string& entityGroupName) const {
    return m_EntityGroups.ContainsKey(entityGroupName);
}

std::shared_ptr<EntityGroup> EntityComponent::GetEntityGroup(const std::string& entityGroupName) const {
    const std::shared_ptr<EntityGroup>* group = m_EntityGroups.Find(entityGroupName);
    return group ? *group : nullptr;
}

std::vector<std::shared_ptr<EntityGroup>> EntityComponent::GetAllEntityGroups() const {
    return m_EntityGroups.Values();
}

bool EntityComponent::AddEntityGroup(const std::string& entityGroupName, int instanceCapacity,
                                     float instanceExpireTime) {
    if (entityGroupName.empty() || HasEntityGroup(entityGroupName))
        return false;
    Ref<GameObject> holder = GameObject::Create("Entity Group - " + entityGroupName, InstanceRoot());
    m_EntityGroups.Add(entityGroupName, std::make_shared<EntityGroup>(entityGroupName, instanceCapacity,
                                                                      instanceExpireTime, holder->transform()));
    return true;
}

bool EntityComponent::HasEntity(int entityId) const {
    return m_EntityInfos.ContainsKey(entityId);
}

bool EntityComponent::HasEntity(const std::string& entityAssetName) const {
    return static_cast<bool>(GetEntity(entityAssetName));
}

Ref<Entity> EntityComponent::GetEntity(int entityId) const {
    std::shared_ptr<EntityInfo> info = FindInfo(entityId);
    return info ? info->Entity : Ref<Entity>();
}

// Walks all shown entities, so its cost grows with their number, unlike the lookup by id. Entries
// whose object has been destroyed but which Update has not yet dropped are passed over.
Ref<Entity> EntityComponent::GetEntity(const std::string& entityAssetName) const {
    for (const auto& [id, info] : m_EntityInfos)
        if (info->Entity && info->Entity->EntityAssetName() == entityAssetName)
            return info->Entity;
    return {};
}

std::vector<Ref<Entity>> EntityComponent::GetEntities(const std::string& entityAssetName) const {
    std::vector<Ref<Entity>> entities;
    for (const auto& [id, info] : m_EntityInfos)
        if (info->Entity && info->Entity->EntityAssetName() == entityAssetName)
            entities.push_back(info->Entity);
    return entities;
}

std::vector<Ref<Entity>> EntityComponent::GetAllLoadedEntities() const {
    std::vector<Ref<Entity>> entities;
    for (const auto& [id, info] : m_EntityInfos)
        if (info->Entity)
            entities.push_back(info->Entity);
    return entities;
}

std::vector<int> EntityComponent::GetAllLoadingEntityIds() const {
    return m_EntitiesBeingLoaded.Keys();
}

bool EntityComponent::IsLoadingEntity(int entityId) const {
    return m_EntitiesBeingLoaded.ContainsKey(entityId);
}

// The entity's id alone proves nothing, because a hidden entity keeps the id of its last showing.
// It is valid only if the id still leads back to this same component; if id 7 has since been shown
// on another instance, the old reference fails the comparison.
bool EntityComponent::IsValidEntity(const Ref<Entity>& entity) const {
    return entity && GetEntity(entity->Id()) == entity;
}

EntityStatus EntityComponent::GetEntityStatus(int entityId) const {
    std::shared_ptr<EntityInfo> info = FindInfo(entityId);
    return info ? info->Status : EntityStatus::Unknown;
}

// An id already in use is refused before the fail helper exists, so that path fires no failure
// event. The remaining checks report through the event and run before anything is stored, so a
// refused showing leaves no state to undo.
void EntityComponent::ShowEntity(int entityId, const std::string& entityLogicTypeName,
                                 const std::string& entityAssetName, const std::string& entityGroupName, int priority,
                                 std::any userData) {
    if (HasEntity(entityId)) {
        Log::Error("Entity id '" + IdText(entityId) + "' is already exist.");
        return;
    }
    if (IsLoadingEntity(entityId)) {
        Log::Error("Entity '" + IdText(entityId) + "' is already being loaded.");
        return;
    }
    auto fail = [&](const std::string& message) {
        FireFailure(entityId, entityLogicTypeName, entityAssetName, entityGroupName, message, userData);
    };
    if (entityAssetName.empty())
        return fail("Entity asset name is invalid.");
    std::shared_ptr<EntityGroup> group = GetEntityGroup(entityGroupName);
    if (!group)
        return fail("Entity group '" + entityGroupName + "' is not exist.");
    std::shared_ptr<const ComponentType> logicType = ComponentRegistry::Find(entityLogicTypeName);
    if (!logicType)
        return fail("Entity logic type '" + entityLogicTypeName + "' is not registered.");
    // Tried before the resource component is asked for, so a pooled instance can be shown without
    // one. The duration of 0 tells listeners that nothing was loaded.
    if (std::shared_ptr<Instance> instance = SpawnFreeInstance(*group, entityAssetName)) {
        InternalShowEntity(entityId, entityAssetName, *logicType, group, instance, 0.0f, userData);
        return;
    }
    std::shared_ptr<ResourceComponent> resource = Resource();
    if (!resource)
        return fail("You must set resource manager first.");
    // The serial tells apart two loads for the same id. Show id 7 (serial 1), hide it, show it
    // again (serial 2): the answer for serial 1 finds its serial in the release set and gives its
    // asset back, while serial 2 stays listed as loading and goes on to be shown.
    const int serialId = ++m_Serial;
    m_EntitiesBeingLoaded.Add(entityId, serialId);
    // The user data is moved away here, so the fail helper, which refers to the same variable,
    // must not be used below this point.
    ShowEntityInfo info{serialId, entityId, logicType, group, std::move(userData)};
    const LoadAssetCallbacks callbacks = LoadAssetCallbacks::WhileAlive(
        m_Alive, resource,
        [this, info](const std::string& assetName, const Asset& asset, float duration) {
            OnLoadSuccess(assetName, asset, duration, info);
        },
        [this, info](const std::string& assetName, LoadResourceStatus status, const std::string& errorMessage) {
            OnLoadFailure(assetName, status, errorMessage, info);
        });
    resource->LoadAsset(entityAssetName, AssetKind::Template, callbacks, {}, priority);
}

void EntityComponent::HideEntity(int entityId, std::any userData) {
    // A running load is not stopped. Its serial is put aside for the answer to find, and the id is
    // freed at once, so the caller may show it again without waiting.
    if (const int* serialId = m_EntitiesBeingLoaded.Find(entityId)) {
        m_EntitiesToReleaseOnLoad.insert(*serialId);
        m_EntitiesBeingLoaded.Remove(entityId);
        return;
    }
    std::shared_ptr<EntityInfo> info = FindInfo(entityId);
    if (!info) {
        Log::Error("Can not find entity '" + IdText(entityId) + "'.");
        return;
    }
    InternalHideEntity(info, false, userData);
}

void EntityComponent::HideEntity(const Ref<Entity>& entity, std::any userData) {
    if (!entity) {
        Log::Error("Entity is invalid.");
        return;
    }
    HideEntity(entity->Id(), std::move(userData));
}

void EntityComponent::HideAllLoadedEntities(std::any userData) {
    for (const int entityId : m_EntityInfos.Keys()) {
        // A parent hidden earlier in the pass has taken its children with it.
        if (std::shared_ptr<EntityInfo> info = FindInfo(entityId))
            InternalHideEntity(info, false, userData);
    }
}

void EntityComponent::HideAllLoadingEntities() {
    for (const auto& [entityId, serialId] : m_EntitiesBeingLoaded)
        m_EntitiesToReleaseOnLoad.insert(serialId);
    m_EntitiesBeingLoaded.Clear();
}

Ref<Entity> EntityComponent::GetParentEntity(int childEntityId) const {
    std::shared_ptr<EntityInfo> info = FindInfo(childEntityId);
    if (!info || !info->HasParent)
        return {};
    return GetEntity(info->ParentId);
}

std::vector<Ref<Entity>> EntityComponent::GetChildEntities(int parentEntityId) const {
    std::vector<Ref<Entity>> children;
    if (std::shared_ptr<EntityInfo> info = FindInfo(parentEntityId))
        for (const int childId : info->ChildIds)
            if (Ref<Entity> child = GetEntity(childId))
                children.push_back(child);
    return children;
}

// A missing parent is not reported here: the null transform is passed on and the other overload
// logs the error, so it is logged once.
void EntityComponent::AttachEntity(int childEntityId, int parentEntityId, const std::string& parentTransformPath,
                                   std::any userData) {
    Ref<Entity> parent = GetEntity(parentEntityId);
    Ref<Transform> parentTransform;
    if (parent) {
        parentTransform = parent->transform();
        if (!parentTransformPath.empty()) {
            if (Ref<Transform> found = parentTransform->Find(parentTransformPath))
                parentTransform = found;
            else
                Log::Warning("Can not find transform path '" + parentTransformPath + "' from parent entity '" +
                             IdText(parentEntityId) + "'; the parent entity's own object is used.");
        }
    }
    AttachEntity(childEntityId, parentEntityId, parentTransform, std::move(userData));
}

void EntityComponent::AttachEntity(int childEntityId, int parentEntityId, const Ref<Transform>& parentTransform,
                                   std::any userData) {
    std::shared_ptr<EntityInfo> child = FindInfo(childEntityId);
    if (!child) {
        Log::Error("Can not find child entity '" + IdText(childEntityId) + "'.");
        return;
    }
    std::shared_ptr<EntityInfo> parent = FindInfo(parentEntityId);
    if (!parent) {
        Log::Error("Can not find parent entity '" + IdText(parentEntityId) + "'.");
        return;
    }
    if (childEntityId == parentEntityId) {
        Log::Error("Can not attach entity when child entity id equals to parent entity id '" + IdText(parentEntityId) +
                   "'.");
        return;
    }
    // Compares by the order of the enum's values, so everything from WillHide on is refused.
    // WillShow comes before it, which lets an entity be attached from within its own OnShow.
    if (child->Status >= EntityStatus::WillHide) {
        Log::Error("Can not attach entity when child entity status is '" + std::string(ToString(child->Status)) + "'.");
        return;
    }
    if (parent->Status >= EntityStatus::WillHide) {
        Log::Error("Can not attach entity when parent entity status is '" + std::string(ToString(parent->Status)) +
                   "'.");
        return;
    }
    // A parent below the child would make the two each other's ancestor.
    for (std::shared_ptr<EntityInfo> up = parent; up && up->HasParent; up = FindInfo(up->ParentId)) {
        if (up->ParentId == childEntityId) {
            Log::Error("Can not attach entity '" + IdText(childEntityId) + "' under its own descendant '" +
                       IdText(parentEntityId) + "'.");
            return;
        }
    }
    // Takes the child out of its old parent's list first, so an id stands in one child list at a
    // time. It does nothing for a child without a parent.
    DetachEntity(childEntityId, userData);
    // Both sides of the link are written before the hooks run, so GetParentEntity and
    // GetChildEntities already give the new state inside OnAttached and OnAttachTo. The parent's
    // hook runs before the child's.
    child->ParentId = parentEntityId;
    child->HasParent = true;
    parent->ChildIds.push_back(childEntityId);
    const Ref<Transform> under = parentTransform ? parentTransform : parent->Entity->transform();
    parent->Entity->OnAttached(child->Entity, under, userData);
    child->Entity->OnAttachTo(parent->Entity, under, userData);
}

void EntityComponent::DetachEntity(int childEntityId, std::any userData) {
    std::shared_ptr<EntityInfo> child = FindInfo(childEntityId);
    if (!child) {
        Log::Error("Can not find child entity '" + IdText(childEntityId) + "'.");
        return;
    }
    if (!child->HasParent)
        return;
    const int parentId = child->ParentId;
    // The link is cleared on both sides before the hooks, which therefore see the child as free.
    // When the parent's record is already gone, the child is still unlinked, but neither hook is
    // called.
    child->HasParent = false;
    child->ParentId = 0;
    std::shared_ptr<EntityInfo> parent = FindInfo(parentId);
    if (!parent)
        return;
    std::erase(parent->ChildIds, childEntityId);
    parent->Entity->OnDetached(child->Entity, userData);
    child->Entity->OnDetachFrom(parent->Entity, userData);
}

void EntityComponent::DetachChildEntities(int parentEntityId, std::any userData) {
    std::shared_ptr<EntityInfo> parent = FindInfo(parentEntityId);
    if (!parent) {
        Log::Error("Can not find parent entity '" + IdText(parentEntityId) + "'.");
        return;
    }
    // A copy, because each DetachEntity erases its id from the parent's list. A hook may also hide
    // one of the remaining children, which the lookup skips without logging an error.
    const std::vector<int> children = parent->ChildIds;
    for (const int childId : children)
        if (FindInfo(childId))
            DetachEntity(childId, userData);
}

int EntityComponent::FreeEntityInstanceCount() const {
    int count = 0;
    for (const auto& [name, group] : m_EntityGroups)
        count += group->FreeInstanceCount();
    return count;
}

// Looked up on first use and then kept. A null result is not remembered, so a component that is
// registered later is still found by the next call.
std::shared_ptr<ResourceComponent> EntityComponent::Resource() {
    if (!m_ResourceComponent)
        m_ResourceComponent = Framework::Get<ResourceComponent>();
    return m_ResourceComponent;
}

std::shared_ptr<EventComponent> EntityComponent::Event() {
    if (!m_EventComponent)
        m_EventComponent = Framework::Get<EventComponent>();
    return m_EventComponent;
}

std::shared_ptr<EntityComponent::EntityInfo> EntityComponent::FindInfo(int entityId) const {
    const std::shared_ptr<EntityInfo>* info = m_EntityInfos.Find(entityId);
    return info ? *info : nullptr;
}

void EntityComponent::OnLoadSuccess(const std::string& entityAssetName, const Asset& asset, float duration,
                                    const ShowEntityInfo& info) {
    // Erasing doubles as the test: a serial found here belongs to a showing that was hidden while
    // loading. It must return before the Remove below, which goes by id and would otherwise drop a
    // newer load of the same id.
    if (m_EntitiesToReleaseOnLoad.erase(info.SerialId) != 0) {
        if (auto resource = Resource())
            resource->UnloadAsset(asset);
        return;
    }
    m_EntitiesBeingLoaded.Remove(info.EntityId);
    std::shared_ptr<Template> entityTemplate = asset.As<Template>();
    Ref<GameObject> object = entityTemplate ? entityTemplate->Instantiate(info.Group->Holder(), false) : nullptr;
    if (!object) {
        if (auto resource = Resource())
            resource->UnloadAsset(asset);
        FireFailure(info.EntityId, info.LogicType->Name(), entityAssetName, info.Group->Name(),
                    "Can not instantiate entity '" + entityAssetName + "'.", info.UserData);
        return;
    }
    // From here on the instance owns the loaded asset, which is given back once, in
    // ReleaseInstance. It joins the group's list before the showing starts because a failed
    // showing releases it through that list.
    auto instance = std::make_shared<Instance>();
    instance->AssetName = entityAssetName;
    instance->EntityAsset = asset;
    instance->Object = object;
    instance->InUse = true;
    info.Group->m_Instances.push_back(instance);
    InternalShowEntity(info.EntityId, entityAssetName, *info.LogicType, info.Group, instance, duration, info.UserData);
}

void EntityComponent::OnLoadFailure(const std::string& entityAssetName, LoadResourceStatus status,
                                    const std::string& errorMessage, const ShowEntityInfo& info) {
    // A dropped showing has nothing to give back here, since no asset arrived, and its caller no
    // longer expects an event.
    if (m_EntitiesToReleaseOnLoad.erase(info.SerialId) != 0)
        return;
    m_EntitiesBeingLoaded.Remove(info.EntityId);
    FireFailure(info.EntityId, info.LogicType->Name(), entityAssetName, info.Group->Name(),
                "Load entity failure, asset name '" + entityAssetName + "', status '" + ToString(status) +
                    "', error message '" + errorMessage + "'.",
                info.UserData);
}

void EntityComponent::InternalShowEntity(int entityId, const std::string& entityAssetName,
                                         const ComponentType& logicType, const std::shared_ptr<EntityGroup>& group,
                                         const std::shared_ptr<Instance>& instance, float duration,
                                         const std::any& userData) {
    auto info = std::make_shared<EntityInfo>();
    info->Id = entityId;
    info->Status = EntityStatus::WillInit;
    // Only the setup is guarded. The entity is entered in m_EntityInfos after OnInit has
    // succeeded, so a failure leaves no record to remove, and during OnInit the id can not yet be
    // found through GetEntity.
    try {
        Ref<Transform> transform = instance->Object->transform();
        if (transform->parent() != group->Holder())
            transform->SetParent(group->Holder(), false);
        info->Entity = instance->Object->GetOrAddComponent<Entity>();
        info->Entity->OnInit(entityId, entityAssetName, group, logicType, userData);
    } catch (const std::exception& e) {
        // An instance that can not take the logic is of no use for later showings either.
        ReleaseInstance(*group, instance);
        FireFailure(entityId, logicType.Name(), entityAssetName, group->Name(), e.what(), userData);
        return;
    }
    info->Status = EntityStatus::Inited;
    m_EntityInfos.Add(entityId, info);
    group->AddEntity(info->Entity);
    info->Status = EntityStatus::WillShow;
    info->Entity->OnShow(userData);
    // The show hook may have hidden the entity again.
    if (info->Status == EntityStatus::WillShow)
        info->Status = EntityStatus::Showed;
    if (auto events = Event())
        events->Fire(std::any(), ShowEntitySuccessEventArgs::Create(info->Entity, duration, userData));
}

void EntityComponent::InternalHideEntity(const std::shared_ptr<EntityInfo>& info, bool isShutdown,
                                         const std::any& userData) {
    const Ref<Entity> entity = info->Entity;
    const int entityId = info->Id;
    // A copy, because each child detaches itself while it is hidden and so erases its id from this
    // entity's list.
    const std::vector<int> children = info->ChildIds;
    for (const int childId : children)
        if (std::shared_ptr<EntityInfo> child = FindInfo(childId))
            InternalHideEntity(child, isShutdown, userData);
    // Stops a second hide, whether it comes from this entity's own OnHide or from a child's hook
    // that hid the parent during the loop above.
    if (info->Status >= EntityStatus::WillHide)
        return;
    // Done while the entity is still in m_EntityInfos, because DetachEntity finds it by id.
    if (info->HasParent)
        DetachEntity(entityId, userData);
    info->Status = EntityStatus::WillHide;
    std::shared_ptr<EntityGroup> group = entity ? entity->EntityGroup() : nullptr;
    if (entity) {
        entity->OnHide(isShutdown, userData);
        // A logic that did not hide its object still leaves a hidden instance behind.
        if (Ref<GameObject> object = entity->Handle(); object && object->activeSelf())
            object->SetActive(false);
    }
    info->Status = EntityStatus::Hidden;
    if (group)
        group->RemoveEntity(entity);
    // The id is free for a new showing from here on, but the instance is not: it stays in use
    // until Recycle, so a showing of the same asset before then needs another instance.
    m_EntityInfos.Remove(entityId);
    if (!isShutdown)
        m_RecycleQueue.push_back(info);
    if (auto events = Event())
        events->Fire(std::any(), HideEntityCompleteEventArgs::Create(entityId, entity ? entity->EntityAssetName() : "",
                                                                     group ? group->Name() : "", userData));
}

void EntityComponent::Recycle(const std::shared_ptr<EntityInfo>& info) {
    info->Status = EntityStatus::WillRecycle;
    Ref<Entity> entity = info->Entity;
    if (!entity)
        return;
    std::shared_ptr<EntityGroup> group = entity->EntityGroup();
    entity->OnRecycle();
    info->Status = EntityStatus::Recycled;
    if (!group)
        return;
    // Instances are matched by the object they hold, as the entity has no link to its pool entry.
    // The time noted here starts the instance's expiry.
    const Object* identity = entity->Handle().Identity();
    for (const auto& instance : group->m_Instances) {
        if (instance->Object.Identity() == identity) {
            instance->InUse = false;
            instance->UnusedSince = Time::RealtimeSinceStartup();
        }
    }
    // Applies the capacity at once. With an expire time of 0 the instance just freed is released
    // here and never reused.
    TrimPool(*group, Time::RealtimeSinceStartup());
}

// Removes records whose entity no longer exists, without hooks or an event, since there is no
// entity left to call. The parent forgets the id, and children that survive stay shown without a
// parent.
void EntityComponent::DropDeadEntities() {
    for (const auto& info : m_EntityInfos.Values()) {
        if (info->Entity)
            continue;
        m_EntityInfos.Remove(info->Id);
        if (info->HasParent)
            if (std::shared_ptr<EntityInfo> parent = FindInfo(info->ParentId))
                std::erase(parent->ChildIds, info->Id);
        for (const int childId : info->ChildIds) {
            if (std::shared_ptr<EntityInfo> child = FindInfo(childId)) {
                child->HasParent = false;
                child->ParentId = 0;
            }
        }
    }
    for (const auto& group : GetAllEntityGroups())
        group->Prune();
}

// The common end of a failed showing. The warning is logged even when there is no event component
// to carry the event.
void EntityComponent::FireFailure(int entityId, const std::string& entityLogicTypeName,
                                  const std::string& entityAssetName, const std::string& entityGroupName,
                                  const std::string& errorMessage, const std::any& userData) {
    Log::Warning("Show entity failure, entity id '" + IdText(entityId) + "', asset name '" + entityAssetName +
                 "', entity group name '" + entityGroupName + "', error message '" + errorMessage + "'.");
    if (auto events = Event())
        events->Fire(std::any(), ShowEntityFailureEventArgs::Create(entityId, entityLogicTypeName, entityAssetName,
                                                                    entityGroupName, errorMessage, userData));
}

std::shared_ptr<EntityComponent::Instance> EntityComponent::SpawnFreeInstance(EntityGroup& group,
                                                                              const std::string& entityAssetName) {
    // Trimming first keeps an expired instance from being reused between two Updates. With an
    // expire time of 60, an instance unused since second 100 is gone for a request at second 160.
    TrimPool(group, Time::RealtimeSinceStartup());
    for (const auto& instance : group.m_Instances) {
        if (!instance->InUse && instance->AssetName == entityAssetName && instance->Object) {
            instance->InUse = true;
            return instance;
        }
    }
    return nullptr;
}

// Destroys the object if it still exists and gives the asset back in either case, so an instance
// whose object was destroyed elsewhere does not keep its asset loaded. The instance passed in must
// not be a reference to an element of the group's own list, because the erase shifts those
// elements; the callers pass their own copies.
void EntityComponent::ReleaseInstance(EntityGroup& group, const std::shared_ptr<Instance>& instance) {
    std::erase(group.m_Instances, instance);
    if (instance->Object)
        Object::Destroy(instance->Object);
    if (auto resource = Resource())
        resource->UnloadAsset(instance->EntityAsset);
}

void EntityComponent::TrimPool(EntityGroup& group, float now) {
    // Instances to release are collected first, since releasing them inside the loop would change
    // the list being walked. Those in use are kept unless their object is gone, and they do not
    // count towards the capacity.
    std::vector<std::shared_ptr<Instance>> release;
    std::vector<std::shared_ptr<Instance>> free;
    for (const auto& instance : group.m_Instances) {
        if (!instance->Object)
            release.push_back(instance);
        else if (!instance->InUse && now - instance->UnusedSince >= group.InstanceExpireTime())
            release.push_back(instance);
        else if (!instance->InUse)
            free.push_back(instance);
    }
    // Sorts by the time since which they are unused, so the surplus is taken from those idle
    // longest. Ties keep the order of the group's list.
    std::stable_sort(free.begin(), free.end(),
                     [](const auto& a, const auto& b) { return a->UnusedSince < b->UnusedSince; });
    const std::size_t capacity = static_cast<std::size_t>(group.InstanceCapacity());
    // With a capacity of 16 and 18 free instances, i runs over 0 and 1 and the two oldest go. The
    // size test comes first because the unsigned subtraction would wrap to a huge number when
    // fewer than capacity are free.
    for (std::size_t i = 0; free.size() > capacity && i < free.size() - capacity; ++i)
        release.push_back(free[i]);
    for (const auto& instance : release)
        ReleaseInstance(group, instance);
}

} // namespace engine::appfw
