/*
 * Shows a short-lived entity that closes itself by a one-shot timer. OnShow starts the timer,
 * OnHide cancels it, and CloseEntity runs when it fires.
 */
#include "framework/ui/HintEffectEntity.h"

#include "engine/appfw/EntityComponent.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/EntityExtension.h"

void HintEffectEntity::RegisterComponentType() {
    engine::appfw::EntityComponent::RegisterEntityLogicType<HintEffectEntity>(EntityExtension::HintEffectEntityName);
}

void HintEffectEntity::OnShow(std::any userData) {
    Entity::OnShow(userData);
    mData = std::dynamic_pointer_cast<HintEffectEntityData>(m_EntityData);
    // An instance can be shown again, so a timer left from before is dropped first; it would
    // otherwise cut the new showing short.
    engine::Timers::Cancel(m_CloseTimer);
    const engine::Ref<HintEffectEntity> self(this);
    m_CloseTimer = engine::Timers::AddOnce(
        LifeTime,
        [self] {
            // The callback holds a Ref instead of a bare this and tests it, as the entity may be
            // gone by then.
            if (self)
                self->CloseEntity();
        },
        true, self.Lock());
}

void HintEffectEntity::OnHide(bool isShutdown, std::any userData) {
    Entity::OnHide(isShutdown, userData);
    engine::Timers::Cancel(m_CloseTimer);
    m_CloseTimer = 0;
}

void HintEffectEntity::CloseEntity() {
    const auto& entities = VexaGameEntryBase::Entity();
    if (entities && entities->HasEntity(Id()))
        EntityExtensionBase::HideEntity(entities, engine::Ref<::Entity>(this));
}
