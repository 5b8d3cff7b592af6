/*
 * Flies one coin sprite along a curve to a target, as a pooled entity that is shown and hidden
 * repeatedly. Create packs the start, target and depth into a data object; OnInit looks the
 * renderers up once, and OnShow applies the data and starts the tween through Move. OnHide undoes
 * what would leak into the next use: the running tween and the raised sorting orders.
 */
#include "game/home/UISignGoldEffectEntity.h"

#include "engine/appfw/EntityComponent.h"
#include "engine/appfw/ReferencePool.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/VexaEngineExtension.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/EntityExtension.h"
#include "framework/ui/UIUtils.h"

namespace {

constexpr const char* CircleName = "Circle";
constexpr int OrderAtRest = 10;

} // namespace

std::shared_ptr<UISignGoldEffectEntityData> UISignGoldEffectEntityData::Create(int typeId,
                                                                               const engine::Vector3& position,
                                                                               const engine::Vector3& targetPos,
                                                                               int depth, bool burst) {
    // The object comes from a pool and may carry values of an earlier use, so each field is
    // assigned here; a field added to the data needs its assignment too.
    auto data = engine::appfw::ReferencePool::Acquire<UISignGoldEffectEntityData>();
    data->SetTypeId(typeId);
    data->SetEntityId(EntityExtensionBase::GenerateSerialId(VexaGameEntryBase::Entity()));
    data->SetPosition(position);
    data->TargetPos = targetPos;
    data->Depth = depth;
    data->Burst = burst;
    return data;
}

void UISignGoldEffectEntity::RegisterComponentType() {
    engine::appfw::EntityComponent::RegisterEntityLogicType<UISignGoldEffectEntity>(
        EntityExtension::UISignGoldEffectEntityName);
}

void UISignGoldEffectEntity::OnInit(std::any userData) {
    Entity::OnInit(userData);
    const engine::Ref<engine::Transform> circle = transform()->Find(CircleName);
    mCircle = circle ? circle->GetComponent<engine::SpriteRenderer>() : engine::Ref<engine::SpriteRenderer>();
    RenderList = GetComponentsInChildren<engine::Renderer>(true);
}

void UISignGoldEffectEntity::OnShow(std::any userData) {
    Entity::OnShow(userData);
    mData = std::dynamic_pointer_cast<UISignGoldEffectEntityData>(m_EntityData);
    // Without data of the right type the coin hides itself, if the entity component still knows
    // it, and leaves before Move, which reads mData unchecked.
    if (!mData) {
        const auto& entities = VexaGameEntryBase::Entity();
        if (entities && entities->HasEntity(Id()))
            EntityExtensionBase::HideEntity(entities, engine::Ref<::Entity>(this));
        return;
    }
    // Takes over the canvas's scale so that the coin's size follows that of the UI.
    if (const auto& scaler = VexaGameEntryBase::CanvasScaler())
        transform()->SetLocalScale(scaler->transform()->localScale());
    // Lifts the renderers 200 above the given depth: Depth 100 gives order 300.
    for (const engine::Ref<engine::Renderer>& renderer : RenderList)
        if (renderer)
            renderer->SetSortingOrder(mData->Depth + 200);
    if (mCircle) {
        mCircle->SetSortingOrder(mData->Depth + 200);
        UIUtils::ReplaceSpriteRendererInAtlas(mCircle, CoinSprite, false);
    }
    Move();
    if (mCircle) {
        mCircle->transform()->SetLocalScale(engine::Vector3(108.0f, 105.0f, 1.0f));
        VexaEngineExtension::TrySetActive(mCircle->gameObject(), true);
    }
}

void UISignGoldEffectEntity::OnHide(bool isShutdown, std::any userData) {
    Entity::OnHide(isShutdown, userData);
    // A tween left running would keep moving the hidden entity and could disturb its next showing.
    if (m_Move)
        m_Move->Kill();
    m_Move.reset();
    for (const engine::Ref<engine::Renderer>& renderer : RenderList)
        if (renderer)
            renderer->SetSortingOrder(OrderAtRest);
}

void UISignGoldEffectEntity::Move() {
    const engine::Ref<engine::Transform> coin = transform();
    const engine::Vector3 start = coin->position();
    const engine::Vector3 target = mData->TargetPos;
    // The curve passes 100 units left of the midpoint: from (0, 0) to (400, 200) the midpoint
    // (200, 100) becomes (100, 100). The path lists no start, as the tween sets out from the
    // coin's current position.
    engine::Vector3 middle = (start + target) * 0.5f;
    middle.x -= 100.0f;
    if (m_Move)
        m_Move->Kill();
    m_Move = engine::tween::MovePath(coin, {middle, target}, MoveDuration)->SetEase(engine::tween::Ease::InOutSine);
}

void UISignGoldEffectEntity::VisitReferences(engine::ReferenceVisitor& visit) {
    Entity::VisitReferences(visit);
    visit("mCircle", mCircle);
    visit("RenderList", RenderList);
}
