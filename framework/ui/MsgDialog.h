#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/UGuiForm.h"

#include <any>

// The one-message dialog (form 108): shows the text it is opened with (game code passes a localised string) until
// the player closes it with its button.
class MsgDialog : public UGuiForm {
public:
    // Where the message goes, under the form.
    static constexpr const char* MessageTextPath = "Image/MessageTxt";

    MsgDialog() = default;
    MsgDialog(const MsgDialog& other) = default;

    // Makes the form available to templates as "MsgDialog", with the method "OnMsgDialogEvent" for its button.
    static void RegisterComponentType();

    // Finds the message text.
    void OnInit(std::any userData) override;
    // With user data, shows its text; without, the text stays as it was.
    void OnOpen(std::any userData) override;
    // The button: closes the dialog at once.
    void OnMsgDialogEvent();

    const engine::Ref<engine::Text>& MessageText() const { return m_MessageTxt; }

    void VisitReferences(engine::ReferenceVisitor& visit) override;

private:
    engine::Ref<engine::Text> m_MessageTxt;
};
