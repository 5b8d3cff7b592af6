#pragma once

#include "engine/appfw/FrameworkComponent.h"
#include "engine/runtime/Timers.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::appfw {
class Template;
}

// The confirm dialog shown before any resource exists: a message with a confirm and a cancel button. Each copy is
// used once: a button calls the callback and the dialog destroys itself.
class VexaConfirmForm : public engine::Behaviour {
public:
    VexaConfirmForm() = default;
    VexaConfirmForm(const VexaConfirmForm& other) = default;

    void SetText(const std::string& message, const std::string& confirm, const std::string& cancel);
    void InitForm(std::function<void(bool)> onClick) { InitForm(false, std::move(onClick)); }
    // Puts the dialog under the UI's form instances and keeps the callback; with isSingle only confirm shows.
    void InitForm(bool isSingle, std::function<void(bool)> onClick);
    // The buttons' action: calls and forgets the callback, then destroys the dialog.
    void OnClick(bool isConfirm);
    void OnConfirm() { OnClick(true); }
    void OnCancel() { OnClick(false); }

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::Text> ConfirmText;
    // Its parent is the cancel button.
    engine::Ref<engine::Text> CancelText;

private:
    std::function<void(bool)> m_OnClick;
};

// The update-progress form: a description and a bar, hidden until the first progress.
class VexaUpdateResourceForm : public engine::Behaviour {
public:
    VexaUpdateResourceForm() = default;
    VexaUpdateResourceForm(const VexaUpdateResourceForm& other) = default;

    void SetProgress(float progress, const std::string& description);

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Text> m_DescriptionText;
    engine::Ref<engine::Slider> m_ProgressSlider;
};

// The wait overlay: covers everything until it is hidden or its time-out ends, which calls the time-out action.
class VexaLoadWaitForm : public engine::Behaviour {
public:
    static constexpr const char* TitlePath = "Main/Title";
    // A time-out of this value keeps the overlay until it is hidden.
    static constexpr float NoTimeOut = -1.0f;

    VexaLoadWaitForm() = default;
    VexaLoadWaitForm(const VexaLoadWaitForm& other);

    void OnShow(bool show, const std::optional<std::string>& tip, float timeOut, std::function<void()> complete);

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Text> mLoadText;
    std::function<void()> mComplete;

protected:
    void Awake() override;

private:
    void StopWait();

    engine::TimerId m_Wait = 0;
};

// The shared confirm dialog and wait overlay, made from the built-in templates on demand.
class VexaMainUIManger {
public:
    static constexpr const char* CancelLabel = "取消";

    static void ShowSingleVexaConfirmForm(const std::string& content, std::function<void(bool)> onClick,
                                          const std::string& confirm);
    static void ShowDoubleVexaConfirmForm(const std::string& content, std::function<void(bool)> onClick,
                                          const std::string& confirm, const std::string& cancel);
    static void ShowVexaLoadWaitForm(bool show, const std::optional<std::string>& content, float timeOut,
                                     std::function<void()> complete);

    inline static engine::Ref<::VexaConfirmForm> VexaConfirmForm;
    inline static engine::Ref<::VexaLoadWaitForm> VexaLoadWaitForm;
};

// The templates of the forms shown before any resource exists, read from the content root's "Builtin" folder. A
// template that is missing or malformed is logged and its copies are null.
class VexaBuiltinDataComponentGame : public engine::appfw::FrameworkComponent {
public:
    static constexpr const char* ConfirmFormFile = "Builtin/VexaConfirmForm.template";
    static constexpr const char* UpdateResourceFormFile = "Builtin/VexaUpdateResourceForm.template";
    static constexpr const char* LoadWaitFormFile = "Builtin/VexaLoadWaitForm.template";

    // Registers the three form types with the template reader.
    static void RegisterComponentTypes();
    // A built-in template from the content root; null, with a logged error, when it can not be read.
    static std::shared_ptr<engine::appfw::Template> ReadTemplate(const char* relativePath);

    // Reads the three templates.
    void LoadTemplates();

    const std::shared_ptr<engine::appfw::Template>& VexaConfirmFormTemplate() const {
        return m_VexaConfirmFormTemplate;
    }
    const std::shared_ptr<engine::appfw::Template>& VexaUpdateResourceFormTemplate() const {
        return m_VexaUpdateResourceFormTemplate;
    }
    const std::shared_ptr<engine::appfw::Template>& LoadFormTemplate() const { return m_LoadFormTemplate; }

    // Copies of the templates in the scene; null without the template.
    engine::Ref<VexaConfirmForm> CreateConfirmForm() const;
    engine::Ref<VexaUpdateResourceForm> CreateUpdateResourceForm() const;
    engine::Ref<VexaLoadWaitForm> CreateLoadWaitForm() const;

private:
    std::shared_ptr<engine::appfw::Template> m_VexaUpdateResourceFormTemplate;
    std::shared_ptr<engine::appfw::Template> m_VexaConfirmFormTemplate;
    std::shared_ptr<engine::appfw::Template> m_LoadFormTemplate;
};
