#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/VexaInstance.h"

namespace engine {
class Image;
}

// The chosen screen background, kept in the decoration record, and its picture.
class DecorateManager : public VexaInstance<DecorateManager> {
public:
    // Makes the background current. An id that is no "BackgroundInfo" row is refused with a logged error and
    // reports nothing; otherwise updateBg reports its use and pushes 7000 "RefreshBackground".
    void SetCurBackground(int backgroundId, bool updateBg);
    // Loads the current background's picture (its blurred form when setBlur) into the image.
    void SetSpriteOfBackground(const engine::Ref<engine::Image>& bg, bool setBlur);

private:
    friend class VexaInstance<DecorateManager>;
    DecorateManager() = default;
};
