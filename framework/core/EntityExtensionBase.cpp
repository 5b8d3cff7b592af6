/*
 * Draws negative entity ids and routes hide and attach requests to the entity component.
 * HideEntity picks a path from the entity's data: detach first, move back under the group's holder
 * first, or hide at once. The hide paths first check that the id is shown or still loading, so a
 * request for an id that is neither does nothing.
 */
#include "framework/core/EntityExtensionBase.h"

#include "engine/appfw/EntityComponent.h"
#include "engine/base/ProcessState.h"
#include "framework/core/Entity.h"
#include "framework/core/EntityData.h"

namespace {

// The counter runs for the life of the process; only a test fixture starts it again.
void RegisterReset() {
    // The flag limits the callback to one registration; the callback clears it, so the first id
    // drawn after a reset registers again.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    engine::RegisterReset([] {
        EntityExtensionBase::s_SerialId = 0;
        registered = false;
    });
}

} // namespace

int EntityExtensionBase::GenerateSerialId(const std::shared_ptr<engine::appfw::EntityComponent>& entityComponent) {
    (void)entityComponent;
    RegisterReset();
    // Decrementing before returning keeps 0 out of the sequence, and 0 is what a record holds as
    // parent entity id when it is not attached.
    return --s_SerialId;
}

engine::Ref<Entity>
EntityExtensionBase::GetGameEntity(const std::shared_ptr<engine::appfw::EntityComponent>& entityComponent,
                                   int entityId) {
    if (!entityComponent)
        return {};
    // Two types are called Entity here: the component's engine::appfw::Entity, found by id, and
    // the game's logic class that it carries.
    engine::Ref<engine::appfw::Entity> entity = entityComponent->GetEntity(entityId);
    return entity ? entity->Logic().As<Entity>() : engine::Ref<Entity>();
}

void EntityExtensionBase::HideEntity(const std::shared_ptr<engine::appfw::EntityComponent>& entityComponent,
                                     const engine::Ref<Entity>& entity) {
    if (!entityComponent || !entity)
        return;
    const std::shared_ptr<EntityData> data = entity->EntityData();
    const int entityId = entity->Id();
    // A parent entity wins over a parent transform: with ParentEntityId 7 and a transform both
    // set, the entity is detached and not reparented. An entity without data falls through to the
    // plain hide.
    if (data && data->ParentEntityId() != 0)
        DetachAndHideEntity(entityComponent, entityId);
    else if (data && data->ParentTransform())
        HideChangeParentEntity(entityComponent, entityId);
    else if (entityComponent->HasEntity(entityId) || entityComponent->IsLoadingEntity(entityId))
        entityComponent->HideEntity(entityId);
}

void EntityExtensionBase::DetachAndHideEntity(const std::shared_ptr<engine::appfw::EntityComponent>& entityComponent,
                                              int entityId) {
    if (!entityComponent)
        return;
    // An id that is only loading skips the detach but is still hidden below.
    if (entityComponent->HasEntity(entityId))
        entityComponent->DetachEntity(entityId);
    if (entityComponent->HasEntity(entityId) || entityComponent->IsLoadingEntity(entityId))
        entityComponent->HideEntity(entityId);
}

void EntityExtensionBase::HideChangeParentEntity(const std::shared_ptr<engine::appfw::EntityComponent>& entityComponent,
                                                 int entityId) {
    if (!entityComponent)
        return;
    if (entityComponent->IsLoadingEntity(entityId)) {
        entityComponent->HideEntity(entityId);
        return;
    }
    engine::Ref<engine::appfw::Entity> entity = entityComponent->GetEntity(entityId);
    if (!entity)
        return;
    // The move comes before the hide so that the hidden object no longer hangs under the scene
    // transform it was shown below. An entity without a group is hidden where it is.
    if (std::shared_ptr<engine::appfw::EntityGroup> group = entity->EntityGroup())
        entity->transform()->SetParent(group->Holder(), true);
    entityComponent->HideEntity(entityId);
}

void EntityExtensionBase::ForceHideEntity(const std::shared_ptr<engine::appfw::EntityComponent>& entityComponent,
                                          int entityId) {
    if (entityComponent && (entityComponent->HasEntity(entityId) || entityComponent->IsLoadingEntity(entityId)))
        entityComponent->HideEntity(entityId);
}

void EntityExtensionBase::AttachEntity(const std::shared_ptr<engine::appfw::EntityComponent>& entityComponent,
                                       const engine::Ref<Entity>& entity, int ownerId,
                                       const std::string& parentTransformPath, std::any userData) {
    if (!entityComponent || !entity)
        return;
    // Only the component and the child are checked above; ownerId and the path are passed on as
    // given.
    entityComponent->AttachEntity(entity->Id(), ownerId, parentTransformPath, std::move(userData));
}
