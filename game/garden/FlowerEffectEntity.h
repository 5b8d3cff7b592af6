#pragma once

#include "framework/core/EntityData.h"
#include "framework/ui/HintEffectEntity.h"

#include <any>
#include <memory>

// The parameters of a flower effect: its type id, a serial id and the world position it shows at.
class FlowerEffectEntityData : public EntityData {
public:
    FlowerEffectEntityData() = default;

    static std::shared_ptr<FlowerEffectEntityData> Create(int typeId, const engine::Vector3& position);
};

// The short flower burst over a word tile (type 8003); it closes itself as the hint highlight does.
class FlowerEffectEntity : public HintEffectEntity {
public:
    FlowerEffectEntity() = default;
    FlowerEffectEntity(const FlowerEffectEntity& other) : HintEffectEntity(other) {}

    // Makes the class available to the entity manager as "FlowerEffectEntity"; repeated calls do nothing.
    static void RegisterComponentType();

    void OnShow(std::any userData) override;

    std::shared_ptr<FlowerEffectEntityData> mFlowerData;
};
