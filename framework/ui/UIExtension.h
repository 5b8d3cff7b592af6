#pragma once

#include "engine/appfw/GameEventArgs.h"
#include "engine/appfw/UIComponent.h"
#include "engine/appfw/UIForm.h"
#include "engine/base/OrderedMap.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/TaskCompletionSource.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UIFormId.h"
#include "framework/ui/VexaUIExtensionBase.h"
#include "framework/ui/VexaUIFormInfo.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UGuiForm;

// The game's form operations: game code opens, queries and closes forms by UIFormId, never by asset. Each id maps
// to its row of the form table (VexaUIFormInfo, table "UIFormInfo"), which gives the asset, the group, whether
// several instances may be open and whether the form pauses the forms it covers.
//
// On top of the UI form manager:
// - the group "Third" shows one form opened through these operations at a time: another Third-group open is
//   refused (none, no top-bar change) until that form has closed or its opening has ended without a form;
// - every open let through and every close updates the top bar (UIModuleCtrl);
// - forms are layered by canvas sorting order: group depth x 10000 + place in the group x 100 + the order the
//   form's template gave its canvas.
//
// Every operation takes the UI form manager (VexaGameEntryBase::UI()) first; a null manager is refused with a logged
// error and answered as "nothing there". Main thread only.
class UIExtension {
public:
    using UIComponentPtr = std::shared_ptr<engine::appfw::UIComponent>;
    using UIShowData = VexaUIExtensionBase::UIShowData;
    using UIFormRef = engine::Ref<engine::appfw::UIForm>;

    // Opens the form of the id and answers its serial id, or none:
    // - no row: the debug warning "Can not load UI form '{id}' from data table." and none;
    // - a Third-group form while another is shown: none, and the top bar is not touched;
    // - otherwise the id goes to the top bar (UIModuleCtrl::PushForm) and the row is opened; a single-instance form
    //   already loading or open answers none.
    // The form opens on a later frame, once its asset has loaded.
    static std::optional<int> OpenUIForm(const UIComponentPtr& manager, UIFormId uiFormId, std::any userData = {});
    static std::optional<int> OpenUIForm(const UIComponentPtr& manager, int uiFormId, std::any userData = {});

    // Closes the form through the manager, updates the top bar (UIModuleCtrl::PopForm) and, for a Third-group form,
    // releases the group (ShowNextForm).
    static void CloseUIForm(const UIComponentPtr& manager, const engine::Ref<UGuiForm>& form);
    // The open form of the id, closed as above; otherwise the warning "Can not close UI form '{name}'" with the id's
    // enumerator name, and nothing else.
    static void CloseUIForm(const UIComponentPtr& manager, UIFormId uiFormId);

    // False without a row. Empty group name: the manager has the form's asset open; a group name: that group exists
    // and has it open. A form still loading is not open.
    static bool HasUIForm(const UIComponentPtr& manager, UIFormId uiFormId, const std::string& uiGroupName = {});
    // The manager is loading the form's asset; false without a row.
    static bool IsLoadingUIForm(const UIComponentPtr& manager, UIFormId uiFormId);
    // The manager's first open form of the id (or the named group's topmost); null without a row or a form.
    static engine::Ref<UGuiForm> GetUIForm(const UIComponentPtr& manager, UIFormId uiFormId,
                                           const std::string& uiGroupName = {});
    // Every open form of the id's asset; without a row the warning "Can not load UI form '{name}' from data table."
    // and none.
    static std::optional<std::vector<UIFormRef>> GetUIForms(const UIComponentPtr& manager, UIFormId uiFormId);
    // The row, or null (also when the table is missing).
    static std::shared_ptr<VexaUIFormInfo> GetUIFormInfo(UIFormId uiFormId);
    static std::shared_ptr<VexaUIFormInfo> GetUIFormInfo(int uiFormId);

    // Releases the group "Third" after its form (named after its object, the clone suffix cut off) has closed: drops
    // the first queued request of that asset, clears the gate and opens the next queued request, if any.
    static void ShowNextForm(const UIComponentPtr& manager, const std::string& assetName);

    // Forms open in the groups "Second" and "Third" together; a missing group counts 0.
    static int GetIUIGroup(const UIComponentPtr& manager);
    // Forms open in the group; 0 when it does not exist.
    static int GetIUICount(const UIComponentPtr& manager, const std::string& groupName);
    // 0 for an empty name; otherwise the count of that group, which must exist (a missing one logs an error and
    // counts 0).
    static int GetIUIGroup(const UIComponentPtr& manager, const std::optional<std::string>& groupName);

    // Opens the form and completes with it once it has opened. A refused open completes at once with null; a failed
    // one faults with engine::Exception carrying the failure's message; an opening dropped while loading completes
    // with null. Subscribes the open events (InitEvent) on first use.
    static engine::Task<UIFormRef> AwaitOpenUIForm(const UIComponentPtr& manager, UIFormId uiFormId,
                                                   std::any userData = {});
    static engine::Task<UIFormRef> AwaitOpenUIForm(const UIComponentPtr& manager, int uiFormId, std::any userData = {});

    // Subscribes OnOpenUIFormSuccess and OnOpenUIFormFailure to the manager's open events; idempotent.
    static void InitEvent(const UIComponentPtr& manager);
    static void OnOpenUIFormSuccess(std::any sender, engine::appfw::GameEventArgs& args);
    static void OnOpenUIFormFailure(std::any sender, engine::appfw::GameEventArgs& args);

    // Routines, not started, on game time: one step when started, then one after the end of every frame, moving
    // linearly from the value at start to the target and setting the target exactly once the time is up.
    static engine::RoutineBody FadeToAlpha(const engine::Ref<engine::CanvasGroup>& canvasGroup, float alpha,
                                           float duration);
    // The uniform local scale of the group's object, from its x scale at start.
    static engine::RoutineBody SclaeTo(const engine::Ref<engine::CanvasGroup>& canvasGroup, float value,
                                       float duration);
    static engine::RoutineBody SmoothValue(const engine::Ref<engine::Slider>& slider, float value, float duration);

    // The Third-group queue; nothing in the program adds to it.
    static std::vector<UIShowData>& FormDictionary() { return s_ThirdGroup.Queue; }
    // Whether a Third-group form opened through these operations is loading or shown (looks at the gate first).
    static bool IsShowForm();
    // The serial id of the form last awaited by AwaitOpenUIForm.
    static const std::optional<int>& UIFormSerialId() { return s_UIFormSerialId; }

    // Empties the queue, releases the gate, forgets the awaited serial id and drops the pending awaits.
    static void Init();

private:
    using OpenCompletion = engine::TaskCompletionSource<UIFormRef>;

    static engine::Task<void> WatchDroppedOpen(std::weak_ptr<engine::appfw::UIComponent> manager, int serialId);
    // Takes the pending await of the serial id out before it is completed: the awaiting code resumes inside the
    // completion and may await again.
    static std::optional<OpenCompletion> TakePendingAwait(int serialId);

    inline static ThirdGroup<UIShowData> s_ThirdGroup{&UIExtension::OpenUIForm};
    inline static std::optional<int> s_UIFormSerialId;
    // Pending awaits by serial id, so that every await is answered even when several overlap.
    inline static engine::OrderedMap<int, OpenCompletion> s_UIFormTcs;
};
