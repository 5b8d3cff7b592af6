#pragma once

#include "engine/runtime/Timers.h"
#include "framework/core/Entity.h"
#include "framework/ui/EffectEntityData.h"

#include <any>
#include <memory>

// The hint highlight over a word tile (type 8002): shows at the data's position and hides itself LifeTime seconds
// of real time later, also while the game's time scale is 0.
class HintEffectEntity : public Entity {
public:
    static constexpr float LifeTime = 0.7f;

    HintEffectEntity() = default;
    HintEffectEntity(const HintEffectEntity& other) : Entity(other) {}

    // Makes the class available to the entity manager as "HintEffectEntity".
    static void RegisterComponentType();

    void OnShow(std::any userData) override;
    // A hint hidden early drops its pending close, so that it cannot close a later showing of the instance.
    void OnHide(bool isShutdown, std::any userData) override;
    // Hides the entity when the entity manager still shows it; otherwise nothing.
    void CloseEntity();

    std::shared_ptr<HintEffectEntityData> mData;

private:
    engine::TimerId m_CloseTimer = 0;
};
