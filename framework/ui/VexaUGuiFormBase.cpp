/*
 * Runs a UI form from init through open to close. Init builds the canvas, fits the rectangle to
 * the screen and its notch, and adds the raycaster; opening resets the state and subscribes to the
 * UI event channel, and closing unsubscribes. Language events set the texts again, and depth
 * changes shift the sorting orders of the form's canvases and renderers. Delayed closes and input
 * locks run as coroutines, which a close request stops before it starts its own.
 */
#include "framework/ui/VexaUGuiFormBase.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/UIComponent.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/core/IVexaPlatformServices.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/ui/UIUtils.h"
#include "framework/ui/VexaUIExtensionBase.h"

#include <typeinfo>

using engine::Ref;

namespace {

// The group helpers lay the groups out at depth x 10000.
constexpr int GroupDepthFactor = 10000;
// Longer than FadeTime: the fade ends after 0.4 s and the form closes 0.6 s later.
constexpr float CloseFadeDelay = 1.0f;

// The close step comes in as a function because CloseNow is protected and this free function can't
// call it.
engine::Task<void> WaitThenClose(Ref<VexaUGuiFormBase> form, float waitTime, std::function<void()> action,
                                 std::function<void(VexaUGuiFormBase&)> close, engine::CancellationToken token) {
    co_await engine::Delay(waitTime, token);
    if (action)
        action();
    // Checked after the wait and the action, since the form may be gone by then.
    if (form)
        close(*form);
}

engine::Task<void> WaitThenUnlock(Ref<VexaUGuiFormBase> form, float lockTime, std::function<void()> unlock,
                                  engine::CancellationToken token) {
    co_await engine::Delay(lockTime, token);
    // The unlock function writes to the form, so it runs only while the form still exists.
    if (form)
        unlock();
}

// The widget at a child path of the form, added when missing and isAutoAdd; null when the path leads nowhere.
template <class Widget>
Ref<Widget> FindWidget(const VexaUGuiFormBase& form, const char* operation, const std::string& path, bool isAutoAdd,
                       bool& added) {
    added = false;
    Ref<engine::Transform> root = form.transform();
    Ref<engine::Transform> child = root ? root->Find(path) : Ref<engine::Transform>();
    if (!child) {
        VexaDebug::Error(std::string(operation) + ": no child at '" + path + "' in form '" + form.Name() + "'.");
        return {};
    }
    Ref<Widget> widget = child->GetComponent<Widget>();
    // The caller learns through added whether the widget is new, and can then set up a new one
    // without changing one from the template.
    if (!widget && isAutoAdd) {
        widget = child->gameObject()->template AddComponent<Widget>();
        added = true;
    }
    return widget;
}

} // namespace

int VexaUGuiFormBase::Depth() const {
    return m_CachedCanvas ? m_CachedCanvas->sortingOrder() : 0;
}

// GetOrAddComponent lets OnInit and InitForm both run this on one form without adding a second
// canvas or canvas group.
Ref<engine::RectTransform> VexaUGuiFormBase::SetUpCanvas() {
    Ref<engine::GameObject> object = gameObject();
    m_CachedCanvas = object->GetOrAddComponent<engine::Canvas>();
    m_CachedCanvas->SetOverrideSorting(true);
    // The base of the sum in OnDepthChanged. It has to be read before a depth change adds the
    // shares of group and place.
    m_OriginalDepth = m_CachedCanvas->ownSortingOrder();
    m_CanvasGroup = object->GetOrAddComponent<engine::CanvasGroup>();
    Ref<engine::RectTransform> rect = object->GetComponent<engine::RectTransform>();
    StretchForm(rect);
    return rect;
}

// Anchors in opposite corners with no size difference fill the parent. This also wipes an earlier
// notch inset, so OpeniPhoneX has to come afterwards.
void VexaUGuiFormBase::StretchForm(const Ref<engine::RectTransform>& rect) {
    if (!rect)
        return;
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
}

void VexaUGuiFormBase::OnInit(std::any userData) {
    UIFormLogic::OnInit(userData);
    Ref<engine::RectTransform> rect = SetUpCanvas();
    // Has to run before SetiPhoneXBg, which relies on the device flag set here. Unlike InitForm,
    // this path does not ask IsBangsHeight.
    OpeniPhoneX(rect);
    // The background child may be spelled either way; a form with neither just skips the step.
    Ref<engine::Transform> bg = transform()->Find("BgImage");
    if (!bg)
        bg = transform()->Find("bgImage");
    if (bg)
        SetiPhoneXBg(bg->GetComponent<engine::RectTransform>());
    gameObject()->GetOrAddComponent<engine::GraphicRaycaster>();
}

// Repeats the set-up without the base class's OnInit, and looks for the notch only when
// IsBangsHeight is set.
void VexaUGuiFormBase::InitForm() {
    Ref<engine::RectTransform> rect = SetUpCanvas();
    if (m_IsBangsHeight) {
        OpeniPhoneX(rect);
        Ref<engine::Transform> bg = transform()->Find("bgImage");
        if (!bg)
            bg = transform()->Find("BgImage");
        if (bg)
            SetiPhoneXBg(bg->GetComponent<engine::RectTransform>());
    }
    gameObject()->GetOrAddComponent<engine::GraphicRaycaster>();
}

void VexaUGuiFormBase::OnOpen(std::any userData) {
    UIFormLogic::OnOpen(userData);
    Ref<engine::Transform> own = transform();
    engine::Vector3 position = own->localPosition();
    // Puts the form back on its parent's plane and leaves x and y alone.
    position.z = 0.0f;
    own->SetLocalPosition(position);
    // A faded close leaves the alpha at 0, so a form opened again would be invisible without this.
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(1.0f);
    // Clears what the last use left behind, including a lock whose routine was stopped by a close.
    m_IsLeave = false;
    m_IsLock = false;
    m_CoolTime = 0.5f;
    VexaNotification::AddNotification(VexaConstant::Notification::EID_UI_BASE, UIEventHandler());
    // Catches a language change that happened while the form was closed and received no events.
    Localization();
}

void VexaUGuiFormBase::OnClose(bool isShutdown, std::any userData) {
    // Unsubscribes first, so that no UI event reaches the form while the base class closes it.
    VexaNotification::RemoveNotification(VexaConstant::Notification::EID_UI_BASE, UIEventHandler());
    UIFormLogic::OnClose(isShutdown, userData);
    UIUtils::UnloadDependencyObjFromAsset(Ref<engine::appfw::UIFormLogic>(this));
}

void VexaUGuiFormBase::OnDestroy() {
    // A form destroyed while open must not stay on the event bus.
    VexaNotification::RemoveNotification(VexaConstant::Notification::EID_UI_BASE, UIEventHandler());
    UIFormLogic::OnDestroy();
}

void VexaUGuiFormBase::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    // Read before the base call and before any order changes, because the shift is measured from
    // it.
    const int old = m_CachedCanvas ? m_CachedCanvas->ownSortingOrder() : 0;
    UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    if (!m_CachedCanvas)
        return;
    // With an original depth of 0, group 1 and place 2 the target is 10200. From 0 the shift is
    // 10200, and a nested canvas at 5 lands on 10205. A later move to place 3 shifts everything by
    // just 100.
    const int delta = m_OriginalDepth + uiGroupDepth * GroupDepthFactor + depthInUIGroup * DepthFactor - old;
    if (delta == 0)
        return;
    // Adds the same shift to every canvas, inactive ones included, so their order among themselves
    // holds when a hidden part is shown later.
    for (const Ref<engine::Canvas>& canvas : GetComponentsInChildren<engine::Canvas>(true))
        canvas->SetSortingOrder(canvas->ownSortingOrder() + delta);
    for (const Ref<engine::Renderer>& renderer : GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetSortingOrder(renderer->sortingOrder() + delta);
}

void VexaUGuiFormBase::OpeniPhoneX(const Ref<engine::RectTransform>& rect) {
    // Outside portrait neither the rectangle nor the device flag is touched; the flag keeps its
    // last value.
    if (!IsPortrait())
        return;
    const auto& platform = VexaGameEntryBase::PlatformServices();
    m_IsIphoneXDevice = platform && platform->IsIphoneX();
    if (m_IsIphoneXDevice && rect)
        rect->SetOffsetMax(engine::Vector2(0.0f, -mBangsHeight));
}

void VexaUGuiFormBase::SetiPhoneXBg(const Ref<engine::RectTransform>& rect) {
    if (!m_IsIphoneXDevice || !rect)
        return;
    // Relative to the present offset: 64 units up cancel the form's inset of 64, so the background
    // reaches the top edge again. Another call on the same rectangle would raise it by another 64.
    const engine::Vector2 offset = rect->offsetMax();
    rect->SetOffsetMax(engine::Vector2(offset.x, offset.y + mBangsHeight));
}

bool VexaUGuiFormBase::IsPortrait() const {
    return engine::Screen::orientation() == engine::ScreenOrientation::Portrait;
}

void VexaUGuiFormBase::OnEventHandle(const std::any& sender, VexaEventArgs& args) {
    (void)sender;
    const std::optional<std::string>& type = args.EventType();
    if (!type)
        return;
    if (*type == "Language") {
        Localization();
    } else if (*type == "Orientation") {
        // The pointer form of any_cast gives null instead of throwing when the data is not exactly
        // an int.
        const int* orientation = std::any_cast<int>(&args.UserData());
        if (!orientation) {
            VexaDebug::Error("OnEventHandle: the \"Orientation\" event of form '" + Name() + "' carries no int.");
            return;
        }
        OnOrientationChanged(*orientation);
    }
}

void VexaUGuiFormBase::Localization() {
    const auto& localization = VexaGameEntryBase::Localization();
    // Returns before the language is recorded, so a later call can still do the first pass.
    if (!localization)
        return;
    const engine::appfw::Language language = localization->Language();
    if (m_Language == language)
        return;
    m_Language = language;
    // The search through the children runs once; later passes reuse the list, and texts made since
    // then join it through ReLocalization.
    if (!isFristLocalization) {
        textsLocalization = GetComponentsInChildren<VexaUILocalization>(true);
        isFristLocalization = true;
    }
    // A text's SetText may change the list (ReLocalization); walk a copy.
    const std::vector<Ref<VexaUILocalization>> texts = textsLocalization;
    for (const Ref<VexaUILocalization>& text : texts)
        if (text)
            text->SetText();
}

// Skips the language check, so the texts are set even when the language has not changed.
void VexaUGuiFormBase::ReLocalization() {
    for (const Ref<VexaUILocalization>& localization : GetComponentsInChildren<VexaUILocalization>(true))
        ReLocalization(localization);
}

void VexaUGuiFormBase::ReLocalization(const Ref<VexaUILocalization>& localization) {
    if (!localization)
        return;
    // A text already in the list is not added again, so a language change sets it once; its text
    // is still set below.
    bool present = false;
    for (const Ref<VexaUILocalization>& text : textsLocalization)
        present = present || text == localization;
    if (!present)
        textsLocalization.push_back(localization);
    localization->SetText();
}

void VexaUGuiFormBase::Close(bool ignoreFade) {
    m_IsLeave = true;
    // Also ends a running unlock wait and an earlier delayed close. A locked form therefore stays
    // locked while it fades, and a second Close starts its wait afresh.
    StopAllCoroutines();
    // A hidden form runs no routines; it closes at once.
    if (ignoreFade || !CanRunRoutines()) {
        CloseNow();
        return;
    }
    // Fade and wait start together, so the delay counts from this call and not from the end of the
    // fade.
    StartCoroutine(VexaUIExtensionBase::FadeToAlpha(m_CanvasGroup, 0.0f, FadeTime));
    StartCoroutine(CloseWait(CloseFadeDelay));
}

// The object and all its parents must be active; an active form under a hidden parent counts as
// hidden.
bool VexaUGuiFormBase::CanRunRoutines() const {
    Ref<engine::GameObject> object = gameObject();
    return object && object->activeInHierarchy();
}

void VexaUGuiFormBase::WaitClose(float waitTime, std::function<void()> action) {
    m_IsLeave = true;
    StopAllCoroutines();
    if (waitTime > 0.0f && CanRunRoutines()) {
        StartCoroutine(CloseWait(waitTime, std::move(action)));
        return;
    }
    // The action runs before the close in this branch too, so callers get the same order with or
    // without a wait.
    if (action)
        action();
    CloseNow();
}

// The body holds a reference to the form and its own copy of the action, so it doesn't depend on
// the caller's variables once it is started.
engine::RoutineBody VexaUGuiFormBase::CloseWait(float waitTime, std::function<void()> action) {
    Ref<VexaUGuiFormBase> self(this);
    return [self, waitTime, action](engine::CancellationToken token) {
        return WaitThenClose(
            self, waitTime, action, [](VexaUGuiFormBase& form) { form.CloseNow(); }, token);
    };
}

void VexaUGuiFormBase::Lock(float lockTime) {
    m_IsLock = true;
    m_CoolTime = lockTime;
    // Ends the wait of an earlier lock, which would otherwise release this one too soon: Lock(2)
    // followed one second later by Lock(3) unlocks 4 s after the first call, not 2 s.
    StopCoroutine(UnlockRoutineName);
    Ref<VexaUGuiFormBase> self(this);
    StartCoroutine(UnlockRoutineName, [self, lockTime](engine::CancellationToken token) {
        return WaitThenUnlock(
            self, lockTime, [self] { self->m_IsLock = false; }, token);
    });
}

void VexaUGuiFormBase::UnlockUI() {
    // Stops the wait as well, so no routine is left to run for a lock that has already ended.
    StopCoroutine(UnlockRoutineName);
    m_IsLock = false;
}

// Close and WaitClose both end here, at once or through CloseWait, so an override changes the
// route for all of them.
void VexaUGuiFormBase::CloseNow() {
    VexaUIExtensionBase::CloseUIForm(VexaGameEntryBase::UI(), Ref<VexaUGuiFormBase>(this));
}

Ref<engine::Button> VexaUGuiFormBase::AddButtonListener(const std::string& path, engine::UIEvent<>::Listener callBack,
                                                        bool isAutoAdd) {
    bool added = false;
    Ref<engine::Button> button = FindWidget<engine::Button>(*this, "AddButtonListener", path, isAutoAdd, added);
    // Only a button added here loses its transition; one from the template keeps its own look.
    if (added)
        button->SetTransition(engine::Selectable::Transition::None);
    if (button)
        button->onClick().AddListener(std::move(callBack));
    return button;
}

Ref<engine::Slider> VexaUGuiFormBase::AddSliderListener(const std::string& path,
                                                        engine::UIEvent<float>::Listener callBack, bool isAutoAdd) {
    bool added = false;
    Ref<engine::Slider> slider = FindWidget<engine::Slider>(*this, "AddSliderListener", path, isAutoAdd, added);
    // A slider added here keeps its default settings; only the listener is attached.
    if (slider)
        slider->onValueChanged().AddListener(std::move(callBack));
    return slider;
}

Ref<engine::Toggle> VexaUGuiFormBase::AddToggleListener(const std::string& path,
                                                        engine::UIEvent<bool>::Listener callBack, bool isAutoAdd) {
    bool added = false;
    Ref<engine::Toggle> toggle = FindWidget<engine::Toggle>(*this, "AddToggleListener", path, isAutoAdd, added);
    if (toggle)
        toggle->onValueChanged().AddListener(std::move(callBack));
    return toggle;
}

// Builds the handler anew on each call from the same object and method, so the removals in OnClose
// and OnDestroy name the pair that OnOpen added.
engine::appfw::EventHandler VexaUGuiFormBase::UIEventHandler() {
    auto self = std::dynamic_pointer_cast<VexaUGuiFormBase>(shared_from_this());
    return engine::appfw::EventHandler(self, &VexaUGuiFormBase::OnUIEvent);
}

void VexaUGuiFormBase::OnUIEvent(std::any sender, engine::appfw::GameEventArgs& e) {
    // Arguments of another type on this channel are ignored.
    if (auto* args = dynamic_cast<VexaEventArgs*>(&e))
        OnEventHandle(sender, *args);
}

// Reports the base class's references first, then the canvas, the canvas group and the collected
// texts. Flags and numbers are not reported.
void VexaUGuiFormBase::VisitReferences(engine::ReferenceVisitor& visit) {
    UIFormLogic::VisitReferences(visit);
    visit("m_CachedCanvas", m_CachedCanvas);
    visit("m_CanvasGroup", m_CanvasGroup);
    visit("textsLocalization", textsLocalization);
}
