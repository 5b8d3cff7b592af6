#pragma once

#include "engine/appfw/Asset.h"
#include "engine/appfw/UIFormLogic.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ui/LoadObjectTask.h"
#include "framework/ui/OnImageLoadTask.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The picture binder of every screen: puts sprites into image widgets and sprite renderers by asset path, through
// the resource component of the registry.
//
// Shared caches: a path already cached is served inside the call. Otherwise the widget is hidden and waits for
// the path's one load, which serves every widget that waited meanwhile. A failed load is logged, gives each
// waiting widget back the enabled state it had, and leaves the path free to load again. A widget is only ever
// given the picture it asked for last: a load that arrives after the widget was given another picture leaves it
// alone.
//
// Form-tracked bindings (ReplaceImageSpriteAsset, ReplaceRendererSpriteAsset): nothing is cached here; each bound
// widget holds one use of its asset in the resource component under the name of its form, given back when the
// form closes (UnloadDependencyObjFromAsset). The widget keeps its picture while a load is pending.
//
// The cached family is in UIUtilsCache.cpp, the form-tracked bindings in UIUtilsBinding.cpp, and what both use
// (UIUtilsInternal.h) in UIUtils.cpp. Main thread only.
class UIUtils {
public:
    using SpriteAction = std::function<void(const std::shared_ptr<engine::Sprite>&)>;
    using AtlasAction = std::function<void(std::shared_ptr<engine::SpriteAtlas>)>;

    // Every sprite served so far, by the caller's raw path or by FormatImagePath(atlas path, sprite name).
    static inline std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> SpriteDict;
    // Every atlas loaded so far, by the caller's atlas path.
    static inline std::unordered_map<std::string, std::shared_ptr<engine::SpriteAtlas>> AtlasDict;
    // The waiting list of each raw sprite path or atlas path whose load was started.
    static inline std::unordered_map<std::string, std::vector<OnImageLoadTask>> OnLoadTask;
    // The form-tracked load task of each widget, by the widget's identity.
    static inline std::unordered_map<const engine::Object*, std::shared_ptr<LoadObjectTask>> m_LoadTask;

    // Sprites by path. pathStyle turns the raw path into the asset path: 1 a UI sprite ("UI" root, ".png"), 2 a
    // texture ("Texture" root), 3 a full path under "UI", 4 a full path under "Modules", any other the raw path.
    static void ReplaceUIImage(const engine::Ref<engine::Image>& obj, const std::string& imagePath,
                               bool setNativeSize = false, int pathStyle = 1, const SpriteAction& callBack = nullptr);
    static void ReplaceModuleImage(const engine::Ref<engine::Image>& obj, const std::string& imagePath,
                                   bool setNativeSize = false, int pathStyle = 1,
                                   const SpriteAction& callBack = nullptr);
    // A renderer keeps its drawn size unless setNativeSize asks for the sprite's own.
    static void ReplaceSpriteRenderer(const engine::Ref<engine::SpriteRenderer>& obj, const std::string& imagePath,
                                      bool setNativeSize = false, int pathStyle = 1,
                                      const SpriteAction& callBack = nullptr);
    // Starts the load of one raw path.
    static void LoadSprite(const std::string& imagePath, int pathStyle);

    // Sprites from atlases. An imagePath is split at its last "/" into the atlas path and the sprite name.
    static void ReplaceImageInAtlas(const engine::Ref<engine::Image>& obj, const std::string& imagePath,
                                    bool setNativeSize = false);
    static void ReplaceImageInAtlas(const engine::Ref<engine::Image>& obj, const std::string& atlasPath,
                                    const std::string& imageName, bool setNativeSize, const std::string& rootName);
    static void ReplaceImageInMAtlas(const engine::Ref<engine::Image>& obj, const std::string& imagePath,
                                     bool setNativeSize = false);
    static void ReplaceImageAtlasInModules(const engine::Ref<engine::Image>& obj, const std::string& imagePath,
                                           bool setNativeSize = false);
    static void ReplaceImageAtlasInModules(const engine::Ref<engine::Image>& obj, const std::string& atlasPath,
                                           const std::string& imageName, bool setNativeSize);
    static void ReplaceSpriteRendererInAtlas(const engine::Ref<engine::SpriteRenderer>& obj,
                                             const std::string& imagePath, bool setNativeSize = false);
    static void ReplaceSpriteRendererInAtlas(const engine::Ref<engine::SpriteRenderer>& obj,
                                             const std::string& atlasPath, const std::string& imageName,
                                             bool setNativeSize, const std::string& rootName);
    static void ReplaceSpriteRendererInMAtlas(const engine::Ref<engine::SpriteRenderer>& obj,
                                              const std::string& imagePath, bool setNativeSize = false);
    static void ReplaceSpriteAtlasInModules(const engine::Ref<engine::SpriteRenderer>& obj,
                                            const std::string& atlasPath, const std::string& imageName,
                                            bool setNativeSize);

    // Whole atlases: the callback gets the atlas once it is loaded (at once when cached). ReplaceAtlas looks under
    // "UI", ReplaceAtlas2 under "Modules". ReplaceAtlas2 also serves as a handler of engine::SpriteAtlasManager's
    // late requests (a sprite naming an atlas by tag that is not loaded yet): the tag is taken as the atlas path.
    static void ReplaceAtlas(const std::string& atlasPath, const AtlasAction& callback);
    static void ReplaceAtlas2(const std::string& atlasPath, const AtlasAction& callback);
    static void ReplaceAtlasByRootName(const std::string& atlasPath, const AtlasAction& callback,
                                       const std::string& rootName);
    // Starts the load of one atlas.
    static void LoadAtlas(const std::string& atlasPath, const std::string& rootName);

    // "{atlasPath}/{imageName}", the cache key of a sprite from an atlas.
    static std::string FormatImagePath(const std::string& atlasPath, const std::string& imageName);
    // The widget's native size (engine::Image::SetNativeSize: the sprite's rectangle divided by its pixels per unit
    // over the canvas's 100), scaled by pixels per unit / 100 so that the widget is as large as the sprite's
    // rectangle in pixels.
    static void SetNativeSize(const engine::Ref<engine::Image>& img);

    // Drops the cached sprites and atlases; paths that are not loading may load again.
    static void Init();
    // Back to nothing cached, nothing waiting and no form-tracked task.
    static void CleanCache();

    // Form-tracked bindings. An empty atlasName binds by path: imageName is then the sprite's full path under
    // rootName, extension included. The forms with a form take its scene object's name.
    static void ReplaceImageSpriteAsset(const engine::Ref<engine::appfw::UIFormLogic>& formBase,
                                        const engine::Ref<engine::Image>& obj, const std::string& imagePath,
                                        bool setNativeSize, const std::string& rootName,
                                        const SpriteAction& ac = nullptr);
    static void ReplaceImageSpriteAsset(const engine::Ref<engine::appfw::UIFormLogic>& formBase,
                                        const engine::Ref<engine::Image>& obj, const std::string& atlasName,
                                        const std::string& imageName, bool setNativeSize, const std::string& rootName,
                                        const SpriteAction& ac = nullptr);
    static void ReplaceImageSpriteAsset(const std::string& formName, const engine::Ref<engine::Image>& obj,
                                        const std::string& atlasName, const std::string& imageName, bool setNativeSize,
                                        const std::string& rootName, const SpriteAction& ac = nullptr);
    static void ReplaceRendererSpriteAsset(const engine::Ref<engine::appfw::UIFormLogic>& formBase,
                                           const engine::Ref<engine::SpriteRenderer>& obj, const std::string& imagePath,
                                           bool setNativeSize, const std::string& rootName,
                                           const SpriteAction& ac = nullptr);
    static void ReplaceRendererSpriteAsset(const engine::Ref<engine::appfw::UIFormLogic>& formBase,
                                           const engine::Ref<engine::SpriteRenderer>& obj, const std::string& atlasName,
                                           const std::string& imageName, bool setNativeSize,
                                           const std::string& rootName, const SpriteAction& ac = nullptr);
    static void ReplaceRendererSpriteAsset(const std::string& formName, const engine::Ref<engine::SpriteRenderer>& obj,
                                           const std::string& atlasName, const std::string& imageName,
                                           bool setNativeSize, const std::string& rootName,
                                           const SpriteAction& ac = nullptr);

    // Gives back every use bound under the form's name, then sweeps old tasks.
    static void UnloadDependencyObjFromAsset(const engine::Ref<engine::appfw::UIFormLogic>& formBase);
    static void UnloadDependencyObjFromAsset(const std::string& formName);
    // Drops the tasks of every form that were made or updated more than the resource component's release
    // interval (60 s) ago.
    static void ReleaseUnusedTasks();
};
