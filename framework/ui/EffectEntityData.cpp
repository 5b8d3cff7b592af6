/*
 * Fills the parameter records that effect entities are shown with. Each Create takes a pooled
 * record through the shared Acquire helper, which sets the common part, and then writes the fields
 * of its own type. The Clear overrides undo this, so a record waiting for reuse keeps no old
 * target, icon or flag. UIEntityData skips that path and is built directly with its form and type
 * id.
 */
#include "framework/ui/EffectEntityData.h"

#include "engine/appfw/ReferencePool.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/AttachEntityUI.h"

namespace {

// A pooled record of type T with its ids and position set.
template <class T> std::shared_ptr<T> Acquire(int typeId, const engine::Vector3& position) {
    // The record may have been used before, so each Create writes all the fields its type adds and
    // does not count on their initial values.
    std::shared_ptr<T> data = engine::appfw::ReferencePool::Acquire<T>();
    data->SetTypeId(typeId);
    // The id is fixed here, before anything is shown, so a caller can note it from the record in
    // advance.
    data->SetEntityId(EntityExtensionBase::GenerateSerialId(VexaGameEntryBase::Entity()));
    data->SetPosition(position);
    return data;
}

} // namespace

std::shared_ptr<HintEffectEntityData> HintEffectEntityData::Create(int typeId, const engine::Vector3& position) {
    return Acquire<HintEffectEntityData>(typeId, position);
}

std::shared_ptr<UIGoldEffectEntityData> UIGoldEffectEntityData::Create(int typeId, const engine::Vector3& position,
                                                                       const engine::Vector3& targetPos, int depth,
                                                                       bool burst) {
    auto data = Acquire<UIGoldEffectEntityData>(typeId, position);
    data->TargetPos = targetPos;
    data->Depth = depth;
    data->Burst = burst;
    return data;
}

// The base Clear does not run by itself and has to be called from each override. A field added to
// the record needs a line here and one in Create.
void UIGoldEffectEntityData::Clear() {
    EntityData::Clear();
    TargetPos = engine::Vector3::zero();
    Depth = 0;
    Burst = false;
}

std::shared_ptr<UIPropEffectEntityData> UIPropEffectEntityData::Create(int typeId, const engine::Vector3& position,
                                                                       const engine::Vector3& targetPos, int depth,
                                                                       bool burst, std::string icon, int type) {
    auto data = Acquire<UIPropEffectEntityData>(typeId, position);
    data->TargetPos = targetPos;
    data->Depth = depth;
    data->Burst = burst;
    data->Icon = std::move(icon);
    data->PropType = type;
    return data;
}

void UIPropEffectEntityData::Clear() {
    EntityData::Clear();
    TargetPos = engine::Vector3::zero();
    Depth = 0;
    Burst = false;
    Icon.clear();
    PropType = 0;
}

std::shared_ptr<BattleGoldEffectEntityData> BattleGoldEffectEntityData::Create(int typeId,
                                                                               const engine::Vector3& position,
                                                                               const engine::Vector3& targetPos,
                                                                               int depth, float scale, int type) {
    // depth and type are both ints on either side of a float, so swapping them still compiles.
    auto data = Acquire<BattleGoldEffectEntityData>(typeId, position);
    data->TargetPos = targetPos;
    data->Depth = depth;
    data->Scale = scale;
    data->EffectType = type;
    return data;
}

void BattleGoldEffectEntityData::Clear() {
    EntityData::Clear();
    TargetPos = engine::Vector3::zero();
    Depth = 0;
    // Scale goes back to 0, not 1; a usable scale has to come from Create.
    Scale = 0.0f;
    EffectType = 0;
}

// The type id goes to the base, and the record holds its own reference to the form.
UIEntityData::UIEntityData(engine::Ref<AttachEntityUI> parent, int typeId)
    : EntityData(typeId), Parent(std::move(parent)) {}
