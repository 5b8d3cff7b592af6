/*
 * Ties a popup form's life cycle to its fades: initialisation looks up the dimmer and panel,
 * opening starts the fade in, and CloseWithFade ends in the form's own Close.
 */
#include "framework/ui/PopupForm.h"

#include "engine/scene/GameObject.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaUIComponent.h"

#include <string>

void PopupForm::OnInit(std::any userData) {
    UGuiForm::OnInit(userData);
    bg = VexaUIComponent::FindComponent<engine::Image>(transform(), BgPath);
    cg = VexaUIComponent::FindComponent<engine::CanvasGroup>(transform(), PanelPath);
    if (!bg || !cg)
        VexaDebug::Error("Popup '" + gameObject()->name() + "': no dimmer at '" + BgPath +
                         "' or no panel canvas group at '" + PanelPath + "'.");
}

void PopupForm::OnOpen(std::any userData) {
    UGuiForm::OnOpen(userData);
    m_Closing = false;
    m_Fade.Open(cg, bg, BgAlpha);
}

void PopupForm::OnClose(bool isShutdown, std::any userData) {
    // Stopped before the base class closes the form, so no fade keeps running on a closed popup.
    m_Fade.Stop();
    UGuiForm::OnClose(isShutdown, userData);
}

void PopupForm::CloseWithFade() {
    if (m_Closing)
        return;
    // Stays set after the form has closed; OnOpen clears it.
    m_Closing = true;
    const engine::Ref<PopupForm> self(this);
    m_Fade.Close(cg, bg, BgAlpha, [self] {
        if (self)
            self->Close(true);
    });
}

void PopupForm::VisitReferences(engine::ReferenceVisitor& visit) {
    UGuiForm::VisitReferences(visit);
    visit("bg", bg);
    visit("cg", cg);
}
