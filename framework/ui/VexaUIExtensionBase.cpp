/*
 * Opens, finds and closes UI forms through the UI form manager, and loads pictures into images. A
 * call with a table row goes straight to the manager, while a call with an id first looks up the
 * row, and its open also passes through s_ThirdGroup, the state shared by these operations.
 * Closing a form that reports a Third-group asset releases that gate so that a waiting request can
 * follow. Forms are identified by asset path, so a lookup finds a form only under the path it was
 * opened with.
 */
#include "framework/ui/VexaUIExtensionBase.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/UIGroup.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Math.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaString.h"
#include "framework/ui/FormOperations.h"
#include "framework/ui/FormRoutines.h"
#include "framework/ui/VexaUGuiFormBase.h"

using engine::Ref;
using engine::appfw::UIForm;

namespace {

// Fixes the root to "UI", where GetUIFormAssetName takes the row's RootName, so the two can give
// different paths for one row.
std::string FrameworkAssetName(const VexaUIFormBaseInfo& row) {
    return VexaAssetUtility::GetUIFormAsset(row.AssetName(), row.ModuleName(), "UI");
}

// Passes a null form through as null logic, so callers can wrap a lookup without checking its
// result first.
Ref<VexaUGuiFormBase> LogicOf(const Ref<UIForm>& form) {
    return form ? form->Logic().As<VexaUGuiFormBase>() : Ref<VexaUGuiFormBase>();
}

Ref<UIForm> FindUIForm(const VexaUIExtensionBase::UIComponentPtr& manager, const std::string& assetName,
                       const std::string& uiGroupName) {
    // With no group name the whole manager is searched. With one, the search stays inside that
    // group, and an unknown group counts as no form found.
    if (uiGroupName.empty())
        return manager->GetUIForm(assetName);
    std::shared_ptr<engine::appfw::UIGroup> group = manager->GetUIGroup(uiGroupName);
    return group ? group->GetUIForm(assetName) : Ref<UIForm>();
}

// A loaded sprite, or a whole-texture sprite of a loaded texture, goes into the image; then the action runs.
void SetLoadedSprite(const Ref<engine::Image>& image, const engine::appfw::Asset& asset,
                     const std::function<void()>& action) {
    if (!asset)
        return;
    std::shared_ptr<engine::Sprite> sprite = asset.As<engine::Sprite>();
    // The try also covers the caller's action, so a standard exception thrown there is logged
    // below as an image error and does not reach the loader.
    try {
        if (!sprite) {
            // A texture is wrapped only when the asset is not a sprite already; an asset that is
            // neither leaves the image unchanged and the action is not run.
            if (std::shared_ptr<engine::Texture2D> texture = asset.As<engine::Texture2D>())
                sprite = engine::Sprite::Create(texture, engine::Vector2(0.5f, 0.5f));
        }
        if (!sprite)
            return;
        // The load can finish after the request was made, and the image may be gone by then.
        // Throwing skips both the set and the action.
        if (!image)
            throw engine::NullReferenceException("The image is gone.");
        image->SetSprite(sprite);
        if (action)
            action();
    } catch (const std::exception& e) {
        const std::shared_ptr<engine::Sprite> asSprite = asset.As<engine::Sprite>();
        // Arguments are matched by number, not by place: the error text is {0}, first in the list
        // but printed last.
        VexaDebug::Error(VexaString::Format("asset:{1}\nasset as Sprite:{2}\n UpdataImageError = {0}",
                                            std::string(e.what()), std::string(engine::appfw::ToString(asset.Kind())),
                                            asSprite ? asSprite->name() : std::string("null")));
    }
}

} // namespace

std::string VexaUIExtensionBase::GetUIFormAssetName(const VexaUIFormBaseInfo& row) {
    return VexaAssetUtility::GetUIFormAsset(row.AssetName(), row.ModuleName(), row.RootName());
}

std::optional<int> VexaUIExtensionBase::OpenUIForm(const UIComponentPtr& manager, const VexaUIFormBaseInfo& row,
                                                   std::any userData) {
    return OpenUIForm(manager, row, GetUIFormAssetName(row), std::move(userData));
}

// The last step shared by the row-based and the id-based open; the caller chooses the asset path,
// and the row supplies the group and the flags.
std::optional<int> VexaUIExtensionBase::OpenUIForm(const UIComponentPtr& manager, const VexaUIFormBaseInfo& row,
                                                   const std::string& assetName, std::any userData) {
    if (!FormOperations::CheckManager(manager, "OpenUIForm"))
        return std::nullopt;
    // Loading counts as well as open: without that, two quick calls would both pass while the
    // first form was still loading. The test goes by asset path, so two rows that give the same
    // path block each other.
    if (!row.AllowMultiInstance() && (manager->IsLoadingUIForm(assetName) || manager->HasUIForm(assetName)))
        return std::nullopt;
    return manager->OpenUIForm(assetName, row.UIGroupName(), engine::appfw::UIComponent::DefaultPriority,
                               row.PauseCoveredUIForm(), std::move(userData));
}

std::optional<int> VexaUIExtensionBase::OpenUIForm(const UIComponentPtr& manager, int uiFormId, std::any userData) {
    std::shared_ptr<VexaUIFormBaseInfo> row = FormOperations::RowToOpen<VexaUIFormBaseInfo>(uiFormId);
    if (!row)
        return std::nullopt;
    // The lambda borrows the arguments and the row by reference and moves userData out, so it is
    // valid only during this call and good for one run.
    return s_ThirdGroup.OpenThrough(manager, row->UIGroupName(), row->AssetName(), [&] {
        return OpenUIForm(manager, *row, FrameworkAssetName(*row), std::move(userData));
    });
}

void VexaUIExtensionBase::CloseUIForm(const UIComponentPtr& manager, const Ref<VexaUGuiFormBase>& form) {
    // The form is closed before the gate is released, because the release may open the next queued
    // form at once. A result without an asset leaves the gate alone.
    const FormOperations::Closed closed = FormOperations::CloseOpenForm(manager, form, "CloseUIForm");
    if (closed.ThirdGroupAsset)
        ShowNextForm(manager, *closed.ThirdGroupAsset);
}

void VexaUIExtensionBase::CloseUIForm(const UIComponentPtr& manager, int uiFormId) {
    Ref<VexaUGuiFormBase> form = GetUIFormBase(manager, uiFormId);
    // Null here can mean a missing row, a null manager or no matching open form; each ends in this
    // same warning.
    if (!form) {
        engine::Log::Warning("Can not close UI form '" + std::to_string(uiFormId) + "'");
        return;
    }
    CloseUIForm(manager, form);
}

bool VexaUIExtensionBase::HasUIForm(const UIComponentPtr& manager, const VexaUIFormBaseInfo& row,
                                    const std::string& uiGroupName) {
    if (!FormOperations::CheckManager(manager, "HasUIForm"))
        return false;
    const std::string assetName = GetUIFormAssetName(row);
    if (uiGroupName.empty())
        return manager->HasUIForm(assetName);
    // An unknown group name is answered with false, not treated as an error.
    std::shared_ptr<engine::appfw::UIGroup> group = manager->GetUIGroup(uiGroupName);
    return group && group->HasUIForm(assetName);
}

bool VexaUIExtensionBase::IsLoadingUIForm(const UIComponentPtr& manager, const VexaUIFormBaseInfo& row) {
    if (!FormOperations::CheckManager(manager, "IsLoadingUIForm"))
        return false;
    return manager->IsLoadingUIForm(GetUIFormAssetName(row));
}

Ref<VexaUGuiFormBase> VexaUIExtensionBase::GetUIForm(const UIComponentPtr& manager, const VexaUIFormBaseInfo& row,
                                                     const std::string& uiGroupName) {
    if (!FormOperations::CheckManager(manager, "GetUIForm"))
        return {};
    return LogicOf(FindUIForm(manager, GetUIFormAssetName(row), uiGroupName));
}

std::vector<Ref<UIForm>> VexaUIExtensionBase::GetUIForms(const UIComponentPtr& manager, const VexaUIFormBaseInfo& row) {
    if (!FormOperations::CheckManager(manager, "GetUIForms"))
        return {};
    return manager->GetUIForms(GetUIFormAssetName(row));
}

bool VexaUIExtensionBase::HasUIForm(const UIComponentPtr& manager, int uiFormId, const std::string& uiGroupName) {
    std::shared_ptr<VexaUIFormBaseInfo> row = GetUIFormInfo(uiFormId);
    // The short circuit protects the dereference of row; without a row the manager check is not
    // reached either.
    return row && HasUIForm(manager, *row, uiGroupName);
}

Ref<VexaUGuiFormBase> VexaUIExtensionBase::GetUIFormBase(const UIComponentPtr& manager, int uiFormId,
                                                         const std::string& uiGroupName) {
    std::shared_ptr<VexaUIFormBaseInfo> row = GetUIFormInfo(uiFormId);
    if (!row || !FormOperations::CheckManager(manager, "GetUIFormBase"))
        return {};
    return LogicOf(FindUIForm(manager, VexaAssetUtility::GetUIFormAsset(row->AssetName(), "", "UI"), uiGroupName));
}

std::shared_ptr<VexaUIFormBaseInfo> VexaUIExtensionBase::GetUIFormInfo(int uiFormId) {
    return FormOperations::FindRow<VexaUIFormBaseInfo>(uiFormId);
}

void VexaUIExtensionBase::ShowNextForm(const UIComponentPtr& manager, const std::string& assetName) {
    s_ThirdGroup.Release(manager, assetName);
}

bool VexaUIExtensionBase::IsShowForm() {
    // Unlike the other queries this takes no manager and asks the one bound to the game entry.
    return s_ThirdGroup.IsShowForm(VexaGameEntryBase::UI());
}

engine::RoutineBody VexaUIExtensionBase::FadeToAlpha(const Ref<engine::CanvasGroup>& canvasGroup, float alpha,
                                                     float duration) {
    return FormRoutines::FadeToAlpha(canvasGroup, alpha, duration);
}

void VexaUIExtensionBase::ImageLoadAsset(const Ref<engine::Image>& image, const std::string& filePath,
                                         std::function<void()> action) {
    const auto& resource = VexaGameEntryBase::Resource();
    if (!resource) {
        VexaDebug::Error("ImageLoadAsset: the resource component is not bound.");
        return;
    }
    // The callback holds its own copies of image and action, since the load may finish after this
    // function has returned. Only a success callback is given, so action cannot serve as a signal
    // that the load has ended.
    resource->LoadAsset(
        filePath, engine::appfw::AssetKind::Sprite,
        engine::appfw::LoadAssetCallbacks(
            [image, action = std::move(action)](const std::string&, const engine::appfw::Asset& asset, float,
                                                const std::any&) { SetLoadedSprite(image, asset, action); }));
}

void VexaUIExtensionBase::Init() {
    // The gate is static and lives as long as the process, so requests still queued would
    // otherwise carry over into the next session.
    s_ThirdGroup.Reset();
}
