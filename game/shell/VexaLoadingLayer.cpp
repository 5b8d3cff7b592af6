#include "game/shell/VexaLoadingLayer.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/base/Time.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"

namespace {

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
        const std::shared_ptr<VexaLoadingLayer> alive = layer.lock();
        if (!alive || alive->Fill() >= 0.9f)
            co_return;
        alive->StepFill(engine::Time::DeltaTime());
    }
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

void VexaLoadingLayer::CreateView() {
    if (m_View)
        return;
    m_View = engine::GameObject::Create("Builtin Loading Layer");
    m_View->AddComponent<engine::RectTransform>();
    const engine::Ref<engine::Canvas> canvas = m_View->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(31000);
    // A panel over the middle of the screen, above the first scene's background.
    const auto stretch = [](const engine::Ref<engine::GameObject>& object) {
        const engine::Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.1f, 0.3f});
        rect->SetAnchorMax({0.9f, 0.7f});
        rect->SetSizeDelta({0.0f, 0.0f});
        return rect;
    };
    const engine::Ref<engine::GameObject> background = engine::GameObject::Create("Bg", m_View->transform());
    stretch(background);
    background->AddComponent<engine::Image>()->SetColor({0.36f, 0.62f, 0.85f, 1.0f});
    const engine::Ref<engine::GameObject> tip = engine::GameObject::Create("ProgressTxt", m_View->transform());
    stretch(tip);
    m_TipView = tip->AddComponent<engine::Text>();
    m_TipView->SetFontSize(36);
    m_TipView->SetAlignment(engine::TextAnchor::MiddleCenter);
    m_TipView->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    ShowText(m_ShowingError ? m_ErrorText : m_TipText);
}

void VexaLoadingLayer::HideView() {
    if (m_View)
        m_View->SetActive(false);
}

void VexaLoadingLayer::ShowText(const std::string& text) {
    if (m_TipView)
        m_TipView->SetText(text);
}

void VexaLoadingLayer::OnLoadResource() {
    ShowTip(LoadResourceTip);
    m_LoadNodeShown = true;
    if (!m_Filling) {
        m_Filling = true;
        FillEveryFrame(weak_from_this()).Forget();
    }
}

void VexaLoadingLayer::ShowTip(const std::string& tip) {
    m_TipShown = true;
    m_TipText = tip;
    ShowText(tip);
}

void VexaLoadingLayer::StepFill(float dt) {
    if (m_Fill < 0.5f)
        m_Fill += dt * 0.5f;
    else if (m_Fill < 0.8f)
        m_Fill += dt / 7.0f;
    else if (m_Fill < 0.9f)
        m_Fill += dt / 20.0f;
}

void VexaLoadingLayer::ShowLoadError(const std::vector<std::string>& failedNames, std::function<void()> retry) {
    std::string text = Localized(LoadFailedKey, LoadFailedText);
    const std::string names = Joined(failedNames);
    if (const std::size_t slot = text.find("{0}"); slot != std::string::npos)
        text.replace(slot, 3, names);
    else
        text += " " + names;
    m_ErrorText = text;
    m_RetryLabel = Localized(RetryKey, RetryText);
    m_QuitLabel = Localized(QuitKey, QuitText);
    m_Retry = std::move(retry);
    m_ShowingError = true;
    ShowText(m_ErrorText + "\n" + m_RetryLabel + " / " + m_QuitLabel);
    VexaDebug::Error("Loading: " + m_ErrorText);
}

void VexaLoadingLayer::HideError() {
    m_ShowingError = false;
    m_ErrorText.clear();
    ShowText(m_TipText);
}

void VexaLoadingLayer::Retry() {
    if (!m_ShowingError)
        return;
    std::function<void()> retry = std::move(m_Retry);
    m_Retry = nullptr;
    HideError();
    if (retry)
        retry();
}

void VexaLoadingLayer::Quit() {
    m_QuitRequested = true;
    if (OnQuit)
        OnQuit();
}
