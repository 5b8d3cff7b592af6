#pragma once

#include "engine/appfw/Asset.h"
#include "engine/appfw/UIFormLogic.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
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
// (UIUtilsInternal.h) in UIUtils.cpp. Materials, textures and measures are in UIUtilsMedia.cpp, network images
// in UIUtilsNetImage.cpp and screen captures in UIUtilsCapture.cpp. Main thread only.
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

    // Materials and textures. Loads go through the registry's resource component; a failed load is logged and
    // changes nothing, and an error while applying a loaded asset is logged and ends that callback. Nothing
    // loaded here is given back.
    using MaterialAction = std::function<void(const std::shared_ptr<engine::Material>&)>;
    using TextureAction = std::function<void(const std::shared_ptr<engine::Texture>&)>;
    using FailAction = std::function<void()>;

    // Textures of raw-image widgets by the caller's raw path.
    static inline std::unordered_map<std::string, std::shared_ptr<engine::Texture2D>> TextureDict;
    // The material "GrayImage" once it was loaded.
    static inline std::shared_ptr<engine::Material> GrayMaterial;
    // Every UI material loaded by ReplaceImageMaterial, by asset path.
    static inline std::unordered_map<std::string, std::shared_ptr<engine::Material>> MaterialDict;

    // The texture at the texture path of imagePath, cached by imagePath; a miss starts a load of its own.
    static void ReplaceRawImageInTextures(const engine::Ref<engine::RawImage>& obj, const std::string& imagePath);
    // The UI material materialPath (under rootName) on obj, cached by its asset path. A widget that asked for
    // another material meanwhile keeps that one when this load arrives.
    static void ReplaceImageMaterial(const engine::Ref<engine::Image>& obj, const std::string& materialPath,
                                     const std::string& rootName);
    // Gray puts "GrayImage" on every image under root (inactive ones too); no gray gives each its default material.
    static void SetGray(const engine::Ref<engine::Transform>& root, bool gray, const std::string& rootName);
    // One widget; a widget already showing a material named "GrayImage" is left alone.
    static void SetGray(const engine::Ref<engine::Image>& img, bool gray, const std::string& rootName);
    // "_MainTex" of the renderer's shared material number idx.
    static void ReplaceMaterialTexture(const engine::Ref<engine::Renderer>& matRenderer, int idx,
                                       const std::string& materialPath);
    static void ReplaceMaterialTexture(const std::shared_ptr<engine::Material>& material,
                                       const std::string& materialPath);
    static void ReplaceMaterialEmissionTexture(const std::shared_ptr<engine::Material>& material,
                                               const std::string& emissionFile);
    // Sets "_MainTex", and "_EmissionMap" when emission is given.
    static void ReplaceMaterialEmissionTexture(const std::shared_ptr<engine::Material>& material,
                                               const std::shared_ptr<engine::Texture>& mainTex,
                                               const std::shared_ptr<engine::Texture>& emission);
    // Slot idx of the renderer's shared materials.
    static void ReplaceMaterial(const engine::Ref<engine::Renderer>& matRenderer, int idx,
                                const std::string& materialPath);
    static void ReplaceMaterial(const std::string& materialPath, const MaterialAction& onSucceed);
    // An empty callBack is logged as an error when the texture arrives.
    static void OutputTexture(const std::string& texPath, const TextureAction& callBack);
    static void OutputMaterial(const std::string& materialPath, const MaterialAction& callBack, bool isOther);

    // Network images: a GET through the registry's web-request component, answered on the frame loop. The widget
    // is disabled until the picture arrives; an empty url, a failed download, an answer above NetImageMaxBytes,
    // or a picture that does not decode or is larger than NetImageMaxSide on a side fail through onFail. Nothing
    // is cached. The fallback forms run the caller's onFail first and then show their fallback picture.
    static constexpr std::size_t NetImageMaxBytes = 8u * 1024u * 1024u;
    static constexpr int NetImageMaxSide = 4096;
    static void GetNetImage(const std::string& url, const engine::Ref<engine::Image>& uiImage,
                            const SpriteAction& onSucceed, const FailAction& onFail, bool isCenterPivot = false);
    static void GetNetImage(const std::string& url, const engine::Ref<engine::Image>& uiImage,
                            const std::string& defaultImage, const SpriteAction& onSucceed, const FailAction& onFail,
                            bool isCenterPivot = false);
    static void GetNetImage(const std::string& url, const engine::Ref<engine::Image>& uiImage,
                            const std::string& defaultAltas, const std::string& defaultImage,
                            const SpriteAction& onSucceed, const FailAction& onFail, const std::string& rootName,
                            bool isCenterPivot = false);

    // Screen captures, drawn off screen (engine::video::ScreenCapture) into a 24-bit RGB texture. A saved capture
    // is written as "<name>.png" in the read-write folder "CacheImage"; a name that would leave the folder is
    // refused (logged) and nothing is written.
    // Waits for the end of the frame, then saves the screen area of rectT, seen through the registry's UI camera.
    static engine::Task<void>
    CaptureVexaScreenShot(engine::Ref<engine::RectTransform> rectT, std::string name,
                          engine::CancellationToken token = engine::CancellationToken::None());
    static std::shared_ptr<engine::Texture2D> CaptureVexaScreenShot(const engine::Rect& rect, const std::string& name);
    static std::shared_ptr<engine::Texture2D> CaptureVexaScreenShot(const engine::Rect& rect, bool save,
                                                                    const std::string& name);
    // What the camera alone sees, in rect, saved.
    static std::shared_ptr<engine::Texture2D> CaptureCamera(const engine::Ref<engine::Camera>& camera,
                                                            const engine::Rect& rect, const std::string& name);
    // The file a capture of `name` is written to; empty when the name is refused.
    static std::string CaptureFilePath(const std::string& name);

    // The screen rectangle between the element's bottom-left and top-right world corners, through watchCamera
    // (a screen-space overlay when there is none).
    static engine::Rect GetScreenCoordinates(const engine::Ref<engine::RectTransform>& uiElement,
                                             const engine::Ref<engine::Camera>& watchCamera);
    // The summed advance of the text's characters (its first line with isSplit) at its font size; 0 for none.
    static float GetTextWidth(const engine::Ref<engine::Text>& text, bool isSplit);
    // The screen height over 1920, never below 1.
    static float GetHeightScale();
    // Every particle renderer under targer gets the sorting order of the nearest canvas at or above transform
    // plus zOrder.
    static void SetParticleOrder(const engine::Ref<engine::Transform>& transform,
                                 const engine::Ref<engine::GameObject>& targer, int zOrder);
    static void SetParticleOrder(const engine::Ref<engine::GameObject>& targer, int targerOrder, int zOrder);
};
