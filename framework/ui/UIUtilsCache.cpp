#include "framework/ui/UIUtils.h"

#include "engine/base/ProcessState.h"
#include "engine/render/Texture.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaString.h"
#include "framework/ui/UIUtilsInternal.h"

#include <cstdint>
#include <exception>
#include <utility>

// The cached family: sprites by path, sprites from atlases and whole atlases, kept in the shared caches for the
// run, and the clean-up of every piece of the binder's static state.

using namespace uiutils_detail;

namespace {

constexpr const char* kUIRoot = VexaConstant::Standard::PATH_UI;
constexpr const char* kModulesRoot = VexaConstant::Standard::PATH_Modules;

// A widget hidden while it waits for a cached-family load: the number of its latest request and whether it was
// enabled before its first pending request hid it.
struct WaitingWidget {
    std::uint64_t Ticket = 0;
    bool EnabledBefore = true;
};

std::unordered_map<const engine::Object*, WaitingWidget> s_Waiting;
std::uint64_t s_NextTicket = 0;
// The load that serves each registered waiting list; a failure of an older load (one that was started before
// CleanCache) leaves a newer list alone.
std::unordered_map<std::string, std::uint64_t> s_LoadOfList;
std::uint64_t s_NextLoad = 0;
bool s_ResetRegistered = false;

const engine::Object* WidgetOf(const OnImageLoadTask& task) {
    return task.Img.Identity() ? task.Img.Identity() : task.Renderer.Identity();
}

// Hides the widget for a new request and answers the request's number. A widget that already waits keeps the
// state it had before its first request.
std::uint64_t BeginWait(engine::Behaviour& widget) {
    const std::uint64_t ticket = ++s_NextTicket;
    auto found = s_Waiting.find(&widget);
    if (found == s_Waiting.end())
        s_Waiting.emplace(&widget, WaitingWidget{ticket, widget.enabled()});
    else
        found->second.Ticket = ticket;
    if (widget.enabled())
        widget.SetEnabled(false);
    return ticket;
}

// The widget's wait entry while the task is still its latest request, else the end of s_Waiting. Entries without
// a widget (whole atlases) have none.
auto LatestWait(const OnImageLoadTask& task) {
    const engine::Object* widget = WidgetOf(task);
    auto found = widget ? s_Waiting.find(widget) : s_Waiting.end();
    return found != s_Waiting.end() && found->second.Ticket == task.Ticket ? found : s_Waiting.end();
}

// Whether the entry is still its widget's latest request; it then stops waiting. Entries without a widget (whole
// atlases) always are.
bool TakeIfLatest(const OnImageLoadTask& task) {
    if (!WidgetOf(task))
        return true;
    auto found = LatestWait(task);
    if (found == s_Waiting.end())
        return false;
    s_Waiting.erase(found);
    return true;
}

// Gives a widget whose latest request could not be served the enabled state it had before it waited.
void RestoreIfLatest(const OnImageLoadTask& task) {
    auto found = LatestWait(task);
    if (found == s_Waiting.end())
        return;
    const bool enabled = found->second.EnabledBefore;
    s_Waiting.erase(found);
    ServeLiveWidget(task, [enabled](engine::Behaviour& widget, const auto&) { widget.SetEnabled(enabled); });
}

std::string Describe(const Asset& asset) {
    if (!asset)
        return "null";
    std::string name;
    if (auto sprite = asset.As<engine::Sprite>())
        name = sprite->name();
    else if (auto atlas = asset.As<engine::SpriteAtlas>())
        name = atlas->name();
    else if (auto texture = asset.As<engine::Texture2D>())
        name = texture->name();
    return name + " (" + engine::appfw::ToString(asset.Kind()) + ")";
}

void LogImageFailure(const std::string& imagePath, const std::string& assetName, const std::string& message) {
    FrameworkError(VexaString::Format("Can not load Image '{0}' from '{1}' with error message '{2}'.", imagePath,
                                      assetName, message));
}

// A load that failed or gave nothing usable: every widget still waiting for it gets its state back, and the path
// is free to load again.
void FailWaitingList(const std::string& key, std::uint64_t load) {
    auto current = s_LoadOfList.find(key);
    if (current == s_LoadOfList.end() || current->second != load)
        return;
    s_LoadOfList.erase(current);
    auto found = UIUtils::OnLoadTask.find(key);
    if (found == UIUtils::OnLoadTask.end())
        return;
    std::vector<OnImageLoadTask> waiting = std::move(found->second);
    UIUtils::OnLoadTask.erase(found);
    for (const OnImageLoadTask& task : waiting)
        RestoreIfLatest(task);
}

// The registered waiting list of a key, or null.
std::vector<OnImageLoadTask>* WaitingList(const std::string& key) {
    auto found = UIUtils::OnLoadTask.find(key);
    return found == UIUtils::OnLoadTask.end() ? nullptr : &found->second;
}

// Puts entries that could not be served back in front of what joined meanwhile.
void Requeue(const std::string& key, std::vector<OnImageLoadTask> rest) {
    std::vector<OnImageLoadTask>* list = WaitingList(key);
    if (!list || rest.empty())
        return;
    rest.insert(rest.end(), std::make_move_iterator(list->begin()), std::make_move_iterator(list->end()));
    *list = std::move(rest);
}

// Queues a request on the path's waiting list; true when this call made the list, so that it starts the load.
bool Enqueue(const std::string& key, OnImageLoadTask task) {
    auto [found, created] = UIUtils::OnLoadTask.try_emplace(key);
    found->second.push_back(std::move(task));
    return created;
}

// A widget given a cached picture now: it no longer waits for an older request of either family.
template <class Widget>
void ServeAtOnce(Widget& widget, const std::shared_ptr<engine::Sprite>& sprite, bool setNativeSize) {
    SupersedeWait(widget, false);
    Enable(widget);
    PutSprite(widget, sprite, setNativeSize);
}

// Hides the widget and queues its request under key; the request that made the list starts the load.
template <class Widget, class StartLoad>
void Wait(const Ref<Widget>& obj, const std::string& key, OnImageLoadTask task, StartLoad&& startLoad) {
    SetWidget(task, obj);
    task.Ticket = BeginWait(*obj.Get());
    if (Enqueue(key, std::move(task)))
        startLoad();
}

// The path-family request shared by image widgets and sprite renderers.
template <class Widget>
void ReplaceByPath(const char* operation, const Ref<Widget>& obj, const std::string& imagePath, bool setNativeSize,
                   int pathStyle, const UIUtils::SpriteAction& callBack) {
    RegisterReset();
    Widget* widget = obj.Get();
    if (!widget) {
        VexaDebug::Error(VexaString::Format("{0} obj is null,{1}", operation, imagePath));
        return;
    }
    UIUtils::m_LoadTask.erase(widget);
    auto cached = UIUtils::SpriteDict.find(imagePath);
    if (cached != UIUtils::SpriteDict.end()) {
        ServeAtOnce(*widget, cached->second, setNativeSize);
        if (callBack)
            callBack(widget->sprite());
        return;
    }
    OnImageLoadTask task;
    task.SetNativeSize = setNativeSize;
    task.SpriteCallback = callBack;
    Wait(obj, imagePath, std::move(task), [&] { UIUtils::LoadSprite(imagePath, pathStyle); });
}

// The atlas-family request shared by image widgets and sprite renderers.
template <class Widget>
void ReplaceFromAtlas(const char* operation, const Ref<Widget>& obj, const std::string& atlasPath,
                      const std::string& imageName, bool setNativeSize, const std::string& rootName) {
    RegisterReset();
    Widget* widget = obj.Get();
    if (!widget) {
        VexaDebug::Error(NullWidgetMessage(operation, atlasPath, imageName));
        return;
    }
    UIUtils::m_LoadTask.erase(widget);
    const std::string key = UIUtils::FormatImagePath(atlasPath, imageName);
    if (auto cached = UIUtils::SpriteDict.find(key); cached != UIUtils::SpriteDict.end()) {
        ServeAtOnce(*widget, cached->second, setNativeSize);
    } else if (auto atlas = UIUtils::AtlasDict.find(atlasPath); atlas != UIUtils::AtlasDict.end()) {
        std::shared_ptr<engine::Sprite> sprite = atlas->second ? atlas->second->GetSprite(imageName) : nullptr;
        UIUtils::SpriteDict[key] = sprite;
        ServeAtOnce(*widget, sprite, setNativeSize);
    } else {
        OnImageLoadTask task;
        task.SetNativeSize = setNativeSize;
        task.AtlasImageName = imageName;
        Wait(obj, atlasPath, std::move(task), [&] { UIUtils::LoadAtlas(atlasPath, rootName); });
    }
}

// Serves one waiting widget with its sprite; whole-atlas entries are the caller's.
void ServeWidget(const OnImageLoadTask& task, const std::shared_ptr<engine::Sprite>& sprite) {
    ServeLiveWidget(task, [&](auto& widget, const auto&) {
        PutSprite(widget, sprite, task.SetNativeSize);
        widget.SetEnabled(true);
    });
}

// Takes the waiting list of the key out to be served (callbacks may queue or clear requests meanwhile, so the
// entries are served from a list of their own); the registered list stays, empty.
std::vector<OnImageLoadTask> TakeWaiting(std::vector<OnImageLoadTask>& list) {
    std::vector<OnImageLoadTask> waiting = std::move(list);
    list.clear();
    return waiting;
}

void OnSpriteLoaded(const std::string& imagePath, const std::string& assetName, const Asset& asset,
                    std::uint64_t load) {
    std::shared_ptr<engine::Sprite> loaded = SpriteFromAsset(asset);
    if (loaded)
        UIUtils::SpriteDict[imagePath] = loaded;
    auto cached = UIUtils::SpriteDict.find(imagePath);
    if (cached == UIUtils::SpriteDict.end()) {
        LogImageFailure(imagePath, assetName, "The asset is neither a sprite nor a texture.");
        FailWaitingList(imagePath, load);
        return;
    }
    std::vector<OnImageLoadTask>* list = WaitingList(imagePath);
    if (!list)
        return;
    const std::shared_ptr<engine::Sprite> sprite = cached->second;
    std::vector<OnImageLoadTask> waiting = TakeWaiting(*list);
    std::size_t index = 0;
    try {
        for (; index < waiting.size(); ++index) {
            const OnImageLoadTask& task = waiting[index];
            if (!task.AtlasImageName.empty() || task.AtlasCallback) {
                // A whole atlas or an atlas sprite that shares the key has no load coming; do not leave it hidden.
                RestoreIfLatest(task);
                continue;
            }
            if (!TakeIfLatest(task))
                continue;
            ServeWidget(task, sprite);
            if (task.SpriteCallback)
                task.SpriteCallback(sprite);
        }
    } catch (const std::exception& error) {
        FrameworkError(VexaString::Format("asset:{1}\nasset as Sprite:{2}\n UpdataImageError = {0}",
                                          std::string(error.what()), Describe(asset),
                                          asset.Is<engine::Sprite>() ? Describe(asset) : std::string("null")));
        Requeue(imagePath, std::vector<OnImageLoadTask>(std::make_move_iterator(waiting.begin() + index + 1),
                                                        std::make_move_iterator(waiting.end())));
    }
}

void OnAtlasLoaded(const std::string& atlasPath, const std::string& assetName, const Asset& asset, std::uint64_t load) {
    if (std::shared_ptr<engine::SpriteAtlas> loaded = asset.As<engine::SpriteAtlas>())
        UIUtils::AtlasDict[atlasPath] = loaded;
    auto cached = UIUtils::AtlasDict.find(atlasPath);
    if (cached == UIUtils::AtlasDict.end()) {
        LogAtlasFailure(atlasPath, assetName, "The asset is not a sprite atlas.");
        FailWaitingList(atlasPath, load);
        return;
    }
    std::vector<OnImageLoadTask>* list = WaitingList(atlasPath);
    if (!list)
        return;
    const std::shared_ptr<engine::SpriteAtlas> atlas = cached->second;
    for (const OnImageLoadTask& task : TakeWaiting(*list)) {
        if (!task.AtlasImageName.empty()) {
            std::shared_ptr<engine::Sprite> sprite = atlas ? atlas->GetSprite(task.AtlasImageName) : nullptr;
            UIUtils::SpriteDict[UIUtils::FormatImagePath(atlasPath, task.AtlasImageName)] = sprite;
            if (TakeIfLatest(task))
                ServeWidget(task, sprite);
        } else if (task.AtlasCallback) {
            task.AtlasCallback(atlas);
        } else {
            // A request by path that shares the key has no load coming; do not leave it hidden.
            RestoreIfLatest(task);
        }
    }
}

// Starts the load behind a cache key's waiting list: the newest load of a key is the only one whose answer is
// served; a failure is logged and gives the waiting widgets back their state.
void StartCachedLoad(const std::string& key, const std::string& assetName, AssetKind kind,
                     void (*onLoaded)(const std::string&, const std::string&, const Asset&, std::uint64_t),
                     void (*logFailure)(const std::string&, const std::string&, const std::string&)) {
    const std::uint64_t load = ++s_NextLoad;
    s_LoadOfList[key] = load;
    std::shared_ptr<engine::appfw::ResourceComponent> resources = Resources();
    if (!resources) {
        logFailure(key, assetName, "There is no resource component.");
        FailWaitingList(key, load);
        return;
    }
    resources->LoadAsset(
        assetName, kind,
        LoadAssetCallbacks([key, load, onLoaded](const std::string& loadedName, const Asset& asset, float,
                                                 const std::any&) { onLoaded(key, loadedName, asset, load); },
                           [key, load, logFailure](const std::string& failedName, LoadResourceStatus,
                                                   const std::string& errorMessage, const std::any&) {
                               logFailure(key, failedName, errorMessage);
                               FailWaitingList(key, load);
                           }));
}

} // namespace

namespace uiutils_detail {

void RegisterReset() {
    if (s_ResetRegistered)
        return;
    s_ResetRegistered = true;
    engine::RegisterReset([] {
        UIUtils::CleanCache();
        s_NextTicket = 0;
        s_NextLoad = 0;
        s_ResetRegistered = false;
    });
}

void SupersedeWait(engine::Behaviour& widget, bool restoreState) {
    auto found = s_Waiting.find(&widget);
    if (found == s_Waiting.end())
        return;
    const bool enabled = found->second.EnabledBefore;
    s_Waiting.erase(found);
    if (restoreState)
        widget.SetEnabled(enabled);
}

} // namespace uiutils_detail

// ---- Sprites by path

void UIUtils::ReplaceUIImage(const Ref<engine::Image>& obj, const std::string& imagePath, bool setNativeSize,
                             int pathStyle, const SpriteAction& callBack) {
    ReplaceByPath("ReplaceUIImage", obj, imagePath, setNativeSize, pathStyle, callBack);
}

void UIUtils::ReplaceModuleImage(const Ref<engine::Image>& obj, const std::string& imagePath, bool setNativeSize,
                                 int pathStyle, const SpriteAction& callBack) {
    ReplaceByPath("ReplaceModuleImage", obj, imagePath, setNativeSize, pathStyle, callBack);
}

void UIUtils::ReplaceSpriteRenderer(const Ref<engine::SpriteRenderer>& obj, const std::string& imagePath,
                                    bool setNativeSize, int pathStyle, const SpriteAction& callBack) {
    ReplaceByPath("ReplaceSpriteRenderer", obj, imagePath, setNativeSize, pathStyle, callBack);
}

void UIUtils::LoadSprite(const std::string& imagePath, int pathStyle) {
    RegisterReset();
    std::string assetName;
    switch (pathStyle) {
    case 1:
        assetName = VexaAssetUtility::GetUISpriteAsset(imagePath, "", kUIRoot);
        break;
    case 2:
        assetName = VexaAssetUtility::GetTextureAsset(imagePath, "Texture");
        break;
    case 3:
        assetName = VexaAssetUtility::GetUIFullPathAsset(imagePath, kUIRoot);
        break;
    case 4:
        assetName = VexaAssetUtility::GetModuleFullPathAsset(imagePath, kModulesRoot);
        break;
    default:
        assetName = imagePath;
        break;
    }
    StartCachedLoad(imagePath, assetName, AssetKind::Sprite, &OnSpriteLoaded, &LogImageFailure);
}

// ---- Sprites from atlases

void UIUtils::ReplaceImageInAtlas(const Ref<engine::Image>& obj, const std::string& imagePath, bool setNativeSize) {
    ReplaceImageInAtlas(obj, AtlasPart(imagePath), NamePart(imagePath), setNativeSize, kUIRoot);
}

void UIUtils::ReplaceImageInAtlas(const Ref<engine::Image>& obj, const std::string& atlasPath,
                                  const std::string& imageName, bool setNativeSize, const std::string& rootName) {
    ReplaceFromAtlas("ReplaceImageInAtlas", obj, atlasPath, imageName, setNativeSize, rootName);
}

void UIUtils::ReplaceImageInMAtlas(const Ref<engine::Image>& obj, const std::string& imagePath, bool setNativeSize) {
    ReplaceImageInAtlas(obj, AtlasPart(imagePath), NamePart(imagePath), setNativeSize, kModulesRoot);
}

void UIUtils::ReplaceImageAtlasInModules(const Ref<engine::Image>& obj, const std::string& imagePath,
                                         bool setNativeSize) {
    ReplaceImageInAtlas(obj, AtlasPart(imagePath), NamePart(imagePath), setNativeSize, kModulesRoot);
}

void UIUtils::ReplaceImageAtlasInModules(const Ref<engine::Image>& obj, const std::string& atlasPath,
                                         const std::string& imageName, bool setNativeSize) {
    ReplaceImageInAtlas(obj, atlasPath, imageName, setNativeSize, kModulesRoot);
}

void UIUtils::ReplaceSpriteRendererInAtlas(const Ref<engine::SpriteRenderer>& obj, const std::string& imagePath,
                                           bool setNativeSize) {
    ReplaceSpriteRendererInAtlas(obj, AtlasPart(imagePath), NamePart(imagePath), setNativeSize, kUIRoot);
}

void UIUtils::ReplaceSpriteRendererInAtlas(const Ref<engine::SpriteRenderer>& obj, const std::string& atlasPath,
                                           const std::string& imageName, bool setNativeSize,
                                           const std::string& rootName) {
    ReplaceFromAtlas("ReplaceSpriteRendererInAtlas", obj, atlasPath, imageName, setNativeSize, rootName);
}

void UIUtils::ReplaceSpriteRendererInMAtlas(const Ref<engine::SpriteRenderer>& obj, const std::string& imagePath,
                                            bool setNativeSize) {
    ReplaceSpriteRendererInAtlas(obj, AtlasPart(imagePath), NamePart(imagePath), setNativeSize, kModulesRoot);
}

void UIUtils::ReplaceSpriteAtlasInModules(const Ref<engine::SpriteRenderer>& obj, const std::string& atlasPath,
                                          const std::string& imageName, bool setNativeSize) {
    ReplaceSpriteRendererInAtlas(obj, atlasPath, imageName, setNativeSize, kModulesRoot);
}

// ---- Whole atlases

void UIUtils::ReplaceAtlas(const std::string& atlasPath, const AtlasAction& callback) {
    ReplaceAtlasByRootName(atlasPath, callback, kUIRoot);
}

void UIUtils::ReplaceAtlas2(const std::string& atlasPath, const AtlasAction& callback) {
    ReplaceAtlasByRootName(atlasPath, callback, kModulesRoot);
}

void UIUtils::ReplaceAtlasByRootName(const std::string& atlasPath, const AtlasAction& callback,
                                     const std::string& rootName) {
    RegisterReset();
    if (auto cached = AtlasDict.find(atlasPath); cached != AtlasDict.end()) {
        if (callback)
            callback(cached->second);
        return;
    }
    OnImageLoadTask task;
    task.AtlasCallback = callback;
    if (Enqueue(atlasPath, std::move(task)))
        LoadAtlas(atlasPath, rootName);
}

void UIUtils::LoadAtlas(const std::string& atlasPath, const std::string& rootName) {
    RegisterReset();
    const std::string assetName = VexaAssetUtility::GetAtlasAsset(atlasPath, rootName);
    StartCachedLoad(atlasPath, assetName, AssetKind::SpriteAtlas, &OnAtlasLoaded, &LogAtlasFailure);
}

// ---- Lifetime

void UIUtils::Init() {
    SpriteDict.clear();
    AtlasDict.clear();
    GrayMaterial.reset();
    MaterialDict.clear();
    // A list with nobody waiting belongs to a load that has ended; dropping it lets the path load again.
    std::erase_if(OnLoadTask, [](const auto& entry) {
        if (!entry.second.empty())
            return false;
        s_LoadOfList.erase(entry.first);
        return true;
    });
}

void UIUtils::CleanCache() {
    SpriteDict.clear();
    AtlasDict.clear();
    OnLoadTask.clear();
    m_LoadTask.clear();
    s_Waiting.clear();
    s_LoadOfList.clear();
    TextureDict.clear();
    GrayMaterial.reset();
    MaterialDict.clear();
}
