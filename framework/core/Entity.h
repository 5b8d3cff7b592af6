#pragma once

#include "engine/appfw/EntityLogic.h"
#include "framework/core/EntityData.h"

#include <any>
#include <memory>

// What showing an entity with its data does: without data logs "Entity data is invalid." and answers false;
// otherwise names the logic's object "[Entity {id}]" and applies the data's local position and rotation.
bool ApplyEntityData(engine::appfw::EntityLogic& logic, const EntityData* data);

// The base of every effect entity: a logic of the entity manager that is shown with an EntityData. Effect classes
// register themselves with engine::appfw::EntityComponent::RegisterEntityLogicType and override the hooks they need,
// calling the base first.
class Entity : public engine::appfw::EntityLogic {
public:
    Entity() = default;
    Entity(const Entity& other) : EntityLogic(other) {}

    // The data it was last shown with, or null.
    const std::shared_ptr<::EntityData>& EntityData() const { return m_EntityData; }

    void OnInit(std::any userData) override;
    // Takes the data from the user data; without one logs "Entity data is invalid." and stops. Otherwise names the
    // object "[Entity {id}]" and applies the data's local position and rotation.
    void OnShow(std::any userData) override;
    // Gives back the assets bound under the object's name.
    void OnHide(bool isShutdown, std::any userData) override;

protected:
    std::shared_ptr<::EntityData> m_EntityData;
    // Sorting order slot; nothing in the base reads it.
    int m_sortingOrder = 0;
};
