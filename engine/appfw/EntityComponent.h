#pragma once

#include "engine/appfw/Asset.h"
#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/Entity.h"
#include "engine/appfw/EntityGroup.h"
#include "engine/appfw/EntityLogic.h"
#include "engine/appfw/FrameworkComponent.h"
#include "engine/appfw/LoadAssetCallbacks.h"
#include "engine/appfw/NamedGroups.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Ref.h"

#include <any>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::appfw {

class EventComponent;
class ResourceComponent;

// How far an entity has come in the manager.
enum class EntityStatus : int {
    Unknown = 0,
    WillInit = 1,
    Inited = 2,
    WillShow = 3,
    Showed = 4,
    WillHide = 5,
    Hidden = 6,
    WillRecycle = 7,
    Recycled = 8,
};

// "Unknown", "WillInit", "Inited", "WillShow", "Showed", "WillHide", "Hidden", "WillRecycle", "Recycled".
const char* ToString(EntityStatus status);

// An entity group as the configuration names it; capacity and expiry as AddEntityGroup takes them.
// A group's instance pool when its setting gives none.
inline constexpr int DefaultEntityInstanceCapacity = 16;
inline constexpr float DefaultEntityInstanceExpireTime = 60.0f;

struct EntityGroupSetting {
    std::string Name;
    int InstanceCapacity = DefaultEntityInstanceCapacity;
    float InstanceExpireTime = DefaultEntityInstanceExpireTime;
};

// The entity manager's groups made at start. Read from the "EntityComponent" object of the first scene's
// configuration (content/Config/README.md).
struct EntityComponentSettings {
    std::vector<EntityGroupSetting> EntityGroups;

    // Never throws: a missing "EntityComponent" object gives no groups, a malformed one logs an error and gives no
    // groups, a bad or repeated group logs an error and is left out.
    static EntityComponentSettings Read(const std::string& text, const std::string& sourceName);
    // From content/Config/FirstScene.json under the content root; a missing file gives no groups.
    static EntityComponentSettings LoadFirstScene();
};

// The entity manager. Entities are template assets shown under a caller's id in a named group, with a logic type
// registered by name (RegisterEntityLogicType) that the manager puts on the instance.
//
// Showing: a hidden instance of the same asset in the group is reused inside the call (its logic keeps its one
// OnInit); otherwise the asset is loaded through the resource manager and instantiated, on a later frame, under the
// group's holder object. Either way the entity gets OnInit (a logic new to the instance only) with the user data,
// joins its group and gets OnShow; then a ShowEntitySuccessEventArgs is queued on the event component. A showing
// that fails (an empty asset name, no such group, a logic type that is not registered or makes no entity logic, a
// load failure) logs a warning and queues a ShowEntityFailureEventArgs; nothing of it stays loading. An id that is
// already shown or loading is refused with an error and no event, so the entity that holds it is left alone.
//
// Hiding: the entity's children are hidden first, then it is detached from its parent, gets OnHide, leaves its
// group, and a HideEntityCompleteEventArgs is queued. On the next Update it gets OnRecycle and its instance goes back
// to the pool. Hiding an entity that is still loading drops the showing: the asset is given back when it arrives,
// no instance is made and no event is fired.
//
// Update recycles what was hidden, lets the pools go of instances past their capacity or expire time, and calls
// OnUpdate of every shown entity, group by group in the order the groups were added. Shutdown hides every entity
// (OnHide with isShutdown true), destroys the instances and gives their assets back. Main thread only.
class EntityComponent : public FrameworkComponent {
public:
    static constexpr int DefaultPriority = 0;
    static constexpr int DefaultInstanceCapacity = DefaultEntityInstanceCapacity;
    static constexpr float DefaultInstanceExpireTime = DefaultEntityInstanceExpireTime;

    EntityComponent();
    ~EntityComponent() override;

    // Reads the settings (unless SetSettings was called) and makes the configured groups that are missing.
    void Start() override;
    void Update(float elapse, float realElapse) override;
    void Shutdown() override;

    // Registers an entity logic class under the name ShowEntity is given.
    template <class T> static ComponentTypeBuilder<T> RegisterEntityLogicType(std::string typeName) {
        static_assert(std::is_base_of_v<EntityLogic, T>, "an entity logic type derives from EntityLogic");
        return ComponentRegistry::Register<T>(std::move(typeName));
    }

    const EntityComponentSettings& Settings() const { return m_Settings; }
    // Replaces the settings Start would read; groups already made are kept.
    void SetSettings(EntityComponentSettings settings);

    // The scene object the group holder objects go under; made when missing.
    Ref<Transform> InstanceRoot();

    int EntityCount() const { return static_cast<int>(m_EntityInfos.Count()); }
    int EntityGroupCount() const { return m_EntityGroups.Count(); }
    bool HasEntityGroup(const std::string& entityGroupName) const { return m_EntityGroups.Has(entityGroupName); }
    std::shared_ptr<EntityGroup> GetEntityGroup(const std::string& entityGroupName) const {
        return m_EntityGroups.Get(entityGroupName);
    }
    std::vector<std::shared_ptr<EntityGroup>> GetAllEntityGroups() const { return m_EntityGroups.All(); }
    // Makes the group's holder object "Entity Group - {name}" under the instance root. False when the name is empty
    // or taken.
    bool AddEntityGroup(const std::string& entityGroupName, int instanceCapacity = DefaultInstanceCapacity,
                        float instanceExpireTime = DefaultInstanceExpireTime);

    bool HasEntity(int entityId) const;
    bool HasEntity(const std::string& entityAssetName) const;
    Ref<Entity> GetEntity(int entityId) const;
    // The first shown entity of the asset, in the order they were shown.
    Ref<Entity> GetEntity(const std::string& entityAssetName) const;
    std::vector<Ref<Entity>> GetEntities(const std::string& entityAssetName) const;
    std::vector<Ref<Entity>> GetAllLoadedEntities() const;
    std::vector<int> GetAllLoadingEntityIds() const;
    bool IsLoadingEntity(int entityId) const;
    // Whether the entity is shown.
    bool IsValidEntity(const Ref<Entity>& entity) const;
    // Unknown for an id that is not shown.
    EntityStatus GetEntityStatus(int entityId) const;

    void ShowEntity(int entityId, const std::string& entityLogicTypeName, const std::string& entityAssetName,
                    const std::string& entityGroupName, int priority = DefaultPriority, std::any userData = {});
    // An id that is neither shown nor loading logs an error.
    void HideEntity(int entityId, std::any userData = {});
    void HideEntity(const Ref<Entity>& entity, std::any userData = {});
    void HideAllLoadedEntities(std::any userData = {});
    void HideAllLoadingEntities();

    // The entity this one is attached to, or null.
    Ref<Entity> GetParentEntity(int childEntityId) const;
    // In the order they were attached.
    std::vector<Ref<Entity>> GetChildEntities(int parentEntityId) const;
    // Attaches the child under the parent's object, or under the transform at parentTransformPath below it (a path
    // that finds nothing logs a warning and the parent's object is used). A child attached elsewhere is detached
    // first. Refused with an error for an entity that is not shown, the same id, or a parent that is the child's own
    // descendant.
    void AttachEntity(int childEntityId, int parentEntityId, const std::string& parentTransformPath = {},
                      std::any userData = {});
    void AttachEntity(int childEntityId, int parentEntityId, const Ref<Transform>& parentTransform,
                      std::any userData = {});
    // Nothing for an entity that is not attached.
    void DetachEntity(int childEntityId, std::any userData = {});
    void DetachChildEntities(int parentEntityId, std::any userData = {});

    // Hidden instances kept for reuse, over every group.
    int FreeEntityInstanceCount() const;

private:
    struct EntityInfo {
        int Id = 0;
        Ref<engine::appfw::Entity> Entity;
        EntityStatus Status = EntityStatus::Unknown;
        int ParentId = 0;
        bool HasParent = false;
        std::vector<int> ChildIds;
    };
    struct ShowEntityInfo {
        int SerialId = 0;
        int EntityId = 0;
        std::shared_ptr<const ComponentType> LogicType;
        std::shared_ptr<EntityGroup> Group;
        std::any UserData;
    };
    using Instance = EntityGroup::Instance;

    std::shared_ptr<ResourceComponent> Resource();
    std::shared_ptr<EventComponent> Event();
    std::shared_ptr<EntityInfo> FindInfo(int entityId) const;

    void OnLoadSuccess(const std::string& entityAssetName, const Asset& asset, float duration,
                       const ShowEntityInfo& info);
    void OnLoadFailure(const std::string& entityAssetName, LoadResourceStatus status, const std::string& errorMessage,
                       const ShowEntityInfo& info);
    void InternalShowEntity(int entityId, const std::string& entityAssetName, const ComponentType& logicType,
                            const std::shared_ptr<EntityGroup>& group, const std::shared_ptr<Instance>& instance,
                            float duration, const std::any& userData);
    void InternalHideEntity(const std::shared_ptr<EntityInfo>& info, bool isShutdown, const std::any& userData);
    void Recycle(const std::shared_ptr<EntityInfo>& info);
    // Forgets entities whose object was destroyed behind the manager's back.
    void DropDeadEntities();
    void FireFailure(int entityId, const std::string& entityLogicTypeName, const std::string& entityAssetName,
                     const std::string& entityGroupName, const std::string& errorMessage, const std::any& userData);
    std::shared_ptr<Instance> SpawnFreeInstance(EntityGroup& group, const std::string& entityAssetName);
    void ReleaseInstance(EntityGroup& group, const std::shared_ptr<Instance>& instance);
    // Drops instances destroyed behind the manager's back and those past the pool's capacity or expire time.
    void TrimPool(EntityGroup& group, float now);

    EntityComponentSettings m_Settings;
    bool m_SettingsGiven = false;
    Ref<Transform> m_InstanceRoot;
    NamedGroups<EntityGroup> m_EntityGroups;
    OrderedMap<int, std::shared_ptr<EntityInfo>> m_EntityInfos;
    // Entity id to the serial id of its load, in request order.
    OrderedMap<int, int> m_EntitiesBeingLoaded;
    std::set<int> m_EntitiesToReleaseOnLoad;
    std::vector<std::shared_ptr<EntityInfo>> m_RecycleQueue;
    std::shared_ptr<ResourceComponent> m_ResourceComponent;
    std::shared_ptr<EventComponent> m_EventComponent;
    int m_Serial = 0;
    bool m_IsShutdown = false;
    // Tells load answers that arrive after Shutdown (or after the component is gone) to give the asset back only.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace engine::appfw
