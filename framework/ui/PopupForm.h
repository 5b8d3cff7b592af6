#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/PopupFade.h"
#include "framework/ui/UGuiForm.h"

#include <any>

// A popup form over a dimming background: the dimmer at BgPath and the panel's canvas group at PanelPath fade in
// at each opening, and CloseWithFade fades them out and then closes the form. An opening ends a closing still
// running; a closing while one runs does nothing.
class PopupForm : public UGuiForm {
public:
    static constexpr const char* BgPath = "BgImage";
    static constexpr const char* PanelPath = "Bg";
    static constexpr float BgAlpha = 0.85f;

    // Finds the dimmer and the panel.
    void OnInit(std::any userData) override;
    // The popup sound and the fade in.
    void OnOpen(std::any userData) override;
    void OnClose(bool isShutdown, std::any userData) override;

    // From CloseWithFade until the next opening: the popup's buttons do nothing meanwhile.
    bool IsClosing() const { return m_Closing; }

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::CanvasGroup> cg;

protected:
    PopupForm() = default;
    PopupForm(const PopupForm& other) = default;

    // The panel stops taking input and fades out; then the form closes.
    void CloseWithFade();

private:
    bool m_Closing = false;
    PopupFade m_Fade;
};
