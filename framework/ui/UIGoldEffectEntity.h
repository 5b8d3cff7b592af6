#pragma once

#include "engine/render/Renderer.h"
#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"
#include "framework/core/Entity.h"
#include "framework/ui/EffectEntityData.h"

#include <any>
#include <memory>
#include <vector>

// A gold coin that flies from the data's position to its TargetPos (world positions) and hides itself on arrival.
// With Burst it first scatters in a random direction, then homes in. Its renderers draw above the data's Depth while
// it flies; hidden, they go back to the orders of a coin at rest (the circle 1, the others 10).
class UIGoldEffectEntity : public Entity {
public:
    // The coin's picture, from its atlas.
    static constexpr const char* CoinSprite = "Common/ui_Common_icon_1";

    UIGoldEffectEntity() = default;
    UIGoldEffectEntity(const UIGoldEffectEntity& other) : Entity(other) {}

    // Makes the class available to the entity manager as "UIGoldEffectEntity".
    static void RegisterComponentType();

    // Takes the renderer of the child "Circle" and every renderer below the entity, inactive ones included.
    void OnInit(std::any userData) override;
    // Without UIGoldEffectEntityData closes at once. Otherwise takes the canvas scaler's scale, orders the
    // renderers above Depth, loads the coin's picture and starts the flight without waiting for it.
    void OnShow(std::any userData) override;
    void OnHide(bool isShutdown, std::any userData) override;
    // Hides the entity when the entity manager still shows it; otherwise nothing.
    void CloseEntity();

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::SpriteRenderer> mRender;
    std::vector<engine::Ref<engine::Renderer>> RenderList;
    std::shared_ptr<UIGoldEffectEntityData> mData;
    int range = 0;

private:
    // The flight, one step per frame; stopped with the entity's routines when it is hidden. A failure ends it
    // silently.
    engine::Task<void> Move(engine::CancellationToken token);
};
