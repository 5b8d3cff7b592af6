#include "framework/ui/UIUtils.h"

#include "engine/base/Time.h"
#include "engine/render/Texture.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaString.h"
#include "framework/core/VexaStringExt.h"
#include "framework/ui/UIUtilsInternal.h"

#include <algorithm>

// The form-tracked bindings: each bound widget holds one use of its asset in the resource component under the
// name of its form, given back when the form closes; the widget's task (m_LoadTask) makes its latest request win
// over loads still pending.

using namespace uiutils_detail;

namespace {

// The widget's task, or null.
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

// Points the task at the binding's asset; false when it named that asset already.
bool NameTarget(LoadObjectTask& task, const BindingTarget& target, const std::string& imageName, bool isAtlas) {
    if (task.ImageName == target.ImageName && (!isAtlas || task.AtlasImageName == imageName))
        return false;
    task.ImageName = target.ImageName;
    task.AtlasImageName = isAtlas ? imageName : std::string();
    return true;
}

// Ends one pending load of the widget; a task with none left is dropped.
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

// The asset was pooled already: the task now names it, so loads still pending for the widget become stale.
void HandleExistingAsset(const engine::Object* widget, const std::string& atlasName, const std::string& imageName,
                         bool isAtlas, const std::string& rootName) {
    std::shared_ptr<LoadObjectTask> task = FindTask(widget);
    if (!task)
        return;
    const BindingTarget target = TargetOf(atlasName, imageName, isAtlas, rootName);
    if (NameTarget(*task, target, imageName, isAtlas))
        RemoveKey(widget, task, target.Key);
}

// The sprite a pooled asset gives the binding: an atlas's sprite of that name, a sprite, or a texture's
// whole-texture sprite; usable is false for any other asset.
std::shared_ptr<engine::Sprite> SpriteForBinding(const Asset& target, const std::string& imageName, bool& usable) {
    usable = true;
    if (std::shared_ptr<engine::SpriteAtlas> atlas = target.As<engine::SpriteAtlas>())
        return atlas->GetSprite(imageName);
    if (target.Is<engine::Sprite>() || target.Is<engine::Texture2D>())
        return SpriteFromAsset(target);
    usable = false;
    return nullptr;
}

template <class Widget>
void ApplyAssetToWidget(Widget& widget, const Asset& target, const std::string& imageName, bool setNativeSize,
                        const UIUtils::SpriteAction& ac) {
    if (!target)
        return;
    bool usable = false;
    const std::shared_ptr<engine::Sprite> sprite = SpriteForBinding(target, imageName, usable);
    if (!usable)
        return;
    Enable(widget);
    PutSprite(widget, sprite, setNativeSize);
    if (ac)
        ac(widget.sprite());
}

// Fills a new or existing task with the widget's latest request; a pending key is added for an asset it did not
// name yet.
template <class Widget>
void UpdateTask(LoadObjectTask& task, const Ref<Widget>& obj, const std::string& atlasName,
                const std::string& imageName, bool isAtlas, const std::string& rootName, bool setNativeSize,
                const UIUtils::SpriteAction& ac) {
    task.UseTimeStamp = engine::Time::UnscaledTime();
    SetWidget(task, obj);
    task.ActionCallback = ac;
    task.SetNativeSize = setNativeSize;
    const BindingTarget target = TargetOf(atlasName, imageName, isAtlas, rootName);
    if (NameTarget(task, target, imageName, isAtlas) &&
        std::find(task.ReferencefilePath.begin(), task.ReferencefilePath.end(), target.Key) ==
            task.ReferencefilePath.end())
        task.ReferencefilePath.push_back(target.Key);
}

Ref<engine::Object> WidgetFromUserData(const std::any& userData) {
    if (const Ref<engine::Object>* widget = std::any_cast<Ref<engine::Object>>(&userData))
        return *widget;
    return {};
}

// Serves a completed load: the widget's task decides whether the asset is still wanted. A use nobody is left to
// hold is given back.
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
    if (task->ImageName != assetName) {
        giveBack();
        RemoveKey(widget.Identity(), task, key);
        return;
    }
    const bool served = ServeLiveWidget(*task, [&](auto& live, const auto& ref) {
        if (resources)
            resources->AddAssetDependencyResource(formName, ref, assetName);
        PutSprite(live, sprite, task->SetNativeSize);
        live.SetEnabled(true);
    });
    if (!served)
        giveBack();
    RemoveKey(widget.Identity(), task, key);
    if (served && task->ActionCallback)
        task->ActionCallback(sprite);
}

// A failed load ends only its own key; a later request of the widget still applies when it arrives.
void OnBindingFailed(const Ref<engine::Object>& widget, const std::string& key) {
    if (std::shared_ptr<LoadObjectTask> task = FindTask(widget.Identity()))
        RemoveKey(widget.Identity(), task, key);
}

void LoadNewAtlas(const std::string& formName, const std::string& atlasName, const std::string& rootName,
                  const Ref<engine::Object>& widget) {
    std::shared_ptr<engine::appfw::ResourceComponent> resources = Resources();
    if (!resources)
        return;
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
        std::any(widget));
}

void LoadImage(const std::string& formName, const std::string& imageName, const std::string& rootName,
               const Ref<engine::Object>& widget) {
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
        std::any(widget));
}

// Records the widget's latest request in its task and starts the load; a load starts on every call, even when
// the task named that asset already.
template <class Widget>
void HandleNewAssetLoad(const std::string& formName, const Ref<Widget>& obj, const std::string& atlasName,
                        const std::string& imageName, bool isAtlas, const std::string& rootName, bool setNativeSize,
                        const UIUtils::SpriteAction& ac) {
    std::shared_ptr<LoadObjectTask> task = FindTask(obj.Identity());
    if (!task) {
        task = LoadObjectTask::Create();
        UIUtils::m_LoadTask[obj.Identity()] = task;
    }
    UpdateTask(*task, obj, atlasName, imageName, isAtlas, rootName, setNativeSize, ac);
    const Ref<engine::Object> widget(obj);
    if (isAtlas)
        LoadNewAtlas(formName, atlasName, rootName, widget);
    else
        LoadImage(formName, imageName, rootName, widget);
}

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

// Binds the sprite to the widget under the form's name: an asset the form already holds is applied at once,
// anything else is loaded. Without an atlas name the image name is a path under the root. A form-tracked
// picture never hides its widget, so a wait of the cached family ends with the state it had.
template <class Widget>
void ReplaceSpriteAsset(const char* operation, const std::string& formName, const Ref<Widget>& obj,
                        const std::string& atlasName, const std::string& imageName, bool setNativeSize,
                        const std::string& rootName, const UIUtils::SpriteAction& ac) {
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
    SupersedeWait(*widget, true);
    const bool byPath = VexaStringExt::IsNullOrEmpty(atlasName);
    const std::string assetName = byPath ? VexaAssetUtility::GetUIFullPathAsset(imageName, rootName)
                                         : VexaAssetUtility::GetAtlasAsset(atlasName, rootName);
    const Asset asset = resources->SpawnAssetObjectTarget(formName, obj, assetName);
    if (asset) {
        HandleExistingAsset(obj.Identity(), atlasName, imageName, !byPath, rootName);
        ApplyAssetToWidget(*widget, asset, imageName, setNativeSize, ac);
        return;
    }
    HandleNewAssetLoad(formName, obj, atlasName, imageName, !byPath, rootName, setNativeSize, ac);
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
    ReplaceSpriteAsset("ReplaceImageSpriteAsset", formName, obj, atlasName, imageName, setNativeSize, rootName, ac);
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
    ReplaceSpriteAsset("ReplaceRendererSpriteAsset", formName, obj, atlasName, imageName, setNativeSize, rootName, ac);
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
