/*
 * Creates the confirm, progress and wait forms from templates read out of content files, and runs
 * them while they are on screen. LoadTemplates registers the component types and keeps the parsed
 * templates; the Create methods instantiate copies on demand. VexaMainUIManger creates a form when
 * it holds none and otherwise reuses the one it has. A form's callback is moved out of its member
 * before it runs, and the form's object is destroyed afterwards.
 */
#include "game/shell/VexaBuiltinDataComponentGame.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/Template.h"
#include "engine/appfw/TemplateReader.h"
#include "engine/appfw/UIComponent.h"
#include "engine/base/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The wait overlay sorts above everything, the start-up loading layer included.
constexpr int LoadWaitSortingOrder = 32767;

// Gives an empty reference when the template was not read or could not be instantiated, so callers
// have to test the result.
template <class T> engine::Ref<T> Copy(const std::shared_ptr<engine::appfw::Template>& source) {
    if (!source)
        return nullptr;
    const engine::Ref<engine::GameObject> copy = source->Instantiate();
    return copy ? copy->GetComponent<T>() : engine::Ref<T>();
}

} // namespace

void VexaConfirmForm::SetText(const std::string& message, const std::string& confirm, const std::string& cancel) {
    if (MessageText)
        MessageText->SetText(message);
    if (ConfirmText)
        ConfirmText->SetText(confirm);
    if (CancelText)
        CancelText->SetText(cancel);
}

// Moves the form under the UI's instance root; without a UI component or root it stays where it
// was created. A callback left from an earlier use is replaced without being run.
void VexaConfirmForm::InitForm(bool isSingle, std::function<void(bool)> onClick) {
    if (const auto& ui = VexaGameEntryBase::UI()) {
        if (const engine::Ref<engine::Transform> instances = ui->InstanceRoot()) {
            transform()->SetParent(instances, false);
            transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
    }
    m_OnClick = std::move(onClick);
    // The label's parent is taken to be the button, so switching it hides or shows both; a label
    // without a parent is switched alone. Both states are set explicitly, because a reused form
    // may have its button hidden.
    if (CancelText) {
        const engine::Ref<engine::Transform> button = CancelText->transform()->parent();
        (button ? button->gameObject() : CancelText->gameObject())->SetActive(!isSingle);
    }
}

void VexaConfirmForm::OnClick(bool isConfirm) {
    // Emptying the member first means that a click arriving while the callback runs finds nothing
    // to call again.
    std::function<void(bool)> onClick = std::move(m_OnClick);
    m_OnClick = nullptr;
    if (onClick)
        onClick(isConfirm);
    // Reached with or without a callback, so either answer closes the form.
    engine::Object::Destroy(gameObject());
}

void VexaConfirmForm::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("MessageText", MessageText);
    visit("ConfirmText", ConfirmText);
    visit("CancelText", CancelText);
}

void VexaUpdateResourceForm::SetProgress(float progress, const std::string& description) {
    // The description's state decides for both objects: the slider is switched on only together
    // with it, and without a description text the slider keeps its own state.
    if (m_DescriptionText && !m_DescriptionText->gameObject()->activeSelf()) {
        m_DescriptionText->gameObject()->SetActive(true);
        if (m_ProgressSlider)
            m_ProgressSlider->gameObject()->SetActive(true);
    }
    if (m_ProgressSlider)
        m_ProgressSlider->SetValue(progress);
    if (m_DescriptionText)
        m_DescriptionText->SetText(description);
}

void VexaUpdateResourceForm::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("m_DescriptionText", m_DescriptionText);
    visit("m_ProgressSlider", m_ProgressSlider);
}

// A copy waits for nothing of the original.
VexaLoadWaitForm::VexaLoadWaitForm(const VexaLoadWaitForm& other)
    : engine::Behaviour(other), mLoadText(other.mLoadText), mComplete(other.mComplete) {}

// The title is looked up by path and may be missing, so OnShow tests mLoadText before using it.
void VexaLoadWaitForm::Awake() {
    if (const engine::Ref<engine::Transform> title = transform()->Find(TitlePath))
        mLoadText = title->GetComponent<engine::Text>();
}

void VexaLoadWaitForm::OnShow(bool show, const std::optional<std::string>& tip, float timeOut,
                              std::function<void()> complete) {
    // Cancelled for showing and hiding alike. A repeated show starts its time anew, and an old
    // timeout cannot destroy a form that is in use again.
    StopWait();
    if (!show) {
        // Hiding drops the callback without running it; it runs only when the time is up.
        mComplete = nullptr;
        engine::Object::Destroy(gameObject());
        return;
    }
    if (const engine::Ref<engine::Canvas> canvas = GetComponent<engine::Canvas>())
        canvas->SetSortingOrder(LoadWaitSortingOrder);
    mComplete = std::move(complete);
    // Without a tip the text already on the form stays.
    if (tip && mLoadText)
        mLoadText->SetText(*tip);
    // The form then stays until OnShow is called with false.
    if (timeOut == NoTimeOut)
        return;
    // The timer holds a reference it can test, because the form may be gone by the time it fires.
    const engine::Ref<VexaLoadWaitForm> self(this);
    m_Wait = engine::Timers::AddOnce(timeOut, [self] {
        if (!self)
            return;
        // This timer has fired, so its id is cleared before the callback, which may reach StopWait
        // by hiding the form.
        self->m_Wait = 0;
        // The callback runs from a local, so it stays alive even if it hides this form and thereby
        // clears mComplete.
        std::function<void()> done = std::move(self->mComplete);
        self->mComplete = nullptr;
        if (done)
            done();
        // Tested again, because the callback may have destroyed the form.
        if (self)
            engine::Object::Destroy(self->gameObject());
    });
}

// An id of 0 means that no timer is pending, so calling this repeatedly does no harm.
void VexaLoadWaitForm::StopWait() {
    if (m_Wait != 0)
        engine::Timers::Cancel(m_Wait);
    m_Wait = 0;
}

void VexaLoadWaitForm::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("mLoadText", mLoadText);
}

void VexaMainUIManger::ShowSingleVexaConfirmForm(const std::string& content, std::function<void(bool)> onClick,
                                                 const std::string& confirm) {
    ShowDoubleVexaConfirmForm(content, std::move(onClick), confirm, CancelLabel);
}

void VexaMainUIManger::ShowDoubleVexaConfirmForm(const std::string& content, std::function<void(bool)> onClick,
                                                 const std::string& confirm, const std::string& cancel) {
    // In this class the name means the held reference, not the type. A form still held is reused:
    // its texts and callback are replaced by the new ones.
    if (!VexaConfirmForm) {
        const auto builtin = engine::appfw::Framework::Get<VexaBuiltinDataComponentGame>();
        VexaConfirmForm = builtin ? builtin->CreateConfirmForm() : nullptr;
    }
    if (!VexaConfirmForm)
        return;
    VexaConfirmForm->SetText(content, confirm, cancel);
    VexaConfirmForm->InitForm(false, std::move(onClick));
}

void VexaMainUIManger::ShowVexaLoadWaitForm(bool show, const std::optional<std::string>& content, float timeOut,
                                            std::function<void()> complete) {
    if (!show) {
        // OnShow cancels the timer and destroys the object. The reference is dropped below, so the
        // next show creates a new copy.
        if (VexaLoadWaitForm)
            VexaLoadWaitForm->OnShow(false, content, timeOut, std::move(complete));
        VexaLoadWaitForm = nullptr;
        return;
    }
    if (!VexaLoadWaitForm) {
        const auto builtin = engine::appfw::Framework::Get<VexaBuiltinDataComponentGame>();
        VexaLoadWaitForm = builtin ? builtin->CreateLoadWaitForm() : nullptr;
    }
    if (VexaLoadWaitForm)
        VexaLoadWaitForm->OnShow(true, content, timeOut, std::move(complete));
}

void VexaBuiltinDataComponentGame::RegisterComponentTypes() {
    using engine::appfw::ComponentRegistry;
    // Templates refer to the types and button methods by these strings, so a rename has to be made
    // on both sides.
    ComponentRegistry::Register<VexaConfirmForm>("VexaConfirmForm")
        .Method("OnConfirm", &VexaConfirmForm::OnConfirm)
        .Method("OnCancel", &VexaConfirmForm::OnCancel);
    ComponentRegistry::Register<VexaUpdateResourceForm>("VexaUpdateResourceForm");
    ComponentRegistry::Register<VexaLoadWaitForm>("VexaLoadWaitForm");
}

// Both kinds of failure are logged and give null. Catching the exception here lets LoadTemplates
// go on to the remaining templates after a bad one.
std::shared_ptr<engine::appfw::Template> VexaBuiltinDataComponentGame::ReadTemplate(const char* relativePath) {
    const std::filesystem::path path = std::filesystem::path(engine::Application::ContentRoot()) / relativePath;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        VexaDebug::Error(std::string("Built-in template '") + relativePath + "' can not be found.");
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        const std::string content = text.str();
        return engine::appfw::TemplateReader::Read(std::string_view(content), relativePath);
    } catch (const std::exception& error) {
        VexaDebug::Error(std::string("Built-in template '") + relativePath + "' can not be read: " + error.what());
        return nullptr;
    }
}

void VexaBuiltinDataComponentGame::LoadTemplates() {
    // Comes first, so that the component names are known before a template is read or copied.
    RegisterComponentTypes();
    m_VexaConfirmFormTemplate = ReadTemplate(ConfirmFormFile);
    m_VexaUpdateResourceFormTemplate = ReadTemplate(UpdateResourceFormFile);
    m_LoadFormTemplate = ReadTemplate(LoadWaitFormFile);
}

// Makes a new object on every call and leaves reuse to the caller. The two methods below work the
// same way with their own templates.
engine::Ref<VexaConfirmForm> VexaBuiltinDataComponentGame::CreateConfirmForm() const {
    return Copy<VexaConfirmForm>(m_VexaConfirmFormTemplate);
}

engine::Ref<VexaUpdateResourceForm> VexaBuiltinDataComponentGame::CreateUpdateResourceForm() const {
    return Copy<VexaUpdateResourceForm>(m_VexaUpdateResourceFormTemplate);
}

engine::Ref<VexaLoadWaitForm> VexaBuiltinDataComponentGame::CreateLoadWaitForm() const {
    return Copy<VexaLoadWaitForm>(m_LoadFormTemplate);
}
