#pragma once

#include "engine/appfw/ReferencePool.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What one widget is to show through a form-tracked binding, and the loads still pending for it. Records come
// from the reference pool.
class LoadObjectTask final : public engine::appfw::IReference {
public:
    engine::Ref<engine::Image> Img;
    engine::Ref<engine::SpriteRenderer> Renderer;
    bool SetNativeSize = false;
    // The sprite's name inside the atlas; empty for a binding by path.
    std::string AtlasImageName;
    // The asset the widget is to show now: an atlas asset path or a full sprite path.
    std::string ImageName;
    // One key per pending load: the atlas asset path followed directly by the sprite name, or the full path.
    std::vector<std::string> ReferencefilePath;
    // Unscaled seconds at creation or at the last update.
    float UseTimeStamp = 0.0f;
    std::function<void(const std::shared_ptr<engine::Sprite>&)> ActionCallback;

    // A cleared record from the reference pool.
    static std::shared_ptr<LoadObjectTask> Create();
    // Empties every field and stamps the current unscaled time.
    void Clear() override;
    // True once more than `time` seconds have passed since UseTimeStamp.
    bool CanRelease(float time) const;
    // Gives the record back to the pool.
    void Release();
};
