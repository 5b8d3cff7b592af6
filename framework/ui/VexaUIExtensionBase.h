#pragma once

#include "engine/appfw/UIComponent.h"
#include "engine/appfw/UIForm.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/ThirdGroupGate.h"
#include "framework/ui/VexaUIFormBaseInfo.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VexaUGuiFormBase;

// The framework's form operations, keyed by the framework's form table row (VexaUIFormBaseInfo). The game's
// operations (UIExtension) use the row-based core below with their own rows; the two copies share no state.
// Every operation takes the UI form manager (VexaGameEntryBase::UI()) first; a null manager is refused with a logged
// error and answered as "nothing there". Main thread only.
class VexaUIExtensionBase {
public:
    using UIComponentPtr = std::shared_ptr<engine::appfw::UIComponent>;

    // A queued open request.
    struct UIShowData {
        int Id = 0;
        std::string AssetName;
        std::any UserData;
        // Nothing reads it.
        int Priority = 0;
    };

    // The asset path of a row: VexaAssetUtility::GetUIFormAsset(AssetName, ModuleName, RootName).
    static std::string GetUIFormAssetName(const VexaUIFormBaseInfo& row);

    // Opens the row's form in its group with its pause flag and userData; answers the serial id. A row that does not
    // allow several instances answers none while the manager is loading or showing its asset.
    static std::optional<int> OpenUIForm(const UIComponentPtr& manager, const VexaUIFormBaseInfo& row,
                                         std::any userData = {});
    // The framework row of the id, the Third-group rule, then the open, with the asset path of the row's AssetName
    // and ModuleName under the root "UI". Without a row: the debug warning "Can not load UI form '{id}' from data
    // table." and none.
    static std::optional<int> OpenUIForm(const UIComponentPtr& manager, int uiFormId, std::any userData = {});

    // Closes the form through the manager; a form of the group "Third" then releases the group (ShowNextForm).
    // Does not touch the top bar.
    static void CloseUIForm(const UIComponentPtr& manager, const engine::Ref<VexaUGuiFormBase>& form);
    // The open form of the framework row of the id, closed as above; otherwise the warning
    // "Can not close UI form '{id}'".
    static void CloseUIForm(const UIComponentPtr& manager, int uiFormId);

    // Empty group name: the manager has the row's asset open; a group name: that group exists and has it open.
    static bool HasUIForm(const UIComponentPtr& manager, const VexaUIFormBaseInfo& row,
                          const std::string& uiGroupName = {});
    static bool IsLoadingUIForm(const UIComponentPtr& manager, const VexaUIFormBaseInfo& row);
    // The manager's first open form of the row's asset (or the named group's topmost), as its form logic; null
    // when there is none.
    static engine::Ref<VexaUGuiFormBase> GetUIForm(const UIComponentPtr& manager, const VexaUIFormBaseInfo& row,
                                                   const std::string& uiGroupName = {});
    static std::vector<engine::Ref<engine::appfw::UIForm>> GetUIForms(const UIComponentPtr& manager,
                                                                      const VexaUIFormBaseInfo& row);

    // By the framework row of the id; false without a row.
    static bool HasUIForm(const UIComponentPtr& manager, int uiFormId, const std::string& uiGroupName = {});
    // By the framework row of the id, with the asset path of its AssetName, no module and the root "UI".
    static engine::Ref<VexaUGuiFormBase> GetUIFormBase(const UIComponentPtr& manager, int uiFormId,
                                                       const std::string& uiGroupName = {});
    // The framework row, or null when the table or the row is missing.
    static std::shared_ptr<VexaUIFormBaseInfo> GetUIFormInfo(int uiFormId);

    // Releases the group "Third" after its form (named after its object, the clone suffix cut off) has closed: drops
    // the first queued request of that asset, clears the gate and opens the next queued request, if any.
    static void ShowNextForm(const UIComponentPtr& manager, const std::string& assetName);

    // A routine, not started, that moves the group's alpha linearly to alpha over duration seconds of game time: one
    // step when started, then one after the end of every frame; the target is set exactly once the time is up.
    static engine::RoutineBody FadeToAlpha(const engine::Ref<engine::CanvasGroup>& canvasGroup, float alpha,
                                           float duration);

    // Loads filePath as a sprite through the resource component; on success a sprite (or a whole-texture sprite
    // made from a texture, pivot at the centre) is set on the image and action runs. A failed load does nothing.
    static void ImageLoadAsset(const engine::Ref<engine::Image>& image, const std::string& filePath,
                               std::function<void()> action);

    // The queue and the gate; nothing in the program adds to the queue.
    static std::vector<UIShowData>& ShowFormList() { return s_ThirdGroup.Queue; }
    // Whether a Third-group form opened through these operations is loading or shown (looks at the gate first).
    static bool IsShowForm();

    // Empties the queue and releases the gate.
    static void Init();

private:
    static std::optional<int> OpenUIForm(const UIComponentPtr& manager, const VexaUIFormBaseInfo& row,
                                         const std::string& assetName, std::any userData);

    inline static ThirdGroup<UIShowData> s_ThirdGroup{&VexaUIExtensionBase::OpenUIForm};
};
