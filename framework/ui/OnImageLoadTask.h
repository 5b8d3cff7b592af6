#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// One request waiting for a picture path or an atlas to load. A request by path carries Img or Renderer,
// SetNativeSize and SpriteCallback; a sprite from an atlas carries Img or Renderer, SetNativeSize and
// AtlasImageName; a whole-atlas request only AtlasCallback.
struct OnImageLoadTask {
    engine::Ref<engine::Image> Img;
    engine::Ref<engine::SpriteRenderer> Renderer;
    bool SetNativeSize = false;
    std::string AtlasImageName;
    std::function<void(std::shared_ptr<engine::SpriteAtlas>)> AtlasCallback;
    std::function<void(const std::shared_ptr<engine::Sprite>&)> SpriteCallback;
    // The widget's request number when it was queued; the widget is served only while this is still its latest
    // request, so that a picture arriving late never replaces one given to the widget since.
    std::uint64_t Ticket = 0;
};
