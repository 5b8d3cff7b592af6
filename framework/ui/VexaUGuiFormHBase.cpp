/*
 * Runs the form's own init and open hooks, then attaches this object to its form as logic; the
 * stored name doubles as the mark that this was done.
 */
#include "framework/ui/VexaUGuiFormHBase.h"

#include "engine/appfw/UIComponent.h"
#include "framework/core/VexaGameEntryBase.h"

void VexaUGuiFormHBase::OnHotfixInit(const std::string& name, std::any userData) {
    if (!m_HotfixUGuiFormName.empty())
        return;
    m_HotfixUGuiFormName = name;
    OnInit(userData);
    OnOpen(userData);
    engine::Ref<engine::appfw::UIForm> form = UIForm();
    // The name is already stored and both hooks have run by now, so a later call does not retry
    // the attachment.
    if (!form)
        return;
    form->SetLogic(engine::Ref<engine::appfw::UIFormLogic>(this));
    if (const auto& ui = VexaGameEntryBase::UI())
        ui->RefocusUIForm(form, userData);
}

void HVexaUGuiForm::OnHotfixInit(const std::string& name, std::any userData) {
    (void)name;
    (void)userData;
}
