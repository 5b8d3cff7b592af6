/*
 * Runs a popup's opening and closing fades through one shared slot, so starting either one first
 * kills whatever still runs there.
 */
#include "framework/ui/PopupFade.h"

#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/AniHandle.h"
#include "framework/ui/SoundExtension.h"

#include <utility>

void PopupFade::Open(const engine::Ref<engine::CanvasGroup>& panel, const engine::Ref<engine::Image>& background,
                     float alpha) {
    if (const auto& sound = VexaGameEntryBase::Sound())
        SoundExtension::PlaySound(*sound, SoundType::PopupOpen);
    Stop();
    *m_Fade = AniHandle::CommonFormFade(panel, background, true, {}, alpha);
}

void PopupFade::Close(const engine::Ref<engine::CanvasGroup>& panel, const engine::Ref<engine::Image>& background,
                      float alpha, std::function<void()> onHidden) {
    Stop();
    // The callback holds the slot weakly: once the owning PopupFade is destroyed, the lock fails
    // and onHidden is not run.
    const std::weak_ptr<engine::tween::SequencePtr> slot = m_Fade;
    // The sequence ends on its own: what onHidden closes must not kill it from inside its last step.
    *m_Fade = AniHandle::CommonFormFade(
        panel, background, false,
        [slot, onHidden = std::move(onHidden)] {
            const auto fade = slot.lock();
            if (!fade)
                return;
            // Emptied before onHidden runs, so a Stop reached from inside it finds nothing to
            // kill.
            fade->reset();
            if (onHidden)
                onHidden();
        },
        alpha);
}

void PopupFade::Stop() {
    if (*m_Fade)
        (*m_Fade)->Kill();
    m_Fade->reset();
}
