#include "framework/ui/UIExtension.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/OpenUIFormEventArgs.h"
#include "engine/appfw/UIGroup.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/runtime/Waits.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/ui/FormRoutines.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UIModuleCtrl.h"

#include <exception>
#include <functional>

using engine::Ref;
using engine::appfw::UIComponent;

namespace {

bool CheckManager(const UIExtension::UIComponentPtr& manager, const char* operation) {
    if (manager)
        return true;
    VexaDebug::Error(std::string("UIExtension.") + operation + ": the UI form manager is not bound.");
    return false;
}

} // namespace

std::optional<int> UIExtension::OpenUIForm(const UIComponentPtr& manager, UIFormId uiFormId, std::any userData) {
    return OpenUIForm(manager, static_cast<int>(uiFormId), std::move(userData));
}

std::optional<int> UIExtension::OpenUIForm(const UIComponentPtr& manager, int uiFormId, std::any userData) {
    std::shared_ptr<VexaUIFormInfo> row = GetUIFormInfo(uiFormId);
    if (!row) {
        VexaDebug::LogWarning("Can not load UI form '" + std::to_string(uiFormId) + "' from data table.");
        return std::nullopt;
    }
    if (!CheckManager(manager, "OpenUIForm"))
        return std::nullopt;
    const bool third = row->UIGroupName() == ThirdGroupGate::GroupName;
    if (third) {
        RefreshGate(manager);
        // Dropped, not queued, and the top bar is not told.
        if (!s_Gate.TryClaim(row->AssetName()))
            return std::nullopt;
    }
    UIModuleCtrl::Instance()->PushForm(uiFormId);
    std::optional<int> serialId = VexaUIExtensionBase::OpenUIForm(manager, *row, std::move(userData));
    if (third)
        s_Gate.Settle(serialId);
    return serialId;
}

void UIExtension::CloseUIForm(const UIComponentPtr& manager, const Ref<UGuiForm>& form) {
    if (!CheckManager(manager, "CloseUIForm"))
        return;
    if (!form) {
        VexaDebug::Error("UIExtension.CloseUIForm: the form is invalid.");
        return;
    }
    // A form closed already must not release the group again: another form may hold it by now.
    if (!manager->IsValidUIForm(form->UIForm())) {
        VexaDebug::Error("UIExtension.CloseUIForm: form '" + form->Name() + "' is not open.");
        return;
    }
    const bool third = IsInThirdGroup(form->UIForm());
    const std::string name = form->Name();
    manager->CloseUIForm(form->UIForm());
    UIModuleCtrl::Instance()->PopForm();
    if (third)
        ShowNextForm(manager, CutCloneSuffix(name));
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
    const auto& dataTables = VexaGameEntryBase::DataTable();
    if (!dataTables)
        return nullptr;
    auto table = dataTables->GetDataTable<VexaUIFormInfo>();
    return table ? table->GetDataRow(uiFormId) : nullptr;
}

void UIExtension::ShowNextForm(const UIComponentPtr& manager, const std::string& assetName) {
    ReleaseThirdGroup(s_FormDictionary, s_Gate, assetName,
                      [&manager](const UIShowData& next) { OpenUIForm(manager, next.Id, next.UserData); });
}

void UIExtension::RefreshGate(const UIComponentPtr& manager) {
    if (s_Gate.IsStale(manager.get()))
        ShowNextForm(manager, s_Gate.AssetName);
}

bool UIExtension::IsShowForm() {
    RefreshGate(VexaGameEntryBase::UI());
    return s_Gate.IsShowForm;
}

int UIExtension::GetIUIGroup(const UIComponentPtr& manager) {
    return GetIUICount(manager, "Second") + GetIUICount(manager, ThirdGroupGate::GroupName);
}

int UIExtension::GetIUICount(const UIComponentPtr& manager, const std::string& groupName) {
    if (!CheckManager(manager, "GetIUICount"))
        return 0;
    std::shared_ptr<engine::appfw::UIGroup> group = manager->GetUIGroup(groupName);
    return group ? group->UIFormCount() : 0;
}

int UIExtension::GetIUIGroup(const UIComponentPtr& manager, const std::optional<std::string>& groupName) {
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
    InitEvent(manager);
    OpenCompletion completion;
    s_UIFormSerialId = OpenUIForm(manager, uiFormId, std::move(userData));
    if (!s_UIFormSerialId) {
        completion.SetResult(UIFormRef());
        return completion.Task();
    }
    s_UIFormTcs.Set(*s_UIFormSerialId, completion);
    WatchDroppedOpen(manager, *s_UIFormSerialId).Forget();
    return completion.Task();
}

engine::Task<void> UIExtension::WatchDroppedOpen(std::weak_ptr<UIComponent> manager, int serialId) {
    // An opening that ends with an event is answered by the handlers. One that ends without (closed while loading,
    // the manager shut down) is known once it has been neither loading nor open across a framework update, which
    // would have delivered any event queued for it.
    auto goneSinceFrame = std::make_shared<int>(-1);
    std::function<bool()> settled = [weak = std::move(manager), serialId, goneSinceFrame] {
        if (!s_UIFormTcs.ContainsKey(serialId))
            return true;
        std::shared_ptr<UIComponent> ui = weak.lock();
        if (ui && (ui->IsLoadingUIForm(serialId) || ui->HasUIForm(serialId))) {
            *goneSinceFrame = -1;
            return false;
        }
        const int frame = engine::Time::FrameCount();
        if (*goneSinceFrame < 0) {
            *goneSinceFrame = frame;
            return false;
        }
        return frame > *goneSinceFrame;
    };
    co_await engine::WaitUntil(std::move(settled));
    if (const OpenCompletion* pending = s_UIFormTcs.Find(serialId)) {
        const OpenCompletion completion = *pending;
        s_UIFormTcs.Remove(serialId);
        completion.TrySetResult(UIFormRef());
    }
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
    const OpenCompletion* pending = s_UIFormTcs.Find(success->SerialId());
    if (!pending)
        return;
    // Taken out first: the awaiting code resumes inside the call and may await again.
    const OpenCompletion completion = *pending;
    s_UIFormTcs.Remove(success->SerialId());
    completion.TrySetResult(success->UIForm());
}

void UIExtension::OnOpenUIFormFailure(std::any sender, engine::appfw::GameEventArgs& args) {
    (void)sender;
    auto* failure = dynamic_cast<engine::appfw::OpenUIFormFailureEventArgs*>(&args);
    if (!failure)
        return;
    const OpenCompletion* pending = s_UIFormTcs.Find(failure->SerialId());
    if (!pending)
        return;
    const OpenCompletion completion = *pending;
    s_UIFormTcs.Remove(failure->SerialId());
    completion.TrySetException(std::make_exception_ptr(engine::Exception(failure->ErrorMessage())));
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
    s_FormDictionary.clear();
    s_Gate.Reset();
    s_UIFormSerialId.reset();
    s_UIFormTcs.Clear();
}
