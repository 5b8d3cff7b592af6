/*
 * Flies a coin across the screen and returns its entity to the manager on arrival. OnInit looks up
 * the renderers once, and OnShow and OnHide reuse them each time the entity is shown or hidden.
 * OnShow checks the data, prepares scale, order and picture, and starts Move, which changes the
 * position frame by frame and ends by calling CloseEntity. The data must be in place before Move
 * starts, because Move reads it without a null check.
 */
#include "framework/ui/UIGoldEffectEntity.h"

#include "engine/appfw/EntityComponent.h"
#include "engine/base/Time.h"
#include "engine/runtime/OperationCanceledException.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Transform.h"
#include "engine/tween/MotionMath.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/EntityExtensionBase.h"
#include "framework/core/VexaEngineExtension.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/EntityExtension.h"
#include "framework/ui/UIUtils.h"

#include <algorithm>
#include <exception>

namespace {

constexpr const char* kCircleName = "Circle";
constexpr int kCircleOrderAtRest = 1;
constexpr int kOrderAtRest = 10;
constexpr float kMaxSpeed = 4000.0f;

} // namespace

// The name given here is the key by which the entity manager finds this class, so it has to match
// the one used to show the entity.
void UIGoldEffectEntity::RegisterComponentType() {
    engine::appfw::EntityComponent::RegisterEntityLogicType<UIGoldEffectEntity>(
        EntityExtension::UIGoldEffectEntityName);
}

void UIGoldEffectEntity::OnInit(std::any userData) {
    Entity::OnInit(userData);
    // A prefab without this child leaves mRender null, which is why its later uses are guarded.
    const engine::Ref<engine::Transform> circle = transform()->Find(kCircleName);
    mRender = circle ? circle->GetComponent<engine::SpriteRenderer>() : engine::Ref<engine::SpriteRenderer>();
    RenderList = GetComponentsInChildren<engine::Renderer>(true);
}

void UIGoldEffectEntity::OnShow(std::any userData) {
    Entity::OnShow(userData);
    // The cast gives null both for missing data and for data of another type, so either case ends
    // in the early close below.
    mData = std::dynamic_pointer_cast<UIGoldEffectEntityData>(m_EntityData);
    if (!mData) {
        CloseEntity();
        return;
    }
    if (const auto& scaler = VexaGameEntryBase::CanvasScaler())
        transform()->SetLocalScale(scaler->transform()->localScale());
    if (mRender)
        mRender->SetSortingOrder(mData->Depth + 1);
    for (const engine::Ref<engine::Renderer>& renderer : RenderList)
        if (renderer)
            renderer->SetSortingOrder(mData->Depth + 200);
    if (mRender)
        UIUtils::ReplaceSpriteRendererInAtlas(mRender, CoinSprite, false);
    const engine::Ref<UIGoldEffectEntity> self(this);
    StartCoroutine([self](engine::CancellationToken token) { return self->Move(std::move(token)); });
    if (mRender) {
        // This scale multiplies with the one given to the entity above: with a canvas scale of
        // 0.01 the circle ends up about 1.08 by 1.05 in world units.
        mRender->transform()->SetLocalScale(engine::Vector3(108.0f, 105.0f, 1.0f));
        VexaEngineExtension::TrySetActive(mRender->gameObject(), true);
    }
}

void UIGoldEffectEntity::OnHide(bool isShutdown, std::any userData) {
    Entity::OnHide(isShutdown, userData);
    if (mRender)
        mRender->SetSortingOrder(kCircleOrderAtRest);
    for (const engine::Ref<engine::Renderer>& renderer : RenderList)
        if (renderer)
            renderer->SetSortingOrder(kOrderAtRest);
}

// Asks the manager first, so a call for an entity that it no longer shows does nothing.
void UIGoldEffectEntity::CloseEntity() {
    const auto& entities = VexaGameEntryBase::Entity();
    if (entities && entities->HasEntity(Id()))
        EntityExtensionBase::HideEntity(entities, engine::Ref<::Entity>(this));
}

void UIGoldEffectEntity::VisitReferences(engine::ReferenceVisitor& visit) {
    Entity::VisitReferences(visit);
    visit("mRender", mRender);
    visit("RenderList", RenderList);
}

engine::Task<void> UIGoldEffectEntity::Move(engine::CancellationToken token) {
    // The routine belongs to this behaviour: it is stopped before the behaviour goes, so `this` is alive whenever
    // a wait ends without the cancellation.
    try {
        // The local pointer keeps this flight's data alive across the waits, even if mData is
        // replaced meanwhile. The target is copied once, so the coin does not follow later changes
        // to it.
        const std::shared_ptr<UIGoldEffectEntityData> data = mData;
        const engine::Ref<engine::Transform> coin = transform();
        const engine::Vector3 target = data->TargetPos;
        engine::Vector3 velocity = engine::Vector3::zero();
        const engine::Vector2 c = engine::tween::InsideUnitCircle();
        // A random push of up to 1000 units per second in the plane, plus a tenth of the way to
        // the target, so the scatter already leans towards the goal.
        const engine::Vector3 spread = engine::Vector3(c.x, c.y, 0.0f) * 1000.0f + (target - coin->position()) * 0.1f;
        float p = 0.0f;
        while (data->Burst && p < 1.0f) {
            co_await engine::NextFrame(token);
            const float dt = engine::Time::DeltaTime();
            // p runs from 0 to 1 in about a third of a second, whatever the frame rate.
            p += dt * 3.0f;
            const engine::Vector3 toTarget = target - coin->position();
            const float distance = toTarget.magnitude();
            // Normalising by hand avoids a division by zero when the coin sits on the target.
            const engine::Vector3 d = distance > 1e-5f ? toTarget / distance : engine::Vector3::zero();
            // The pull starts only once p passes 0.2, while the scatter fades out. At p = 0.6 the
            // pull is 4000 * 0.4 = 1600 and the scatter is at 40 percent. The last step can take p
            // above 1, and the clamp then keeps the scatter from turning negative.
            velocity = d * kMaxSpeed * std::max(p - 0.2f, 0.0f) + spread * std::clamp(1.0f - p, 0.0f, 1.0f);
            coin->SetPosition(coin->position() + velocity * dt);
        }
        const float smoothTime = data->Burst ? 0.3f : 0.2f;
        // Compares squared lengths, so the coin counts as arrived within 1 unit. SmoothDamp
        // carries on from the velocity the burst left, which avoids a jerk between the two phases;
        // without Burst it starts from rest.
        while ((coin->position() - target).sqrMagnitude() > 1.0f) {
            co_await engine::NextFrame(token);
            coin->SetPosition(engine::tween::SmoothDamp(coin->position(), target, velocity, smoothTime, kMaxSpeed,
                                                        engine::Time::DeltaTime()));
        }
        if (mRender)
            VexaEngineExtension::TrySetActive(mRender->gameObject(), false);
        CloseEntity();
    } catch (const engine::OperationCanceledException&) {
        // Passed on so that the task ends as cancelled instead of being swallowed by the general
        // handler below.
        throw;
    } catch (const std::exception&) {
        co_return;
    }
}
