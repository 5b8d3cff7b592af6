#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/Entity.h"
#include "framework/core/EntityData.h"
#include "framework/ui/EffectEntityData.h"

#include <any>
#include <memory>
#include <string>

namespace engine::appfw {
class EntityComponent;
}

// Shows the game's effects by their entity type id: the row of the entity table (VexaEntityInfo) gives the asset,
// and the entity component loads it and shows it with the entity class named here. Every operation takes the entity
// component first.
class EntityExtension {
public:
    using EntityComponentPtr = std::shared_ptr<engine::appfw::EntityComponent>;

    // The group every effect is shown in; made with the manager's defaults when the configuration has none.
    static constexpr const char* UIGroupName = "UI";
    // Entity classes by the names they are registered under. The sign-in coin and the flower effect belong to the
    // features that show them, which register their classes.
    static constexpr const char* UIGoldEffectEntityName = "UIGoldEffectEntity";
    static constexpr const char* UISignGoldEffectEntityName = "UISignGoldEffectEntity";
    static constexpr const char* HintEffectEntityName = "HintEffectEntity";
    static constexpr const char* FlowerEffectEntityName = "FlowerEffectEntity";

    // Asks the entity component to show the entity data->Id() of the entity class logicType with the asset of the
    // row data->TypeId(), in the group, with data as its user data; answers data->Id(). The entity is shown once
    // its asset has loaded. Without data logs the warning "Data is invalid.", without a row "Can not load entity id
    // '{0}' from data table.", and answers 0.
    static int ShowEntity(const EntityComponentPtr& entityComponent, const std::string& logicType,
                          const std::string& entityGroup, int priority, const std::shared_ptr<EntityData>& data);

    // ShowEntity in the group "UI" at priority 0 with the class of the effect; each answers the data's id, also when
    // the showing was refused (0 without data).
    static int ShowUIGoldEntity(const EntityComponentPtr& entityComponent,
                                const std::shared_ptr<UIGoldEffectEntityData>& data);
    static int ShowUISignGoldEntity(const EntityComponentPtr& entityComponent, const std::shared_ptr<EntityData>& data);
    static int ShowHintEffectEntity(const EntityComponentPtr& entityComponent,
                                    const std::shared_ptr<HintEffectEntityData>& data);
    static int ShowFlowerEffectEntity(const EntityComponentPtr& entityComponent,
                                      const std::shared_ptr<EntityData>& data);

    // As in EntityExtensionBase.
    static engine::Ref<Entity> GetGameEntity(const EntityComponentPtr& entityComponent, int entityId);
    static void AttachEntity(const EntityComponentPtr& entityComponent, const engine::Ref<Entity>& entity, int ownerId,
                             const std::string& parentTransformPath, std::any userData = {});

private:
    static int ShowTyped(const EntityComponentPtr& entityComponent, const std::string& logicType,
                         const std::shared_ptr<EntityData>& data);
};
