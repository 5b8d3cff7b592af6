/*
 * Fills pooled parameter data for a flower effect, ties the entity class to its registered name,
 * and keeps a typed pointer to the data once the entity is shown.
 */
#include "game/garden/FlowerEffectEntity.h"

#include "engine/appfw/EntityComponent.h"
#include "engine/appfw/ReferencePool.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/EntityExtension.h"

std::shared_ptr<FlowerEffectEntityData> FlowerEffectEntityData::Create(int typeId, const engine::Vector3& position) {
    // The object comes from a pool, so the type id, serial id and position are all written before
    // it is handed out.
    std::shared_ptr<FlowerEffectEntityData> data = engine::appfw::ReferencePool::Acquire<FlowerEffectEntityData>();
    data->SetTypeId(typeId);
    data->SetEntityId(EntityExtensionBase::GenerateSerialId(VexaGameEntryBase::Entity()));
    data->SetPosition(position);
    return data;
}

void FlowerEffectEntity::RegisterComponentType() {
    engine::appfw::EntityComponent::RegisterEntityLogicType<FlowerEffectEntity>(
        EntityExtension::FlowerEffectEntityName);
}

void FlowerEffectEntity::OnShow(std::any userData) {
    HintEffectEntity::OnShow(userData);
    // The cast gives null when the entity was shown with data of another type.
    mFlowerData = std::dynamic_pointer_cast<FlowerEffectEntityData>(EntityData());
}
