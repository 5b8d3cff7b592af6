#pragma once

#include "engine/runtime/Timers.h"
#include "framework/core/Entity.h"
#include "framework/core/EntityData.h"

#include <any>
#include <memory>

// The parameters of a flower effect: its type id, a serial id and the world position it shows at.
class FlowerEffectEntityData : public EntityData {
public:
    FlowerEffectEntityData() = default;

    static std::shared_ptr<FlowerEffectEntityData> Create(int typeId, const engine::Vector3& position);
};

// The short flower burst over a word tile (type 8003): shows at the data's position and hides itself LifeTime
// seconds of real time later.
class FlowerEffectEntity : public Entity {
public:
    static constexpr float LifeTime = 0.8f;

    FlowerEffectEntity() = default;
    FlowerEffectEntity(const FlowerEffectEntity& other) : Entity(other) {}

    // Makes the class available to the entity manager as "FlowerEffectEntity"; repeated calls do nothing.
    static void RegisterComponentType();

    void OnShow(std::any userData) override;
    void OnHide(bool isShutdown, std::any userData) override;

    std::shared_ptr<FlowerEffectEntityData> mData;

private:
    void CloseEntity();

    engine::TimerId m_CloseTimer = 0;
};
