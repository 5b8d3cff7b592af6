/*
 * Turns an effect's data record into a show request for the entity component. The record's type id
 * finds a table row, the row's asset name gives the asset path, and the record itself travels
 * along as user data. The named Show functions pass through ShowTyped, which fixes group and
 * priority, to ShowEntity, which checks the input and makes the request. The gold and hint
 * variants register their class first; the sign-in and flower variants need theirs registered
 * beforehand.
 */
#include "framework/ui/EntityExtension.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/EntityComponent.h"
#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/HintEffectEntity.h"
#include "framework/ui/UIGoldEffectEntity.h"
#include "framework/ui/VexaEntityInfo.h"

namespace {

std::shared_ptr<VexaEntityInfo> FindRow(int typeId) {
    const auto& dataTables = VexaGameEntryBase::DataTable();
    // A missing component, a missing table and an unknown id all end as null, so the caller logs
    // the same warning for the three.
    auto table = dataTables ? dataTables->GetDataTable<VexaEntityInfo>() : nullptr;
    return table ? table->GetDataRow(typeId) : nullptr;
}

} // namespace

int EntityExtension::ShowEntity(const EntityComponentPtr& entityComponent, const std::string& logicType,
                                const std::string& entityGroup, int priority, const std::shared_ptr<EntityData>& data) {
    // The record is tested first because the row lookup reads its type id. When row and component
    // are both missing, only the row warning is logged.
    if (!data) {
        engine::Log::Warning("Data is invalid.");
        return 0;
    }
    const std::shared_ptr<VexaEntityInfo> row = FindRow(data->TypeId());
    if (!row) {
        // The number in the message is the type id, not the entity's own id: type 70 gives "Can
        // not load entity id '70' from data table."
        engine::Log::Warning(engine::Format(engine::Culture::Invariant(),
                                            "Can not load entity id '{0}' from data table.", data->TypeId()));
        return 0;
    }
    if (!entityComponent) {
        engine::Log::Warning("Entity component is invalid.");
        return 0;
    }
    // The group has to exist before the request below. Only "UI" is added on demand; any other
    // name is passed on unchecked.
    if (entityGroup == UIGroupName && !entityComponent->HasEntityGroup(entityGroup))
        entityComponent->AddEntityGroup(entityGroup);
    // The any holds a shared_ptr<EntityData> whatever the record's real type, so a receiver must
    // cast to exactly that pointer type and downcast afterwards. The shared pointer keeps the
    // record alive while the any exists.
    entityComponent->ShowEntity(data->Id(), logicType, VexaAssetUtility::GetEntityAsset(row->AssetName(), true),
                                entityGroup, priority, std::any(data));
    return data->Id();
}

int EntityExtension::ShowTyped(const EntityComponentPtr& entityComponent, const std::string& logicType,
                               const std::shared_ptr<EntityData>& data) {
    // The result is dropped on purpose of the return below: for a record with id 12 and no table
    // row, ShowEntity answers 0 but this answers 12. A nonzero answer is no proof that the entity
    // was requested.
    ShowEntity(entityComponent, logicType, UIGroupName, 0, data);
    return data ? data->Id() : 0;
}

int EntityExtension::ShowUIGoldEntity(const EntityComponentPtr& entityComponent,
                                      const std::shared_ptr<UIGoldEffectEntityData>& data) {
    // Registration precedes the request, which names the class only by a string.
    UIGoldEffectEntity::RegisterComponentType();
    return ShowTyped(entityComponent, UIGoldEffectEntityName, data);
}

int EntityExtension::ShowUISignGoldEntity(const EntityComponentPtr& entityComponent,
                                          const std::shared_ptr<EntityData>& data) {
    return ShowTyped(entityComponent, UISignGoldEffectEntityName, data);
}

int EntityExtension::ShowHintEffectEntity(const EntityComponentPtr& entityComponent,
                                          const std::shared_ptr<HintEffectEntityData>& data) {
    HintEffectEntity::RegisterComponentType();
    return ShowTyped(entityComponent, HintEffectEntityName, data);
}

int EntityExtension::ShowFlowerEffectEntity(const EntityComponentPtr& entityComponent,
                                            const std::shared_ptr<EntityData>& data) {
    return ShowTyped(entityComponent, FlowerEffectEntityName, data);
}

engine::Ref<Entity> EntityExtension::GetGameEntity(const EntityComponentPtr& entityComponent, int entityId) {
    return EntityExtensionBase::GetGameEntity(entityComponent, entityId);
}

void EntityExtension::AttachEntity(const EntityComponentPtr& entityComponent, const engine::Ref<Entity>& entity,
                                   int ownerId, const std::string& parentTransformPath, std::any userData) {
    // An omitted userData arrives here as an empty any and is passed on as such.
    EntityExtensionBase::AttachEntity(entityComponent, entity, ownerId, parentTransformPath, std::move(userData));
}
