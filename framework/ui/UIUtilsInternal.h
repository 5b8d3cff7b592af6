#pragma once

#include "engine/appfw/Asset.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <type_traits>

// What the two halves of the picture binder share: the cached family (UIUtilsCache.cpp) and the form-tracked
// bindings (UIUtilsBinding.cpp). Only those files and UIUtils.cpp include this.
namespace uiutils_detail {

using engine::Ref;
using engine::appfw::Asset;
using engine::appfw::AssetKind;
using engine::appfw::LoadAssetCallbacks;
using engine::appfw::LoadResourceStatus;

// The registry's resource component, or null.
std::shared_ptr<engine::appfw::ResourceComponent> Resources();

// Registers the reset of the binder's static state once, so that a test world's reset clears it with the
// framework's other process-wide state.
void RegisterReset();

void FrameworkError(const std::string& text);
void LogAtlasFailure(const std::string& atlasPath, const std::string& assetName, const std::string& message);
std::string NullWidgetMessage(const char* operation, const std::string& first, const std::string& second);

// An "atlas/sprite" path split at its last "/": the atlas part is empty and the name the whole path without one.
std::string AtlasPart(const std::string& imagePath);
std::string NamePart(const std::string& imagePath);

// A sprite asset as it is, a texture as a new sprite over the whole texture (pivot at the centre), else null.
std::shared_ptr<engine::Sprite> SpriteFromAsset(const engine::appfw::Asset& asset);

void Enable(engine::Behaviour& widget);

// Sets the widget's sprite. An image then takes the sprite's native size when asked (UIUtils::SetNativeSize); a
// renderer keeps the drawn size it had unless setNativeSize asks for the sprite's own.
void PutSprite(engine::Image& image, const std::shared_ptr<engine::Sprite>& sprite, bool setNativeSize);
void PutSprite(engine::SpriteRenderer& renderer, const std::shared_ptr<engine::Sprite>& sprite, bool setNativeSize);

// Ends the widget's wait in the cached family; restoreState gives it back the enabled state it had before.
void SupersedeWait(engine::Behaviour& widget, bool restoreState);

// Stores the widget in the record's Img or Renderer (OnImageLoadTask, LoadObjectTask).
template <class Task, class Widget> void SetWidget(Task& task, const engine::Ref<Widget>& obj) {
    if constexpr (std::is_same_v<Widget, engine::Image>)
        task.Img = obj;
    else
        task.Renderer = obj;
}

// Calls serve(widget, ref) with the record's live image or, failing that, its live renderer; false when neither
// is alive.
template <class Task, class Serve> bool ServeLiveWidget(const Task& task, Serve&& serve) {
    if (engine::Image* image = task.Img.Get()) {
        serve(*image, task.Img);
        return true;
    }
    if (engine::SpriteRenderer* renderer = task.Renderer.Get()) {
        serve(*renderer, task.Renderer);
        return true;
    }
    return false;
}

} // namespace uiutils_detail
