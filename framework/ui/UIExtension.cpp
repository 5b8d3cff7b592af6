/*
 * Opens, closes and looks up game forms by id, resolving each id to its table row first. Opens
 * pass through the gate of the group "Third" and push onto the top bar's stack; closes pop it and
 * then let the next queued form in. An awaited open is kept under its serial id until a success
 * event, a failure event or the watch for dropped openings takes it out, and whichever comes first
 * gives the answer. The gate and the pending opens are static, so all callers share them until
 * Init clears them.
 */
#include "framework/ui/UIExtension.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/OpenUIFormEventArgs.h"
#include "engine/appfw/UIGroup.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/runtime/Waits.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/ui/FormOperations.h"
#include "framework/ui/FormRoutines.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UIModuleCtrl.h"

#include <exception>
#include <functional>

using engine::Ref;
using engine::appfw::UIComponent;

namespace {

bool CheckManager(const UIExtension::UIComponentPtr& manager, const char* operation) {
    return FormOperations::CheckManager(manager, std::string("UIExtension.") + operation);
}

// A control that asks for a form this build has no row for tells the player so, in the message dialog.
void TellFormNotAvailable(int uiFormId) {
    // The dialog is itself a form with a row. Without the test for its own id and row, reporting a
    // missing dialog by opening it could lead straight back here.
    const auto& open = VexaGameEntryBase::GetUIHooks().OpenMessageDialog;
    if (uiFormId == static_cast<int>(UIFormId::MsgDialog) || !open || !FormOperations::FindRow<VexaUIFormInfo>(
                                                                            static_cast<int>(UIFormId::MsgDialog)))
        return;
    const auto& localization = VexaGameEntryBase::Localization();
    // The English text is used when there is no localization component or it lacks the key.
    open(localization && localization->HasRawString("FeatureNotAvailable")
             ? localization->GetString("FeatureNotAvailable")
             : std::string("This isn't available yet. Check back soon!"));
}

} // namespace

std::optional<int> UIExtension::OpenUIForm(const UIComponentPtr& manager, UIFormId uiFormId, std::any userData) {
    return OpenUIForm(manager, static_cast<int>(uiFormId), std::move(userData));
}

std::optional<int> UIExtension::OpenUIForm(const UIComponentPtr& manager, int uiFormId, std::any userData) {
    // The row is looked up before the manager is checked, so the player is told about a missing
    // form even when the manager is null.
    std::shared_ptr<VexaUIFormInfo> row = FormOperations::RowToOpen<VexaUIFormInfo>(uiFormId);
    if (!row) {
        TellFormNotAvailable(uiFormId);
        return std::nullopt;
    }
    if (!CheckManager(manager, "OpenUIForm"))
        return std::nullopt;
    // A refused Third-group open is dropped, not queued, and the top bar is not told.
    return s_ThirdGroup.OpenThrough(manager, row->UIGroupName(), row->AssetName(), [&] {
        // The push sits inside the callback so that it runs only once the gate has let the open
        // through. The callback captures by reference, which holds because OpenThrough calls it
        // before returning, and at most once, so userData is moved only once.
        UIModuleCtrl::Instance()->PushForm(uiFormId);
        return VexaUIExtensionBase::OpenUIForm(manager, *row, std::move(userData));
    });
}

void UIExtension::CloseUIForm(const UIComponentPtr& manager, const Ref<UGuiForm>& form) {
    const FormOperations::Closed closed = FormOperations::CloseOpenForm(manager, form, "UIExtension.CloseUIForm");
    // When nothing was closed, neither the top bar nor the gate may change: a pop here would
    // remove another form's entry.
    if (!closed.Done)
        return;
    // The pop has to precede ShowNextForm, which may open a queued form and push it; popping
    // afterwards would take off the new form's entry instead of the closed one's.
    UIModuleCtrl::Instance()->PopForm();
    if (closed.ThirdGroupAsset)
        ShowNextForm(manager, *closed.ThirdGroupAsset);
}

void UIExtension::CloseUIForm(const UIComponentPtr& manager, UIFormId uiFormId) {
    Ref<UGuiForm> form = GetUIForm(manager, uiFormId);
    if (!form) {
        engine::Log::Warning("Can not close UI form '" + ToString(uiFormId) + "'");
        return;
    }
    CloseUIForm(manager, form);
}

bool UIExtension::HasUIForm(const UIComponentPtr& manager, UIFormId uiFormId, const std::string& uiGroupName) {
    std::shared_ptr<VexaUIFormInfo> row = GetUIFormInfo(uiFormId);
    return row && VexaUIExtensionBase::HasUIForm(manager, *row, uiGroupName);
}

bool UIExtension::IsLoadingUIForm(const UIComponentPtr& manager, UIFormId uiFormId) {
    std::shared_ptr<VexaUIFormInfo> row = GetUIFormInfo(uiFormId);
    return row && VexaUIExtensionBase::IsLoadingUIForm(manager, *row);
}

Ref<UGuiForm> UIExtension::GetUIForm(const UIComponentPtr& manager, UIFormId uiFormId, const std::string& uiGroupName) {
    std::shared_ptr<VexaUIFormInfo> row = GetUIFormInfo(uiFormId);
    if (!row)
        return {};
    return VexaUIExtensionBase::GetUIForm(manager, *row, uiGroupName).As<UGuiForm>();
}

std::optional<std::vector<UIExtension::UIFormRef>> UIExtension::GetUIForms(const UIComponentPtr& manager,
                                                                           UIFormId uiFormId) {
    std::shared_ptr<VexaUIFormInfo> row = GetUIFormInfo(uiFormId);
    // No value means the id has no row, which callers can tell apart from a list without forms.
    if (!row) {
        engine::Log::Warning("Can not load UI form '" + ToString(uiFormId) + "' from data table.");
        return std::nullopt;
    }
    return VexaUIExtensionBase::GetUIForms(manager, *row);
}

std::shared_ptr<VexaUIFormInfo> UIExtension::GetUIFormInfo(UIFormId uiFormId) {
    return GetUIFormInfo(static_cast<int>(uiFormId));
}

std::shared_ptr<VexaUIFormInfo> UIExtension::GetUIFormInfo(int uiFormId) {
    return FormOperations::FindRow<VexaUIFormInfo>(uiFormId);
}

void UIExtension::ShowNextForm(const UIComponentPtr& manager, const std::string& assetName) {
    s_ThirdGroup.Release(manager, assetName);
}

bool UIExtension::IsShowForm() {
    // Asking can have effects: a stale gate is released first, and that opens the first request
    // still queued.
    return s_ThirdGroup.IsShowForm(VexaGameEntryBase::UI());
}

int UIExtension::GetIUIGroup(const UIComponentPtr& manager) {
    // Two forms in "Second" and one in "Third" give 3. A group that does not exist adds 0.
    return GetIUICount(manager, "Second") + GetIUICount(manager, ThirdGroupGate::GroupName);
}

int UIExtension::GetIUICount(const UIComponentPtr& manager, const std::string& groupName) {
    if (!CheckManager(manager, "GetIUICount"))
        return 0;
    std::shared_ptr<engine::appfw::UIGroup> group = manager->GetUIGroup(groupName);
    return group ? group->UIFormCount() : 0;
}

int UIExtension::GetIUIGroup(const UIComponentPtr& manager, const std::optional<std::string>& groupName) {
    // A missing or empty name counts as 0 without a log entry, while a name that matches no group
    // is logged as an error below.
    if (!groupName || groupName->empty())
        return 0;
    if (!CheckManager(manager, "GetIUIGroup"))
        return 0;
    std::shared_ptr<engine::appfw::UIGroup> group = manager->GetUIGroup(*groupName);
    if (!group) {
        VexaDebug::Error("UIExtension.GetIUIGroup: there is no UI group '" + *groupName + "'.");
        return 0;
    }
    return group->UIFormCount();
}

engine::Task<UIExtension::UIFormRef> UIExtension::AwaitOpenUIForm(const UIComponentPtr& manager, UIFormId uiFormId,
                                                                  std::any userData) {
    return AwaitOpenUIForm(manager, static_cast<int>(uiFormId), std::move(userData));
}

engine::Task<UIExtension::UIFormRef> UIExtension::AwaitOpenUIForm(const UIComponentPtr& manager, int uiFormId,
                                                                  std::any userData) {
    // The handlers are added before the open so that they are in place for the event it leads to.
    InitEvent(manager);
    OpenCompletion completion;
    s_UIFormSerialId = OpenUIForm(manager, uiFormId, std::move(userData));
    // A refused open has no serial id and so no event to wait for. The task is completed at once
    // with an empty form rather than with an exception.
    if (!s_UIFormSerialId) {
        completion.SetResult(UIFormRef());
        return completion.Task();
    }
    // The entry must be stored before the watch starts, because the watch takes a missing entry to
    // mean that the open has been answered. The static serial id is overwritten by the next
    // awaited open, so the watch gets its own copy.
    s_UIFormTcs.Set(*s_UIFormSerialId, completion);
    WatchDroppedOpen(manager, *s_UIFormSerialId).Forget();
    return completion.Task();
}

engine::Task<void> UIExtension::WatchDroppedOpen(std::weak_ptr<UIComponent> manager, int serialId) {
    // An opening that ends with an event is answered by the handlers. One that ends without (closed while loading,
    // the manager shut down) is known once it has been neither loading nor open across a framework update, which
    // would have delivered any event queued for it.
    auto goneSinceFrame = std::make_shared<int>(-1);
    // The manager is held weakly so that a pending watch does not keep it alive; once it is
    // destroyed, the opening counts as gone.
    std::function<bool()> settled = [weak = std::move(manager), serialId, goneSinceFrame] {
        if (!s_UIFormTcs.ContainsKey(serialId))
            return true;
        std::shared_ptr<UIComponent> ui = weak.lock();
        // Seeing the opening loading or open clears the mark, so only an unbroken absence counts.
        if (ui && (ui->IsLoadingUIForm(serialId) || ui->HasUIForm(serialId))) {
            *goneSinceFrame = -1;
            return false;
        }
        const int frame = engine::Time::FrameCount();
        // If the opening is first found gone in frame 100, that frame is noted and the wait goes
        // on. Further checks in frame 100 still answer false, and a check in frame 101 ends the
        // wait if no handler has answered by then.
        if (*goneSinceFrame < 0) {
            *goneSinceFrame = frame;
            return false;
        }
        return frame > *goneSinceFrame;
    };
    co_await engine::WaitUntil(std::move(settled));
    // When a handler has already answered, there is no entry left to take and nothing happens.
    if (const std::optional<OpenCompletion> completion = TakePendingAwait(serialId))
        completion->TrySetResult(UIFormRef());
}

std::optional<UIExtension::OpenCompletion> UIExtension::TakePendingAwait(int serialId) {
    const OpenCompletion* pending = s_UIFormTcs.Find(serialId);
    if (!pending)
        return std::nullopt;
    // The completion is copied first because pending points into the map, and Remove ends that
    // entry. Taking the entry out before the caller completes it means that each awaited open is
    // answered by one party only.
    OpenCompletion completion = *pending;
    s_UIFormTcs.Remove(serialId);
    return completion;
}

void UIExtension::InitEvent(const UIComponentPtr& manager) {
    (void)manager;
    VexaNotification::AddNotification(engine::appfw::OpenUIFormSuccessEventArgs::EventId,
                                      engine::appfw::EventHandler(&UIExtension::OnOpenUIFormSuccess));
    VexaNotification::AddNotification(engine::appfw::OpenUIFormFailureEventArgs::EventId,
                                      engine::appfw::EventHandler(&UIExtension::OnOpenUIFormFailure));
}

void UIExtension::OnOpenUIFormSuccess(std::any sender, engine::appfw::GameEventArgs& args) {
    (void)sender;
    auto* success = dynamic_cast<engine::appfw::OpenUIFormSuccessEventArgs*>(&args);
    if (!success)
        return;
    // The event also arrives for forms opened without waiting; those have no entry under their
    // serial id and are passed over.
    if (const std::optional<OpenCompletion> completion = TakePendingAwait(success->SerialId()))
        completion->TrySetResult(success->UIForm());
}

void UIExtension::OnOpenUIFormFailure(std::any sender, engine::appfw::GameEventArgs& args) {
    (void)sender;
    auto* failure = dynamic_cast<engine::appfw::OpenUIFormFailureEventArgs*>(&args);
    if (!failure)
        return;
    // A failed load reaches the awaiting code as an exception carrying the manager's message,
    // unlike a refused or dropped open, which yields an empty form.
    if (const std::optional<OpenCompletion> completion = TakePendingAwait(failure->SerialId()))
        completion->TrySetException(std::make_exception_ptr(engine::Exception(failure->ErrorMessage())));
}

engine::RoutineBody UIExtension::FadeToAlpha(const Ref<engine::CanvasGroup>& canvasGroup, float alpha, float duration) {
    return FormRoutines::FadeToAlpha(canvasGroup, alpha, duration);
}

engine::RoutineBody UIExtension::SclaeTo(const Ref<engine::CanvasGroup>& canvasGroup, float value, float duration) {
    return FormRoutines::ScaleTo(canvasGroup, value, duration);
}

engine::RoutineBody UIExtension::SmoothValue(const Ref<engine::Slider>& slider, float value, float duration) {
    return FormRoutines::SmoothValue(slider, value, duration);
}

void UIExtension::Init() {
    // This empties the queue as well as the gate, so no request from before the reset is opened
    // later.
    s_ThirdGroup.Reset();
    s_UIFormSerialId.reset();
    s_UIFormTcs.Clear();
}
