#pragma once

#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/GameEventArgs.h"
#include "engine/appfw/Language.h"
#include "engine/appfw/UIFormLogic.h"
#include "engine/render/Font.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/VexaUILocalization.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class VexaEventArgs;
class VexaSimpleTweenAnimation;

// The framework's form class: every form has its own canvas (so that its place in its group sets its drawing
// order), a canvas group for alpha and input, a full-screen rectangle with a top inset on notched portrait
// devices, localised texts, a handler for the UI event channel, and close operations (at once, faded, delayed).
//
// Drawing order: the form canvas ends at OriginalDepth + group depth x 10000 + place x DepthFactor; every nested
// canvas and renderer keeps its offset to it.
//
// Form classes derive from UGuiForm, register themselves with RegisterFormType under the class name their
// templates give, and override the hooks they need, calling the base first.
class VexaUGuiFormBase : public engine::appfw::UIFormLogic {
public:
    // Sorting-order step per place inside a UI group.
    static constexpr int DepthFactor = 100;

    // Registers a form class for templates, with the settings every form's template may give ("IsBangsHeight").
    template <class T> static engine::appfw::ComponentTypeBuilder<T> RegisterFormType(std::string typeName) {
        return engine::appfw::ComponentRegistry::Register<T>(std::move(typeName))
            .Property("IsBangsHeight", &VexaUGuiFormBase::IsBangsHeight, &VexaUGuiFormBase::SetIsBangsHeight);
    }

    // Set in the form's template; only InitForm reads it.
    bool IsBangsHeight() const { return m_IsBangsHeight; }
    void SetIsBangsHeight(bool value) { m_IsBangsHeight = value; }
    // True from the moment a close was asked for until the next open.
    bool IsLeave() const { return m_IsLeave; }
    void SetIsLeave(bool value) { m_IsLeave = value; }
    // The platform reported a notched device while the screen was portrait.
    bool IsIphoneXDevice() const { return m_IsIphoneXDevice; }
    void SetIsIphoneXDevice(bool value) { m_IsIphoneXDevice = value; }
    // The sorting order the form canvas had in the template, read once at init.
    int OriginalDepth() const { return m_OriginalDepth; }
    void SetOriginalDepth(int value) { m_OriginalDepth = value; }
    bool IsLock() const { return m_IsLock; }
    // The current sorting order of the form canvas; 0 before init.
    int Depth() const;

    // Set in the form's template; nothing reads it.
    std::shared_ptr<VexaSimpleTweenAnimation> openAnimation;

    void OnInit(std::any userData) override;
    void OnOpen(std::any userData) override;
    void OnClose(bool isShutdown, std::any userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    // The canvas, canvas-group and stretch steps of init, then the notch steps when IsBangsHeight, then the
    // raycaster.
    virtual void InitForm();
    // In portrait: asks the platform for a notch and, on a notched device, ends the rectangle mBangsHeight below
    // the top edge.
    virtual void OpeniPhoneX(const engine::Ref<engine::RectTransform>& rect);
    // On a notched device: extends the background rectangle back up by mBangsHeight.
    virtual void SetiPhoneXBg(const engine::Ref<engine::RectTransform>& rect);
    bool IsPortrait() const;
    // "Language" localises again, "Orientation" calls OnOrientationChanged with the event's int; other types are
    // ignored.
    virtual void OnEventHandle(const std::any& sender, VexaEventArgs& args);
    // Sets every collected text, once per language: nothing happens while the language is the one of the last
    // pass. The texts are collected on the first pass (inactive ones included).
    virtual void Localization();
    // Collects and sets every localised text under the form, also those made after the first pass.
    virtual void ReLocalization();
    virtual void ReLocalization(const engine::Ref<VexaUILocalization>& localization);
    // Marks the form as leaving and stops its routines; then closes at once (ignoreFade), or fades the form out
    // over FadeTime and closes it 1 s after the call. A hidden form, which runs no routines, closes at once.
    virtual void Close(bool ignoreFade);
    // Marks the form as leaving and stops its routines; waitTime <= 0 (or a hidden form) runs the action and closes
    // at once, otherwise a routine waits waitTime seconds of game time, runs the action and closes.
    void WaitClose(float waitTime, std::function<void()> action = {});
    // That routine, not started.
    engine::RoutineBody CloseWait(float waitTime, std::function<void()> action = {});
    // Locks input for lockTime seconds (IsLock).
    void Lock(float lockTime);
    void UnlockUI();

    // The button, slider or toggle at a child path of the form, with the listener added; with isAutoAdd a
    // missing widget is added first (a button with no visual transition). Null, with an error logged, when the
    // path leads nowhere; null when the widget is missing and isAutoAdd is false.
    engine::Ref<engine::Button> AddButtonListener(const std::string& path, engine::UIEvent<>::Listener callBack,
                                                  bool isAutoAdd = true);
    engine::Ref<engine::Slider> AddSliderListener(const std::string& path, engine::UIEvent<float>::Listener callBack,
                                                  bool isAutoAdd = true);
    engine::Ref<engine::Toggle> AddToggleListener(const std::string& path, engine::UIEvent<bool>::Listener callBack,
                                                  bool isAutoAdd = true);

    const std::vector<engine::Ref<VexaUILocalization>>& TextsLocalization() const { return textsLocalization; }

    void VisitReferences(engine::ReferenceVisitor& visit) override;

protected:
    // Seconds of the close fade.
    static constexpr float FadeTime = 0.4f;

    VexaUGuiFormBase() = default;
    VexaUGuiFormBase(const VexaUGuiFormBase& other) = default;

    // Closes the form now; the framework's close route. UGuiForm takes the game's route.
    virtual void CloseNow();
    void OnDestroy() override;

    // Notch inset in canvas units.
    float mBangsHeight = 64.0f;
    engine::Ref<engine::Canvas> m_CachedCanvas;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    // Shared by every form (UGuiForm::SetMainFont).
    inline static std::shared_ptr<engine::Font> m_MainFont;
    bool m_IsLock = false;
    // Seconds of the input lock.
    float m_CoolTime = 0.5f;
    std::vector<engine::Ref<VexaUILocalization>> textsLocalization;

private:
    static constexpr const char* UnlockRoutineName = "UnlockUI";

    void OnUIEvent(std::any sender, engine::appfw::GameEventArgs& e);
    bool CanRunRoutines() const;
    engine::appfw::EventHandler UIEventHandler();
    // Stretches the rectangle over its parent.
    void StretchForm(const engine::Ref<engine::RectTransform>& rect);
    // The canvas, canvas-group and stretch steps shared by OnInit and InitForm; answers the form rectangle.
    engine::Ref<engine::RectTransform> SetUpCanvas();

    bool m_IsBangsHeight = true;
    bool m_IsLeave = false;
    bool m_IsIphoneXDevice = false;
    int m_OriginalDepth = 0;
    bool isFristLocalization = false;
    engine::appfw::Language m_Language = engine::appfw::Language::Unspecified;
};
