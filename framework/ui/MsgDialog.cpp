/*
 * Shows one message in a form's text widget. OnInit finds the widget once, OnOpen converts the
 * user data through TextOf and writes it there, and the button's event closes the form.
 */
#include "framework/ui/MsgDialog.h"

#include "engine/json/Json.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaObjectConvert.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using engine::Ref;

namespace {

// The text form of the user data the game opens the dialog with: texts as they are, numbers and booleans in their
// own text, a JSON value as VexaObjectConvert writes it. Anything else has none.
std::optional<std::string> TextOf(const std::any& userData) {
    // any_cast matches the exact stored type and converts nothing, so each kind of text and number
    // needs its own test. An unsigned int, for example, matches none of them and ends at nullopt.
    if (const auto* text = std::any_cast<std::string>(&userData))
        return *text;
    if (const auto* text = std::any_cast<const char*>(&userData))
        return VexaObjectConvert::toString(*text, std::string());
    if (const auto* text = std::any_cast<std::string_view>(&userData))
        return std::string(*text);
    // An empty optional gives an empty string, not nullopt, so the dialog clears its message
    // instead of reporting an error.
    if (const auto* text = std::any_cast<std::optional<std::string>>(&userData))
        return text->value_or(std::string());
    if (const auto* json = std::any_cast<engine::json::Json>(&userData))
        return VexaObjectConvert::toString(*json, std::string());
    if (const auto* value = std::any_cast<int>(&userData))
        return VexaObjectConvert::toString(*value);
    if (const auto* value = std::any_cast<std::int64_t>(&userData))
        return VexaObjectConvert::toString(*value);
    if (const auto* value = std::any_cast<float>(&userData))
        return VexaObjectConvert::toString(*value);
    if (const auto* value = std::any_cast<double>(&userData))
        return VexaObjectConvert::toString(*value);
    if (const auto* value = std::any_cast<bool>(&userData))
        return VexaObjectConvert::toString(*value);
    return std::nullopt;
}

} // namespace

void MsgDialog::RegisterComponentType() {
    RegisterFormType<MsgDialog>("MsgDialog").Method("OnMsgDialogEvent", &MsgDialog::OnMsgDialogEvent);
}

void MsgDialog::OnInit(std::any userData) {
    UGuiForm::OnInit(userData);
    Ref<engine::Transform> child = transform()->Find(MessageTextPath);
    // A missing child or a child without a Text both leave the reference null. The error is
    // reported once here, and OnOpen then returns without showing anything.
    m_MessageTxt = child ? child->GetComponent<engine::Text>() : Ref<engine::Text>();
    if (!m_MessageTxt)
        VexaDebug::Error(std::string("MsgDialog: no text at '") + MessageTextPath + "'.");
}

void MsgDialog::OnOpen(std::any userData) {
    UGuiForm::OnOpen(userData);
    if (!userData.has_value() || !m_MessageTxt)
        return;
    if (std::optional<std::string> text = TextOf(userData))
        m_MessageTxt->SetText(*text);
    else
        VexaDebug::Error(std::string("MsgDialog: the user data is no text (") + userData.type().name() + ").");
}

void MsgDialog::OnMsgDialogEvent() {
    Close(true);
}

void MsgDialog::VisitReferences(engine::ReferenceVisitor& visit) {
    UGuiForm::VisitReferences(visit);
    visit("m_MessageTxt", m_MessageTxt);
}
