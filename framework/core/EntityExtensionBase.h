#pragma once

#include "engine/scene/Ref.h"

#include <any>
#include <memory>
#include <string>

namespace engine::appfw {
class EntityComponent;
}

class Entity;

// Numbering, finding, hiding and attaching the game's entities. Every operation takes the entity component first;
// a null component does nothing (and finds nothing).
class EntityExtensionBase {
public:
    // The shared serial counter, 0 at start.
    inline static int s_SerialId = 0;

    // Decrements the counter and returns it: -1, -2, -3 ... for the life of the process, never reused.
    static int GenerateSerialId(const std::shared_ptr<engine::appfw::EntityComponent>& entityComponent);
    // The logic of the entity with that id when it is one of ours, or null.
    static engine::Ref<Entity> GetGameEntity(const std::shared_ptr<engine::appfw::EntityComponent>& entityComponent,
                                             int entityId);
    // By the entity's data: attached to a parent entity, DetachAndHideEntity; else moved under a live parent
    // transform, HideChangeParentEntity; else a plain hide.
    static void HideEntity(const std::shared_ptr<engine::appfw::EntityComponent>& entityComponent,
                           const engine::Ref<Entity>& entity);
    static void DetachAndHideEntity(const std::shared_ptr<engine::appfw::EntityComponent>& entityComponent,
                                    int entityId);
    // Still loading: hides by id. Shown: moves it back under its group's holder object (keeping its world
    // position) and hides it. Otherwise nothing.
    static void HideChangeParentEntity(const std::shared_ptr<engine::appfw::EntityComponent>& entityComponent,
                                       int entityId);
    // Hides by id when the entity is shown or loading; otherwise nothing.
    static void ForceHideEntity(const std::shared_ptr<engine::appfw::EntityComponent>& entityComponent, int entityId);
    // Attaches the entity under the entity ownerId at the child path.
    static void AttachEntity(const std::shared_ptr<engine::appfw::EntityComponent>& entityComponent,
                             const engine::Ref<Entity>& entity, int ownerId, const std::string& parentTransformPath,
                             std::any userData = {});
};
