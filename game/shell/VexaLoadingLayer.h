#pragma once

#include "engine/appfw/GameEventArgs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::appfw {
class EventComponent;
}

// The start-up loading layer: a tip for each start-up step, a bar that fills on its own while the preload runs,
// and, when loads failed, an error naming them with a retry and a quit button. It exists before any resource, so
// its texts are fixed or come from the built-in dictionary, and its screen is the built-in template
// "Builtin/VexaLoadingLayer.template" of the content root.
class VexaLoadingLayer : public std::enable_shared_from_this<VexaLoadingLayer> {
public:
    static constexpr const char* TemplateFile = "Builtin/VexaLoadingLayer.template";
    static constexpr const char* LoadNodePath = "LoadSlider";
    static constexpr const char* FillPath = "Fill Area/Fill";
    static constexpr const char* TipPath = "ProgressTxt";
    static constexpr const char* ErrorNodePath = "ErrorNode";
    static constexpr const char* ErrorTextPath = "ErrorNode/ErrorTxt";
    static constexpr const char* RetryButtonPath = "ErrorNode/RetryBtn";
    static constexpr const char* QuitButtonPath = "ErrorNode/QuitBtn";
    static constexpr int SortingOrder = 31000;

    static constexpr const char* UpdateBuildInfoTip = "获取更新配置";
    static constexpr const char* UpdateResourceFileTip = "获取资源列表";
    static constexpr const char* CheckResourceFileTip = "检查资源列表";
    static constexpr const char* UpdateResourceTip = "更新资源";
    // Keys of the built-in dictionary, with the English text used when the key is absent. The preload's tip is
    // also the loading form's.
    static constexpr const char* LoadResourceKey = "Loading.Tips";
    static constexpr const char* LoadResourceText = "Loading game data… This uses no mobile data.";
    static constexpr const char* LoadFailedKey = "Startup.LoadFailed";
    static constexpr const char* LoadFailedText = "Some game data could not be loaded: {0}.";
    static constexpr const char* RetryKey = "Startup.Retry";
    static constexpr const char* RetryText = "Retry";
    static constexpr const char* QuitKey = "Startup.Quit";
    static constexpr const char* QuitText = "Quit";

    ~VexaLoadingLayer();

    // Its screen, a copy of the template at the top of the scene, with the tip hidden, the bar empty and the bar's
    // node hidden. Without the template the layer keeps its state only.
    void CreateView();
    // The entry is bound: sorts the screen over everything, listens to the start-up steps and stores the
    // configuration's code version as "CodeVersion".
    void Start();
    // Stops listening.
    void OnDisable();
    // The loading form is up: the layer's screen goes.
    void HideView();
    const engine::Ref<engine::GameObject>& View() const { return m_View; }
    engine::Ref<engine::Button> RetryButton() const { return m_RetryButton; }
    engine::Ref<engine::Button> QuitButton() const { return m_QuitButton; }

    // A start-up step (UpdateResourceEventArgs): its tip; the preload's step shows its tip in the player's language
    // and also shows the bar and starts it.
    void OnEventHandle(std::any sender, engine::appfw::GameEventArgs& e);
    void ShowTip(const std::string& tip);

    const std::string& TipText() const { return m_TipText; }
    bool IsTipShown() const { return m_TipShown; }
    bool IsLoadNodeShown() const { return m_LoadNodeShown; }
    // 0 to about 0.9: half a unit a second to 0.5, a seventh to 0.8, a twentieth to 0.9, then it rests.
    float Fill() const { return m_Fill; }

    // Shows the error naming what failed, with its buttons; retry is called once, by the first Retry.
    void ShowLoadError(const std::vector<std::string>& failedNames, std::function<void()> retry);
    void HideError();
    bool IsShowingError() const { return m_ShowingError; }
    const std::string& ErrorText() const { return m_ErrorText; }
    const std::string& RetryLabel() const { return m_RetryLabel; }
    const std::string& QuitLabel() const { return m_QuitLabel; }

    // The error's buttons. Quit ends the app through the framework's quit.
    void Retry();
    void Quit();

    // One frame of the fill with dt seconds.
    void StepFill(float dt);

private:
    void StartLoad();
    void ShowError(bool show);

    engine::Ref<engine::GameObject> m_View;
    engine::Ref<engine::GameObject> m_LoadNode;
    engine::Ref<engine::Image> m_LoadSlider;
    engine::Ref<engine::Text> m_TipView;
    engine::Ref<engine::GameObject> m_ErrorNode;
    engine::Ref<engine::Text> m_ErrorView;
    engine::Ref<engine::Button> m_RetryButton;
    engine::Ref<engine::Button> m_QuitButton;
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
    // The event component it listens on, while it does.
    std::weak_ptr<engine::appfw::EventComponent> m_Events;
};
