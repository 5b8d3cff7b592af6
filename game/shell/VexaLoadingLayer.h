#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The start-up loading layer: a tip, a bar that fills on its own while the preload runs, and, when loads failed,
// an error naming them with retry and quit. It exists before any resource, so its texts are fixed or come from the
// built-in dictionary.
class VexaLoadingLayer : public std::enable_shared_from_this<VexaLoadingLayer> {
public:
    static constexpr const char* LoadResourceTip = "资源加载中，此过程不消耗流量";
    // Keys of the built-in dictionary, with the English text used when the key is absent.
    static constexpr const char* LoadFailedKey = "Startup.LoadFailed";
    static constexpr const char* LoadFailedText = "Some game data could not be loaded: {0}.";
    static constexpr const char* RetryKey = "Startup.Retry";
    static constexpr const char* RetryText = "Retry";
    static constexpr const char* QuitKey = "Startup.Quit";
    static constexpr const char* QuitText = "Quit";

    // Its screen: a canvas over everything (sorting order 31000) with a plain background and the tip, which also
    // carries the error. Without it the layer keeps its state only.
    void CreateView();
    // The loading form is up: the layer's screen goes.
    void HideView();
    const engine::Ref<engine::GameObject>& View() const { return m_View; }

    // The preload started: shows its tip and the bar and starts filling it.
    void OnLoadResource();
    void ShowTip(const std::string& tip);

    const std::string& TipText() const { return m_TipText; }
    bool IsTipShown() const { return m_TipShown; }
    bool IsLoadNodeShown() const { return m_LoadNodeShown; }
    // 0 to about 0.9: half a unit a second to 0.5, a seventh to 0.8, a twentieth to 0.9, then it rests.
    float Fill() const { return m_Fill; }

    // Shows the error naming what failed; Retry calls retry once.
    void ShowLoadError(const std::vector<std::string>& failedNames, std::function<void()> retry);
    void HideError();
    bool IsShowingError() const { return m_ShowingError; }
    const std::string& ErrorText() const { return m_ErrorText; }
    const std::string& RetryLabel() const { return m_RetryLabel; }
    const std::string& QuitLabel() const { return m_QuitLabel; }

    // The error's buttons. Quit sets QuitRequested and calls OnQuit.
    void Retry();
    void Quit();
    std::function<void()> OnQuit;
    bool QuitRequested() const { return m_QuitRequested; }

    // One frame of the fill with dt seconds.
    void StepFill(float dt);

private:
    void ShowText(const std::string& text);

    engine::Ref<engine::GameObject> m_View;
    engine::Ref<engine::Text> m_TipView;
    std::string m_TipText;
    bool m_TipShown = false;
    bool m_LoadNodeShown = false;
    bool m_Filling = false;
    float m_Fill = 0.0f;
    bool m_ShowingError = false;
    std::string m_ErrorText;
    std::string m_RetryLabel;
    std::string m_QuitLabel;
    std::function<void()> m_Retry;
    bool m_QuitRequested = false;
};
