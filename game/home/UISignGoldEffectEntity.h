#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/core/Entity.h"
#include "framework/ui/EffectEntityData.h"

#include <any>
#include <memory>
#include <vector>

// The sign-in coin's parameters: those of the gold coin (target, depth, burst), in a record of its own type, which
// the sign-in coin asks for. Burst is kept for the caller; the sign-in coin does not read it.
class UISignGoldEffectEntityData : public UIGoldEffectEntityData {
public:
    UISignGoldEffectEntityData() = default;

    // Takes a record from the reference pool and gives it the type id, a new serial id and the position.
    static std::shared_ptr<UISignGoldEffectEntityData> Create(int typeId, const engine::Vector3& position,
                                                              const engine::Vector3& targetPos, int depth, bool burst);
};

// The sign-in coin: drifts from where it is shown to the data's TargetPos along a curve bent 100 units to the left,
// in 10 s, and stays there until it is hidden. Its renderers draw above the data's Depth while it is shown.
class UISignGoldEffectEntity : public Entity {
public:
    static constexpr const char* CoinSprite = "Common/ui_Common_icon_1";
    static constexpr float MoveDuration = 10.0f;

    UISignGoldEffectEntity() = default;
    UISignGoldEffectEntity(const UISignGoldEffectEntity& other) : Entity(other) {}

    // Makes the class available to the entity manager as "UISignGoldEffectEntity".
    static void RegisterComponentType();

    // Takes the renderer of the child "Circle" and every renderer below the entity, inactive ones included.
    void OnInit(std::any userData) override;
    // Without UISignGoldEffectEntityData hides itself at once.
    void OnShow(std::any userData) override;
    void OnHide(bool isShutdown, std::any userData) override;

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::SpriteRenderer> mCircle;
    std::vector<engine::Ref<engine::Renderer>> RenderList;
    std::shared_ptr<UISignGoldEffectEntityData> mData;

private:
    void Move();

    engine::tween::TweenPtr m_Move;
};
