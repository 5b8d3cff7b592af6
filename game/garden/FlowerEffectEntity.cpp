#include "game/garden/FlowerEffectEntity.h"

#include "engine/appfw/EntityComponent.h"
#include "engine/appfw/ReferencePool.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/EntityExtension.h"

std::shared_ptr<FlowerEffectEntityData> FlowerEffectEntityData::Create(int typeId, const engine::Vector3& position) {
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
    Entity::OnShow(userData);
    mData = std::dynamic_pointer_cast<FlowerEffectEntityData>(m_EntityData);
    engine::Timers::Cancel(m_CloseTimer);
    const engine::Ref<FlowerEffectEntity> self(this);
    m_CloseTimer = engine::Timers::AddOnce(
        LifeTime,
        [self] {
            if (self)
                self->CloseEntity();
        },
        true, self.Lock());
}

void FlowerEffectEntity::OnHide(bool isShutdown, std::any userData) {
    Entity::OnHide(isShutdown, userData);
    // A burst hidden early drops its pending close, so that it cannot close a later showing of the instance.
    engine::Timers::Cancel(m_CloseTimer);
    m_CloseTimer = 0;
}

void FlowerEffectEntity::CloseEntity() {
    const auto& entities = VexaGameEntryBase::Entity();
    if (entities && entities->HasEntity(Id()))
        EntityExtensionBase::HideEntity(entities, engine::Ref<::Entity>(this));
}
