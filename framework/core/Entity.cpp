/*
 * Gives a shown entity its name and local pose from the data in the user value, and has its asset
 * object unspawned on hiding. Each handler runs the base class first.
 */
#include "framework/core/Entity.h"

#include "engine/appfw/ResourceComponent.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "framework/core/VexaGameEntryBase.h"

bool ApplyEntityData(engine::appfw::EntityLogic& logic, const EntityData* data) {
    // Without data the name and pose stay as they were.
    if (!data) {
        engine::Log::Error("Entity data is invalid.");
        return false;
    }
    logic.SetName("[Entity " + std::to_string(logic.Id()) + "]");
    // An entity without a transform is still named and counts as success.
    if (engine::Ref<engine::Transform> cached = logic.CachedTransform()) {
        cached->SetLocalPosition(data->Position());
        cached->SetLocalRotation(data->Rotation());
    }
    return true;
}

void Entity::OnInit(std::any userData) {
    EntityLogic::OnInit(userData);
}

void Entity::OnShow(std::any userData) {
    EntityLogic::OnShow(userData);
    m_EntityData = ::EntityData::From(userData);
    ApplyEntityData(*this, m_EntityData.get());
}

void Entity::OnHide(bool isShutdown, std::any userData) {
    EntityLogic::OnHide(isShutdown, userData);
    if (const auto& resources = VexaGameEntryBase::Resource())
        resources->UnspawnAssetObject(Name());
}
