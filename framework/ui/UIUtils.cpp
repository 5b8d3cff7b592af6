#include "framework/ui/UIUtils.h"

#include "engine/appfw/ResourceComponent.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/RectTransform.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaInstanceRegistry.h"
#include "framework/core/VexaString.h"
#include "framework/core/VexaStringExt.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

using engine::Ref;
using engine::appfw::Asset;
using engine::appfw::AssetKind;
using engine::appfw::LoadAssetCallbacks;
using engine::appfw::LoadResourceStatus;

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

// The caches live for the run; a test world resets them with the framework's other static instances.
void RegisterReset() {
    if (s_ResetRegistered)
        return;
    s_ResetRegistered = true;
    VexaInstanceRegistry::Register([] {
        UIUtils::CleanCache();
        s_NextTicket = 0;
        s_NextLoad = 0;
        s_ResetRegistered = false;
    });
}

const engine::Object* WidgetOf(const OnImageLoadTask& task) {
    return task.Img.Identity() ? task.Img.Identity() : task.Renderer.Identity();
}

engine::Behaviour* BehaviourOf(const OnImageLoadTask& task) {
    if (engine::Image* image = task.Img.Get())
        return image;
    return task.Renderer.Get();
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

// Whether the entry is still its widget's latest request; it then stops waiting. Entries without a widget (whole
// atlases) always are.
bool TakeIfLatest(const OnImageLoadTask& task) {
    const engine::Object* widget = WidgetOf(task);
    if (!widget)
        return true;
    auto found = s_Waiting.find(widget);
    if (found == s_Waiting.end() || found->second.Ticket != task.Ticket)
        return false;
    s_Waiting.erase(found);
    return true;
}

// Gives a widget whose latest request could not be served the enabled state it had before it waited.
void RestoreIfLatest(const OnImageLoadTask& task) {
    const engine::Object* widget = WidgetOf(task);
    if (!widget)
        return;
    auto found = s_Waiting.find(widget);
    if (found == s_Waiting.end() || found->second.Ticket != task.Ticket)
        return;
    const bool enabled = found->second.EnabledBefore;
    s_Waiting.erase(found);
    if (engine::Behaviour* behaviour = BehaviourOf(task))
        behaviour->SetEnabled(enabled);
}

// A widget given a picture now no longer waits for an older request of either family.
void SupersedeBindingTask(const engine::Object* widget) {
    UIUtils::m_LoadTask.erase(widget);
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

void Enable(engine::Behaviour& widget) {
    if (!widget.enabled())
        widget.SetEnabled(true);
}

// Sets a renderer's sprite; it keeps the drawn size it had unless setNativeSize asks for the sprite's own.
void SetRendererSprite(engine::SpriteRenderer& renderer, const std::shared_ptr<engine::Sprite>& sprite,
                       bool setNativeSize) {
    const engine::Vector2 size = renderer.size();
    renderer.SetSprite(sprite);
    if (setNativeSize && sprite)
        renderer.SetSize(engine::Vector2(sprite->rect().width / sprite->pixelsPerUnit(),
                                         sprite->rect().height / sprite->pixelsPerUnit()));
    else
        renderer.SetSize(size);
}

// The size of one axis of the rectangle; a root rectangle stands for a canvas, so only its size delta is its own.
float CurrentSize(const engine::RectTransform& rect, bool vertical) {
    if (rect.IsRoot())
        return vertical ? rect.sizeDelta().y : rect.sizeDelta().x;
    return vertical ? rect.rect().height : rect.rect().width;
}

// Sets the size of one axis keeping the anchors: only the size delta takes up the change.
void SetSizeWithCurrentAnchors(engine::RectTransform& rect, bool vertical, float size) {
    engine::Vector2 sizeDelta = rect.sizeDelta();
    float& own = vertical ? sizeDelta.y : sizeDelta.x;
    own += size - CurrentSize(rect, vertical);
    rect.SetSizeDelta(sizeDelta);
}

std::shared_ptr<engine::Sprite> SpriteFromAsset(const Asset& asset) {
    if (std::shared_ptr<engine::Sprite> sprite = asset.As<engine::Sprite>())
        return sprite;
    if (std::shared_ptr<engine::Texture2D> texture = asset.As<engine::Texture2D>())
        return engine::Sprite::Create(texture, engine::Vector2(0.5f, 0.5f));
    return nullptr;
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

void FrameworkError(const std::string& text) {
    engine::Log::Write(engine::LogLevel::Error, text);
}

void LogImageFailure(const std::string& imagePath, const std::string& assetName, const std::string& message) {
    FrameworkError(VexaString::Format("Can not load Image '{0}' from '{1}' with error message '{2}'.", imagePath,
                                      assetName, message));
}

void LogAtlasFailure(const std::string& atlasPath, const std::string& assetName, const std::string& message) {
    FrameworkError(VexaString::Format("Can not load Atlas '{0}' from '{1}' with error message '{2}'.", atlasPath,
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

std::string AtlasPart(const std::string& imagePath) {
    const std::size_t slash = imagePath.rfind('/');
    return slash == std::string::npos ? std::string() : imagePath.substr(0, slash);
}

std::string NamePart(const std::string& imagePath) {
    const std::size_t slash = imagePath.rfind('/');
    return slash == std::string::npos ? imagePath : imagePath.substr(slash + 1);
}

std::string NullWidgetMessage(const char* operation, const std::string& first, const std::string& second) {
    return VexaString::Format("{0} obj is null,{1}-{2}", operation, first, second);
}

// The path-family request shared by image widgets and sprite renderers.
template <class Widget, class Apply>
void ReplaceByPath(const char* operation, const Ref<Widget>& obj, const std::string& imagePath, bool setNativeSize,
                   int pathStyle, const UIUtils::SpriteAction& callBack, Apply apply) {
    RegisterReset();
    Widget* widget = obj.Get();
    if (!widget) {
        VexaDebug::Error(VexaString::Format("{0} obj is null,{1}", operation, imagePath));
        return;
    }
    SupersedeBindingTask(widget);
    auto cached = UIUtils::SpriteDict.find(imagePath);
    if (cached != UIUtils::SpriteDict.end()) {
        SupersedeWait(*widget, false);
        Enable(*widget);
        apply(*widget, cached->second, setNativeSize);
        if (callBack)
            callBack(widget->sprite());
        return;
    }
    OnImageLoadTask task;
    if constexpr (std::is_same_v<Widget, engine::Image>)
        task.Img = obj;
    else
        task.Renderer = obj;
    task.SetNativeSize = setNativeSize;
    task.SpriteCallback = callBack;
    task.Ticket = BeginWait(*widget);
    if (Enqueue(imagePath, std::move(task)))
        UIUtils::LoadSprite(imagePath, pathStyle);
}

void ApplyImage(engine::Image& image, const std::shared_ptr<engine::Sprite>& sprite, bool setNativeSize) {
    image.SetSprite(sprite);
    if (setNativeSize)
        UIUtils::SetNativeSize(Ref<engine::Image>(&image));
}

void ApplyRenderer(engine::SpriteRenderer& renderer, const std::shared_ptr<engine::Sprite>& sprite,
                   bool setNativeSize) {
    SetRendererSprite(renderer, sprite, setNativeSize);
}

// The atlas-family request shared by image widgets and sprite renderers.
template <class Widget, class Apply>
void ReplaceFromAtlas(const char* operation, const Ref<Widget>& obj, const std::string& atlasPath,
                      const std::string& imageName, bool setNativeSize, const std::string& rootName, Apply apply) {
    RegisterReset();
    Widget* widget = obj.Get();
    if (!widget) {
        VexaDebug::Error(NullWidgetMessage(operation, atlasPath, imageName));
        return;
    }
    SupersedeBindingTask(widget);
    const std::string key = UIUtils::FormatImagePath(atlasPath, imageName);
    std::shared_ptr<engine::Sprite> sprite;
    if (auto cached = UIUtils::SpriteDict.find(key); cached != UIUtils::SpriteDict.end()) {
        sprite = cached->second;
    } else if (auto atlas = UIUtils::AtlasDict.find(atlasPath); atlas != UIUtils::AtlasDict.end()) {
        sprite = atlas->second ? atlas->second->GetSprite(imageName) : nullptr;
        UIUtils::SpriteDict[key] = sprite;
    } else {
        OnImageLoadTask task;
        if constexpr (std::is_same_v<Widget, engine::Image>)
            task.Img = obj;
        else
            task.Renderer = obj;
        task.SetNativeSize = setNativeSize;
        task.AtlasImageName = imageName;
        task.Ticket = BeginWait(*widget);
        if (Enqueue(atlasPath, std::move(task)))
            UIUtils::LoadAtlas(atlasPath, rootName);
        return;
    }
    SupersedeWait(*widget, false);
    Enable(*widget);
    apply(*widget, sprite, setNativeSize);
}

// Serves one waiting widget with its sprite; whole-atlas entries are the caller's.
void ServeWidget(const OnImageLoadTask& task, const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* image = task.Img.Get()) {
        image->SetSprite(sprite);
        if (task.SetNativeSize)
            UIUtils::SetNativeSize(task.Img);
        image->SetEnabled(true);
    } else if (engine::SpriteRenderer* renderer = task.Renderer.Get()) {
        SetRendererSprite(*renderer, sprite, task.SetNativeSize);
        renderer->SetEnabled(true);
    }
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
    // Callbacks may queue or clear requests, so the entries are served from a list of their own.
    std::vector<OnImageLoadTask> waiting = std::move(*list);
    list->clear();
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
    std::vector<OnImageLoadTask> waiting = std::move(*list);
    list->clear();
    for (const OnImageLoadTask& task : waiting) {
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

std::shared_ptr<engine::appfw::ResourceComponent> Resources() {
    return VexaGameEntryBase::Resource();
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

// The widget's form-tracked task, or null.
std::shared_ptr<LoadObjectTask> FindTask(const engine::Object* widget) {
    auto found = UIUtils::m_LoadTask.find(widget);
    return found == UIUtils::m_LoadTask.end() ? nullptr : found->second;
}

// The asset a binding names and the key of its pending load.
struct BindingTarget {
    std::string ImageName;
    std::string Key;
};

BindingTarget TargetOf(const std::string& atlasName, const std::string& imageName, bool isAtlas,
                       const std::string& rootName) {
    if (isAtlas) {
        std::string atlas = VexaAssetUtility::GetAtlasAsset(atlasName, rootName);
        return {atlas, atlas + imageName};
    }
    std::string path = VexaAssetUtility::GetUIFullPathAsset(imageName, rootName);
    return {path, path};
}

bool TaskNames(const LoadObjectTask& task, const BindingTarget& target, const std::string& imageName, bool isAtlas) {
    return task.ImageName == target.ImageName && (!isAtlas || task.AtlasImageName == imageName);
}

void RemoveKey(const engine::Object* widget, const std::shared_ptr<LoadObjectTask>& task, const std::string& key) {
    auto& keys = task->ReferencefilePath;
    auto found = std::find(keys.begin(), keys.end(), key);
    if (found != keys.end())
        keys.erase(found);
    if (keys.empty()) {
        auto current = UIUtils::m_LoadTask.find(widget);
        if (current != UIUtils::m_LoadTask.end() && current->second == task)
            UIUtils::m_LoadTask.erase(current);
    }
}

// The task now names the asset just bound, so loads still pending for the widget become stale.
void HandleExisting(const engine::Object* widget, const std::string& atlasName, const std::string& imageName,
                    bool isAtlas, const std::string& rootName) {
    std::shared_ptr<LoadObjectTask> task = FindTask(widget);
    if (!task)
        return;
    const BindingTarget target = TargetOf(atlasName, imageName, isAtlas, rootName);
    if (TaskNames(*task, target, imageName, isAtlas))
        return;
    task->ImageName = target.ImageName;
    task->AtlasImageName = isAtlas ? imageName : std::string();
    RemoveKey(widget, task, target.Key);
}

std::shared_ptr<engine::Sprite> SpriteForBinding(const Asset& target, const std::string& imageName, bool& usable) {
    usable = true;
    if (std::shared_ptr<engine::SpriteAtlas> atlas = target.As<engine::SpriteAtlas>())
        return atlas->GetSprite(imageName);
    if (target.Is<engine::Sprite>() || target.Is<engine::Texture2D>())
        return SpriteFromAsset(target);
    usable = false;
    return nullptr;
}

// Fills a new or existing task with the widget's latest request; a pending key is added for an asset it did not
// name yet.
template <class Widget>
void UpdateTask(LoadObjectTask& task, const Ref<Widget>& obj, const std::string& atlasName,
                const std::string& imageName, bool isAtlas, const std::string& rootName, bool setNativeSize,
                const UIUtils::SpriteAction& ac) {
    task.UseTimeStamp = engine::Time::UnscaledTime();
    if constexpr (std::is_same_v<Widget, engine::Image>)
        task.Img = obj;
    else
        task.Renderer = obj;
    task.ActionCallback = ac;
    task.SetNativeSize = setNativeSize;
    const BindingTarget target = TargetOf(atlasName, imageName, isAtlas, rootName);
    if (TaskNames(task, target, imageName, isAtlas))
        return;
    task.ImageName = target.ImageName;
    task.AtlasImageName = isAtlas ? imageName : std::string();
    if (std::find(task.ReferencefilePath.begin(), task.ReferencefilePath.end(), target.Key) ==
        task.ReferencefilePath.end())
        task.ReferencefilePath.push_back(target.Key);
}

// Serves a completed form-tracked load: the widget's task decides whether the asset is still wanted.
void OnBindingLoaded(const std::string& formName, const Ref<engine::Object>& widget, const std::string& assetName,
                     const std::string& key, const Asset& asset, const std::shared_ptr<engine::Sprite>& sprite) {
    std::shared_ptr<engine::appfw::ResourceComponent> resources = Resources();
    const auto giveBack = [&] {
        if (resources)
            resources->UnloadAsset(asset);
    };
    std::shared_ptr<LoadObjectTask> task = FindTask(widget.Identity());
    if (!task) {
        giveBack();
        return;
    }
    if (task->ImageName == assetName) {
        bool served = false;
        if (engine::Image* image = task->Img.Get()) {
            if (resources)
                resources->AddAssetDependencyResource(formName, task->Img, assetName);
            image->SetSprite(sprite);
            if (task->SetNativeSize)
                UIUtils::SetNativeSize(task->Img);
            image->SetEnabled(true);
            served = true;
        } else if (engine::SpriteRenderer* renderer = task->Renderer.Get()) {
            if (resources)
                resources->AddAssetDependencyResource(formName, task->Renderer, assetName);
            SetRendererSprite(*renderer, sprite, task->SetNativeSize);
            renderer->SetEnabled(true);
            served = true;
        } else {
            // Nobody is left to hold the use the load took.
            giveBack();
        }
        RemoveKey(widget.Identity(), task, key);
        if (served && task->ActionCallback)
            task->ActionCallback(sprite);
        return;
    }
    giveBack();
    RemoveKey(widget.Identity(), task, key);
}

// A failed form-tracked load ends only its own key; a later request of the widget still applies when it arrives.
void OnBindingFailed(const Ref<engine::Object>& widget, const std::string& key) {
    if (std::shared_ptr<LoadObjectTask> task = FindTask(widget.Identity()))
        RemoveKey(widget.Identity(), task, key);
}

Ref<engine::Object> WidgetFromUserData(const std::any& userData) {
    if (const Ref<engine::Object>* widget = std::any_cast<Ref<engine::Object>>(&userData))
        return *widget;
    return {};
}

} // namespace

// ---- Sprites by path

void UIUtils::ReplaceUIImage(const Ref<engine::Image>& obj, const std::string& imagePath, bool setNativeSize,
                             int pathStyle, const SpriteAction& callBack) {
    ReplaceByPath("ReplaceUIImage", obj, imagePath, setNativeSize, pathStyle, callBack, &ApplyImage);
}

void UIUtils::ReplaceModuleImage(const Ref<engine::Image>& obj, const std::string& imagePath, bool setNativeSize,
                                 int pathStyle, const SpriteAction& callBack) {
    ReplaceByPath("ReplaceModuleImage", obj, imagePath, setNativeSize, pathStyle, callBack, &ApplyImage);
}

void UIUtils::ReplaceSpriteRenderer(const Ref<engine::SpriteRenderer>& obj, const std::string& imagePath,
                                    bool setNativeSize, int pathStyle, const SpriteAction& callBack) {
    ReplaceByPath("ReplaceSpriteRenderer", obj, imagePath, setNativeSize, pathStyle, callBack, &ApplyRenderer);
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
    ReplaceFromAtlas("ReplaceImageInAtlas", obj, atlasPath, imageName, setNativeSize, rootName, &ApplyImage);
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
    ReplaceFromAtlas("ReplaceSpriteRendererInAtlas", obj, atlasPath, imageName, setNativeSize, rootName,
                     &ApplyRenderer);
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

// ---- Utilities and lifetime

std::string UIUtils::FormatImagePath(const std::string& atlasPath, const std::string& imageName) {
    return VexaString::Format("{0}/{1}", atlasPath, imageName);
}

void UIUtils::SetNativeSize(const Ref<engine::Image>& img) {
    engine::Image* image = img.Get();
    if (!image)
        return;
    image->SetNativeSize();
    const std::shared_ptr<engine::Sprite>& sprite = image->sprite();
    if (!sprite || sprite->pixelsPerUnit() == 100.0f)
        return;
    Ref<engine::RectTransform> rect = image->rectTransform();
    if (!rect)
        return;
    const float scale = sprite->pixelsPerUnit() / 100.0f;
    SetSizeWithCurrentAnchors(*rect, false, CurrentSize(*rect, false) * scale);
    SetSizeWithCurrentAnchors(*rect, true, CurrentSize(*rect, true) * scale);
}

void UIUtils::Init() {
    SpriteDict.clear();
    AtlasDict.clear();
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
}

// ---- Form-tracked bindings

namespace {

// The name of the form's scene object; a missing form is refused with an error naming the operation.
bool FormNameOf(const char* operation, const Ref<engine::appfw::UIFormLogic>& formBase, std::string& name) {
    engine::appfw::UIFormLogic* form = formBase.Get();
    if (!form) {
        VexaDebug::Error(VexaString::Format("{0} formBase is null", operation));
        return false;
    }
    name = form->Name();
    return true;
}

// Releases the widget from a wait of the cached family: a form-tracked picture never hides its widget.
void LeaveCachedWait(engine::Behaviour& widget) {
    SupersedeWait(widget, true);
}

// The steps of a form-tracked binding that differ between a picture widget and a sprite renderer.
template <class Widget> struct FormBindingSteps {
    void (*HandleExisting)(const Ref<Widget>& obj, const std::string& atlasName, const std::string& imageName,
                           bool isAtlas, const std::string& rootName);
    void (*Apply)(const Ref<Widget>& obj, const Asset& target, const std::string& imageName, bool setNativeSize,
                  const UIUtils::SpriteAction& ac);
    void (*LoadNew)(const std::string& formName, const Ref<Widget>& obj, const std::string& atlasName,
                    const std::string& imageName, bool isAtlas, const std::string& rootName, bool setNativeSize,
                    const UIUtils::SpriteAction& ac);
};

// Binds the sprite to the widget under the form's name: an asset the form already holds is applied at once,
// anything else is loaded. Without an atlas name the image name is a path under the root.
template <class Widget>
void ReplaceSpriteAsset(const char* operation, const FormBindingSteps<Widget>& steps, const std::string& formName,
                        const Ref<Widget>& obj, const std::string& atlasName, const std::string& imageName,
                        bool setNativeSize, const std::string& rootName, const UIUtils::SpriteAction& ac) {
    RegisterReset();
    Widget* widget = obj.Get();
    if (!widget) {
        VexaDebug::Error(NullWidgetMessage(operation, atlasName, imageName));
        return;
    }
    std::shared_ptr<engine::appfw::ResourceComponent> resources = Resources();
    if (!resources) {
        VexaDebug::Error(
            VexaString::Format("{0} has no resource component,{1}-{2}", std::string(operation), atlasName, imageName));
        return;
    }
    LeaveCachedWait(*widget);
    const bool byPath = VexaStringExt::IsNullOrEmpty(atlasName);
    const std::string assetName = byPath ? VexaAssetUtility::GetUIFullPathAsset(imageName, rootName)
                                         : VexaAssetUtility::GetAtlasAsset(atlasName, rootName);
    const Asset asset = resources->SpawnAssetObjectTarget(formName, obj, assetName);
    if (asset) {
        steps.HandleExisting(obj, atlasName, imageName, !byPath, rootName);
        steps.Apply(obj, asset, imageName, setNativeSize, ac);
        return;
    }
    steps.LoadNew(formName, obj, atlasName, imageName, !byPath, rootName, setNativeSize, ac);
}

} // namespace

void UIUtils::ReplaceImageSpriteAsset(const Ref<engine::appfw::UIFormLogic>& formBase, const Ref<engine::Image>& obj,
                                      const std::string& imagePath, bool setNativeSize, const std::string& rootName,
                                      const SpriteAction& ac) {
    ReplaceImageSpriteAsset(formBase, obj, AtlasPart(imagePath), NamePart(imagePath), setNativeSize, rootName, ac);
}

void UIUtils::ReplaceImageSpriteAsset(const Ref<engine::appfw::UIFormLogic>& formBase, const Ref<engine::Image>& obj,
                                      const std::string& atlasName, const std::string& imageName, bool setNativeSize,
                                      const std::string& rootName, const SpriteAction& ac) {
    std::string formName;
    if (FormNameOf("ReplaceImageSpriteAsset", formBase, formName))
        ReplaceImageSpriteAsset(formName, obj, atlasName, imageName, setNativeSize, rootName, ac);
}

void UIUtils::ReplaceImageSpriteAsset(const std::string& formName, const Ref<engine::Image>& obj,
                                      const std::string& atlasName, const std::string& imageName, bool setNativeSize,
                                      const std::string& rootName, const SpriteAction& ac) {
    static constexpr FormBindingSteps<engine::Image> kSteps{&HandleExistingAsset, &ApplyAssetToImage,
                                                            &HandleNewAssetLoad};
    ReplaceSpriteAsset("ReplaceImageSpriteAsset", kSteps, formName, obj, atlasName, imageName, setNativeSize, rootName,
                       ac);
}

void UIUtils::ReplaceRendererSpriteAsset(const Ref<engine::appfw::UIFormLogic>& formBase,
                                         const Ref<engine::SpriteRenderer>& obj, const std::string& imagePath,
                                         bool setNativeSize, const std::string& rootName, const SpriteAction& ac) {
    ReplaceRendererSpriteAsset(formBase, obj, AtlasPart(imagePath), NamePart(imagePath), setNativeSize, rootName, ac);
}

void UIUtils::ReplaceRendererSpriteAsset(const Ref<engine::appfw::UIFormLogic>& formBase,
                                         const Ref<engine::SpriteRenderer>& obj, const std::string& atlasName,
                                         const std::string& imageName, bool setNativeSize, const std::string& rootName,
                                         const SpriteAction& ac) {
    std::string formName;
    if (FormNameOf("ReplaceRendererSpriteAsset", formBase, formName))
        ReplaceRendererSpriteAsset(formName, obj, atlasName, imageName, setNativeSize, rootName, ac);
}

void UIUtils::ReplaceRendererSpriteAsset(const std::string& formName, const Ref<engine::SpriteRenderer>& obj,
                                         const std::string& atlasName, const std::string& imageName, bool setNativeSize,
                                         const std::string& rootName, const SpriteAction& ac) {
    static constexpr FormBindingSteps<engine::SpriteRenderer> kSteps{
        &HandleExistingAssetForRenderer, &ApplyAssetToRenderer, &HandleNewAssetLoadForRenderer};
    ReplaceSpriteAsset("ReplaceRendererSpriteAsset", kSteps, formName, obj, atlasName, imageName, setNativeSize,
                       rootName, ac);
}

void UIUtils::HandleExistingAsset(const Ref<engine::Image>& obj, const std::string& atlasName,
                                  const std::string& imageName, bool isAtlas, const std::string& rootName) {
    HandleExisting(obj.Identity(), atlasName, imageName, isAtlas, rootName);
}

void UIUtils::HandleExistingAssetForRenderer(const Ref<engine::SpriteRenderer>& obj, const std::string& atlasName,
                                             const std::string& imageName, bool isAtlas, const std::string& rootName) {
    HandleExisting(obj.Identity(), atlasName, imageName, isAtlas, rootName);
}

void UIUtils::ApplyAssetToImage(const Ref<engine::Image>& obj, const Asset& target, const std::string& imageName,
                                bool setNativeSize, const SpriteAction& ac) {
    engine::Image* image = obj.Get();
    if (!image || !target)
        return;
    bool usable = false;
    const std::shared_ptr<engine::Sprite> sprite = SpriteForBinding(target, imageName, usable);
    if (!usable)
        return;
    Enable(*image);
    image->SetSprite(sprite);
    if (setNativeSize)
        SetNativeSize(obj);
    if (ac)
        ac(image->sprite());
}

void UIUtils::ApplyAssetToRenderer(const Ref<engine::SpriteRenderer>& obj, const Asset& target,
                                   const std::string& imageName, bool setNativeSize, const SpriteAction& ac) {
    engine::SpriteRenderer* renderer = obj.Get();
    if (!renderer || !target)
        return;
    bool usable = false;
    const std::shared_ptr<engine::Sprite> sprite = SpriteForBinding(target, imageName, usable);
    if (!usable)
        return;
    Enable(*renderer);
    SetRendererSprite(*renderer, sprite, setNativeSize);
    if (ac)
        ac(renderer->sprite());
}

void UIUtils::HandleNewAssetLoad(const std::string& formName, const Ref<engine::Image>& obj,
                                 const std::string& atlasName, const std::string& imageName, bool isAtlas,
                                 const std::string& rootName, bool setNativeSize, const SpriteAction& ac) {
    if (std::shared_ptr<LoadObjectTask> task = FindTask(obj.Identity())) {
        UpdateExistingTask(task, obj, atlasName, imageName, isAtlas, rootName, setNativeSize, ac);
    } else {
        task = LoadObjectTask::Create();
        UpdateTask(*task, obj, atlasName, imageName, isAtlas, rootName, setNativeSize, ac);
        m_LoadTask[obj.Identity()] = task;
    }
    const std::any widget = Ref<engine::Object>(obj);
    if (isAtlas)
        LoadNewAtlas(formName, atlasName, rootName, widget);
    else
        LoadImage(formName, imageName, rootName, widget);
}

void UIUtils::HandleNewAssetLoadForRenderer(const std::string& formName, const Ref<engine::SpriteRenderer>& obj,
                                            const std::string& atlasName, const std::string& imageName, bool isAtlas,
                                            const std::string& rootName, bool setNativeSize, const SpriteAction& ac) {
    if (std::shared_ptr<LoadObjectTask> task = FindTask(obj.Identity())) {
        UpdateExistingTaskForRenderer(task, obj, atlasName, imageName, isAtlas, rootName, setNativeSize, ac);
    } else {
        task = LoadObjectTask::Create();
        UpdateTask(*task, obj, atlasName, imageName, isAtlas, rootName, setNativeSize, ac);
        m_LoadTask[obj.Identity()] = task;
    }
    const std::any widget = Ref<engine::Object>(obj);
    if (isAtlas)
        LoadNewAtlas(formName, atlasName, rootName, widget);
    else
        LoadImage(formName, imageName, rootName, widget);
}

void UIUtils::UpdateExistingTask(const std::shared_ptr<LoadObjectTask>& task, const Ref<engine::Image>& obj,
                                 const std::string& atlasName, const std::string& imageName, bool isAtlas,
                                 const std::string& rootName, bool setNativeSize, const SpriteAction& ac) {
    UpdateTask(*task, obj, atlasName, imageName, isAtlas, rootName, setNativeSize, ac);
}

void UIUtils::UpdateExistingTaskForRenderer(const std::shared_ptr<LoadObjectTask>& task,
                                            const Ref<engine::SpriteRenderer>& obj, const std::string& atlasName,
                                            const std::string& imageName, bool isAtlas, const std::string& rootName,
                                            bool setNativeSize, const SpriteAction& ac) {
    UpdateTask(*task, obj, atlasName, imageName, isAtlas, rootName, setNativeSize, ac);
}

void UIUtils::LoadNewAtlas(const std::string& formName, const std::string& atlasName, const std::string& rootName,
                           const std::any& userData) {
    std::shared_ptr<engine::appfw::ResourceComponent> resources = Resources();
    if (!resources)
        return;
    const Ref<engine::Object> widget = WidgetFromUserData(userData);
    const std::string assetName = VexaAssetUtility::GetAtlasAsset(atlasName, rootName);
    // The key this load ends: the task names this request right now.
    std::shared_ptr<LoadObjectTask> task = FindTask(widget.Identity());
    const std::string key = assetName + (task ? task->AtlasImageName : std::string());
    resources->LoadAsset(
        assetName, AssetKind::SpriteAtlas,
        LoadAssetCallbacks(
            [formName, assetName, key](const std::string&, const Asset& asset, float, const std::any& data) {
                std::shared_ptr<engine::SpriteAtlas> atlas = asset.As<engine::SpriteAtlas>();
                if (!atlas)
                    return;
                const Ref<engine::Object> loadedFor = WidgetFromUserData(data);
                std::shared_ptr<LoadObjectTask> current = FindTask(loadedFor.Identity());
                const std::string imageName = current ? current->AtlasImageName : std::string();
                OnBindingLoaded(formName, loadedFor, assetName, key, asset, atlas->GetSprite(imageName));
            },
            [atlasName, assetName, key](const std::string&, LoadResourceStatus, const std::string& errorMessage,
                                        const std::any& data) {
                OnBindingFailed(WidgetFromUserData(data), key);
                LogAtlasFailure(atlasName, assetName, errorMessage);
            }),
        userData);
}

void UIUtils::LoadImage(const std::string& formName, const std::string& imageName, const std::string& rootName,
                        const std::any& userData) {
    std::shared_ptr<engine::appfw::ResourceComponent> resources = Resources();
    if (!resources)
        return;
    const std::string assetName = VexaAssetUtility::GetUIFullPathAsset(imageName, rootName);
    resources->LoadAsset(
        assetName, AssetKind::Sprite,
        LoadAssetCallbacks(
            [formName, assetName](const std::string&, const Asset& asset, float, const std::any& data) {
                OnBindingLoaded(formName, WidgetFromUserData(data), assetName, assetName, asset,
                                SpriteFromAsset(asset));
            },
            [imageName, assetName](const std::string&, LoadResourceStatus, const std::string& errorMessage,
                                   const std::any& data) {
                OnBindingFailed(WidgetFromUserData(data), assetName);
                FrameworkError(VexaString::Format("Can not load sprite '{0}' from '{1}' with error message '{2}'.",
                                                  imageName, assetName, errorMessage));
            }),
        userData);
}

void UIUtils::UnloadDependencyObjFromAsset(const Ref<engine::appfw::UIFormLogic>& formBase) {
    std::string formName;
    if (FormNameOf("UnloadDependencyObjFromAsset", formBase, formName))
        UnloadDependencyObjFromAsset(formName);
}

void UIUtils::UnloadDependencyObjFromAsset(const std::string& formName) {
    if (std::shared_ptr<engine::appfw::ResourceComponent> resources = Resources())
        resources->UnspawnAssetObject(formName);
    ReleaseUnusedTasks();
}

void UIUtils::ReleaseUnusedTasks() {
    if (m_LoadTask.empty())
        return;
    std::shared_ptr<engine::appfw::ResourceComponent> resources = Resources();
    const float interval = resources ? resources->ResourceAutoTaskReleaseInterval() : 60.0f;
    // A dropped task is not given back to the pool: a callback running further up the stack may still hold it.
    std::erase_if(m_LoadTask, [interval](const auto& entry) { return entry.second->CanRelease(interval); });
}
