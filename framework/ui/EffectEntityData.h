#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "framework/core/EntityData.h"

#include <memory>
#include <string>

class AttachEntityUI;

// The parameters of the game's effect entities. The pooled records are made by Create, which acquires one from the
// reference pool and gives it the type id, a new id from the serial counter (EntityExtensionBase::GenerateSerialId)
// and the position; Clear, which the pool calls on release, empties the record's own fields too.

// The hint highlight (HintEffectEntity).
class HintEffectEntityData : public EntityData {
public:
    HintEffectEntityData() = default;

    static std::shared_ptr<HintEffectEntityData> Create(int typeId, const engine::Vector3& position);
};

// The flying gold coin (UIGoldEffectEntity).
class UIGoldEffectEntityData : public EntityData {
public:
    UIGoldEffectEntityData() = default;

    static std::shared_ptr<UIGoldEffectEntityData> Create(int typeId, const engine::Vector3& position,
                                                          const engine::Vector3& targetPos, int depth, bool burst);

    void Clear() override;

    // World position the coin flies to.
    engine::Vector3 TargetPos;
    // Sorting order the coin's renderers are placed above.
    int Depth = 0;
    // Bursts out before it homes in on the target.
    bool Burst = false;
};

// A flying prop icon; no effect of the game shows one yet.
class UIPropEffectEntityData : public EntityData {
public:
    UIPropEffectEntityData() = default;

    static std::shared_ptr<UIPropEffectEntityData> Create(int typeId, const engine::Vector3& position,
                                                          const engine::Vector3& targetPos, int depth, bool burst,
                                                          std::string icon, int type);

    void Clear() override;

    engine::Vector3 TargetPos;
    int Depth = 0;
    bool Burst = false;
    std::string Icon;
    int PropType = 0;
};

// Gold flying in battle; no effect of the game shows one yet.
class BattleGoldEffectEntityData : public EntityData {
public:
    BattleGoldEffectEntityData() = default;

    static std::shared_ptr<BattleGoldEffectEntityData> Create(int typeId, const engine::Vector3& position,
                                                              const engine::Vector3& targetPos, int depth, float scale,
                                                              int type);

    void Clear() override;

    engine::Vector3 TargetPos;
    int Depth = 0;
    float Scale = 0.0f;
    int EffectType = 0;
};

// An entity shown inside a form (UIEntity); made with its constructor, not pooled, and numbered from the serial
// counter.
class UIEntityData : public EntityData {
public:
    UIEntityData(engine::Ref<AttachEntityUI> parent, int typeId);

    // The form the entity is shown in; null once the entity is hidden.
    engine::Ref<AttachEntityUI> Parent;
};
