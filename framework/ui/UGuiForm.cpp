/*
 * Gives game forms their shared behaviour: the resets on open, a delayed action run as a routine,
 * a font shared through static state, and a close that goes through UIExtension.
 */
#include "framework/ui/UGuiForm.h"

#include "engine/runtime/Waits.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/UIExtension.h"

namespace {

engine::Task<void> WaitThenRun(float waitTime, std::function<void()> action, engine::CancellationToken token) {
    co_await engine::Delay(waitTime, token);
    if (action)
        action();
}

} // namespace

void UGuiForm::OnOpen(std::any userData) {
    VexaUGuiFormBase::OnOpen(std::move(userData));
    engine::Ref<engine::Transform> own = transform();
    engine::Vector3 position = own->localPosition();
    position.z = 0.0f;
    own->SetLocalPosition(position);
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(1.0f);
    SetIsLeave(false);
}

engine::RoutineBody UGuiForm::OpenWait(float waitTime, std::function<void()> action) {
    // Both values are captured by copy because the routine may start after this call has returned.
    return [waitTime, action](engine::CancellationToken token) { return WaitThenRun(waitTime, action, token); };
}

void UGuiForm::CloseNow() {
    // The base's own closing step would leave the top bar's stack unpopped.
    UIExtension::CloseUIForm(VexaGameEntryBase::UI(), engine::Ref<UGuiForm>(this));
}

void UGuiForm::SetMainFont(std::shared_ptr<engine::Font> font) {
    if (font)
        m_MainFont = std::move(font);
}
