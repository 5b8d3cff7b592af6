/*
 * Turns start-up events into a tip, a slowly filling bar and an error with a retry. What is to be
 * shown is kept in plain fields and copied to the widgets that exist, so the logic also runs
 * without a screen and CreateView can catch up with earlier calls. Start subscribes OnEventHandle,
 * whose LoadResource step starts one coroutine that calls StepFill once a frame. ShowLoadError
 * stores a callback that Retry hands control back to. The layer must be owned by a shared_ptr,
 * because the coroutine and the button listeners reach it through weak_from_this.
 */
#include "game/shell/VexaLoadingLayer.h"

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/appfw/Template.h"
#include "engine/base/Time.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "game/shell/UpdateResourceEventArgs.h"
#include "game/shell/VexaBuiltinDataComponentGame.h"

namespace {

using engine::Ref;

// The text comes back with its placeholders unfilled; ShowLoadError replaces "{0}" itself.
std::string Localized(const char* key, const char* fallback) {
    const auto& localization = VexaGameEntryBase::Localization();
    if (localization) {
        if (std::optional<std::string> text = localization->GetRawString(key))
            return *text;
    }
    return fallback;
}

engine::Task<void> FillEveryFrame(std::weak_ptr<VexaLoadingLayer> layer) {
    while (true) {
        co_await engine::EndOfFrame();
        // Locked anew after each wait and released before the next one, so the coroutine never
        // keeps the layer alive while suspended and ends on the first frame after the layer is
        // gone.
        const std::shared_ptr<VexaLoadingLayer> alive = layer.lock();
        if (!alive || alive->Fill() >= 0.9f)
            co_return;
        alive->StepFill(engine::Time::DeltaTime());
    }
}

// {"a", "b"} gives "a, b"; an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// A null root, a missing child and a child without the component all end in the same logged error
// and a null result, so callers test the result only.
template <class T> Ref<T> Find(const Ref<engine::GameObject>& root, const char* path) {
    const Ref<engine::Transform> child = root ? root->transform()->Find(path) : Ref<engine::Transform>();
    const Ref<T> found = child ? child->GetComponent<T>() : Ref<T>();
    if (!found)
        VexaDebug::Error(std::string("VexaLoadingLayer: nothing at '") + path + "'.");
    return found;
}

Ref<engine::GameObject> FindObject(const Ref<engine::GameObject>& root, const char* path) {
    const Ref<engine::Transform> found = Find<engine::Transform>(root, path);
    return found ? found->gameObject() : Ref<engine::GameObject>();
}

void SetLabel(const Ref<engine::Button>& button, const std::string& label) {
    const Ref<engine::Text> text = button ? button->GetComponentInChildren<engine::Text>(true) : Ref<engine::Text>();
    if (text)
        text->SetText(label);
}

} // namespace

VexaLoadingLayer::~VexaLoadingLayer() {
    OnDisable();
}

void VexaLoadingLayer::CreateView() {
    // A second call keeps the existing screen, while a call that failed to make one can be
    // repeated.
    if (m_View)
        return;
    const auto source = VexaBuiltinDataComponentGame::ReadTemplate(TemplateFile);
    if (!source)
        return;
    m_View = source->Instantiate();
    if (!m_View)
        return;
    m_View->SetName("Builtin Loading Layer");
    m_LoadNode = FindObject(m_View, LoadNodePath);
    // Both paths are relative to the bar's node. Without that node the search is skipped, as its
    // absence is already logged.
    m_LoadSlider = m_LoadNode ? Find<engine::Image>(m_LoadNode, FillPath) : nullptr;
    m_TipView = m_LoadNode ? Find<engine::Text>(m_LoadNode, TipPath) : nullptr;
    m_ErrorNode = FindObject(m_View, ErrorNodePath);
    m_ErrorView = Find<engine::Text>(m_View, ErrorTextPath);
    m_RetryButton = Find<engine::Button>(m_View, RetryButtonPath);
    m_QuitButton = Find<engine::Button>(m_View, QuitButtonPath);
    // The buttons belong to the screen and may outlive the layer, so their listeners hold it
    // weakly; a press after its end does nothing.
    const std::weak_ptr<VexaLoadingLayer> self = weak_from_this();
    if (m_RetryButton) {
        m_RetryButton->onClick().AddListener([self] {
            if (const auto layer = self.lock())
                layer->Retry();
        });
    }
    if (m_QuitButton) {
        m_QuitButton->onClick().AddListener([self] {
            if (const auto layer = self.lock())
                layer->Quit();
        });
    }
    // Tips, progress or an error set before the screen existed are put on it from here on.
    if (m_TipView) {
        m_TipView->SetText(m_TipText);
        m_TipView->gameObject()->SetActive(m_TipShown);
    }
    if (m_LoadSlider)
        m_LoadSlider->SetFillAmount(m_Fill);
    if (m_LoadNode)
        m_LoadNode->SetActive(m_LoadNodeShown);
    ShowError(m_ShowingError);
}

void VexaLoadingLayer::Start() {
    if (m_View) {
        if (const Ref<engine::Canvas> canvas = m_View->GetComponent<engine::Canvas>())
            canvas->SetSortingOrder(SortingOrder);
    }
    // An expired pointer means not subscribed, so calling Start again while the event component
    // lives adds no second handler.
    if (m_Events.expired() && VexaGameEntryBase::Event()) {
        VexaNotification::AddNotification(UpdateResourceEventArgs::EventId,
                                          engine::appfw::EventHandler(this, &VexaLoadingLayer::OnEventHandle));
        m_Events = VexaGameEntryBase::Event();
    }
    const auto& setting = VexaGameEntryBase::Setting();
    const auto& config = VexaGameEntryBase::VexaConfig();
    if (setting && config)
        setting->SetInt("CodeVersion", config->CodeVersion);
}

void VexaLoadingLayer::OnDisable() {
    // Through the component it subscribed with, which may outlive the registry's slot at exit.
    const std::shared_ptr<engine::appfw::EventComponent> events = m_Events.lock();
    // Makes a second call, such as the destructor's after an explicit one, do nothing, and lets
    // Start subscribe again.
    m_Events.reset();
    const engine::appfw::EventHandler handler(this, &VexaLoadingLayer::OnEventHandle);
    if (events && events->Check(UpdateResourceEventArgs::EventId, handler))
        events->Unsubscribe(UpdateResourceEventArgs::EventId, handler);
}

void VexaLoadingLayer::HideView() {
    // The screen is only deactivated: m_View stays set, and a running fill goes on changing its
    // value.
    if (m_View)
        m_View->SetActive(false);
}

void VexaLoadingLayer::OnEventHandle(std::any, engine::appfw::GameEventArgs& e) {
    struct StepTip {
        UpdateResourceEventType Step;
        const char* Tip;
    };
    static constexpr StepTip Tips[] = {
        {UpdateResourceEventType::UpdateBuildInfo, UpdateBuildInfoTip},
        {UpdateResourceEventType::UpdateResourceFile, UpdateResourceFileTip},
        {UpdateResourceEventType::CheckResourceFile, CheckResourceFileTip},
        {UpdateResourceEventType::UpdateResource, UpdateResourceTip},
    };
    // The cast relies on the handler being subscribed under UpdateResourceEventArgs::EventId
    // alone.
    const UpdateResourceEventType step = static_cast<UpdateResourceEventArgs&>(e).EventType();
    for (const StepTip& tip : Tips) {
        if (tip.Step == step)
            ShowTip(tip.Tip);
    }
    // Kept out of the table because its tip is looked up at run time and it also starts the bar. A
    // step found in neither place changes nothing.
    if (step == UpdateResourceEventType::LoadResource) {
        ShowTip(Localized(LoadResourceKey, LoadResourceText));
        StartLoad();
    }
}

void VexaLoadingLayer::StartLoad() {
    m_LoadNodeShown = true;
    if (m_LoadNode)
        m_LoadNode->SetActive(true);
    // The flag is never cleared, so repeated LoadResource steps, as after a retry, neither start a
    // second coroutine, which would double the speed, nor restart the bar.
    if (!m_Filling) {
        m_Filling = true;
        FillEveryFrame(weak_from_this()).Forget();
    }
}

void VexaLoadingLayer::ShowTip(const std::string& tip) {
    m_TipShown = true;
    m_TipText = tip;
    if (m_TipView) {
        if (!m_TipView->gameObject()->activeSelf())
            m_TipView->gameObject()->SetActive(true);
        m_TipView->SetText(tip);
    }
}

void VexaLoadingLayer::StepFill(float dt) {
    // The rate follows the value before the step, so a step may cross a border: 0.49 with 0.1 s
    // becomes 0.54. In small steps the bar needs about 1 s, 2.1 s and 2 s for its three parts, 5.1
    // s in all.
    if (m_Fill < 0.5f)
        m_Fill += dt * 0.5f;
    else if (m_Fill < 0.8f)
        m_Fill += dt / 7.0f;
    else if (m_Fill < 0.9f)
        m_Fill += dt / 20.0f;
    if (m_LoadSlider)
        m_LoadSlider->SetFillAmount(m_Fill);
}

void VexaLoadingLayer::ShowLoadError(const std::vector<std::string>& failedNames, std::function<void()> retry) {
    std::string text = Localized(LoadFailedKey, LoadFailedText);
    const std::string names = Joined(failedNames);
    // Only the first "{0}", three characters long, is replaced: with "a" and "b" the built-in text
    // ends in "loaded: a, b.". A translation without the slot gets the names appended after a
    // space.
    if (const std::size_t slot = text.find("{0}"); slot != std::string::npos)
        text.replace(slot, 3, names);
    else
        text += " " + names;
    m_ErrorText = text;
    m_RetryLabel = Localized(RetryKey, RetryText);
    m_QuitLabel = Localized(QuitKey, QuitText);
    // A later error replaces a retry that was not used yet.
    m_Retry = std::move(retry);
    m_ShowingError = true;
    ShowError(true);
    VexaDebug::Error("Loading: " + m_ErrorText);
}

// Copies the stored texts to the widgets, so callers must set the fields, m_ShowingError included,
// before calling it.
void VexaLoadingLayer::ShowError(bool show) {
    if (m_ErrorView)
        m_ErrorView->SetText(m_ErrorText);
    SetLabel(m_RetryButton, m_RetryLabel);
    SetLabel(m_QuitButton, m_QuitLabel);
    if (m_ErrorNode)
        m_ErrorNode->SetActive(show);
}

void VexaLoadingLayer::HideError() {
    m_ShowingError = false;
    m_ErrorText.clear();
    ShowError(false);
}

void VexaLoadingLayer::Retry() {
    if (!m_ShowingError)
        return;
    // Taken out before the call, because retry may fail at once and call ShowLoadError again;
    // clearing the error or m_Retry afterwards would wipe the new one.
    std::function<void()> retry = std::move(m_Retry);
    m_Retry = nullptr;
    HideError();
    if (retry)
        retry();
}

void VexaLoadingLayer::Quit() {
    VexaDebug::Log("Loading: the player quits.");
    VexaGameEntryBase::Shutdown(engine::appfw::ShutdownType::Quit);
}
