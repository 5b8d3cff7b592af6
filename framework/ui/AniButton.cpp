/*
 * Shrinks the button on pointer down and brings it back on pointer up, both measured from the
 * local scale read once in Awake. A click must pass the popup gate first, then plays its sound and
 * goes on to the base button.
 */
#include "framework/ui/AniButton.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/SoundComponent.h"
#include "engine/scene/Transform.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/AniHandle.h"
#include "framework/ui/SoundExtension.h"

namespace {

constexpr float kPressSeconds = 0.2f;
constexpr float kPressedScale = 0.87f;

} // namespace

void AniButton::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<AniButton>("AniButton")
        .Property(
            "UseDefaultAni", [](const AniButton& self) { return self.UseDefaultAni; },
            [](AniButton& self, bool value) { self.UseDefaultAni = value; })
        .Property(
            "SoundID", [](const AniButton& self) { return self.SoundID; },
            [](AniButton& self, int value) { self.SoundID = value; });
}

void AniButton::Awake() {
    engine::Button::Awake();
    initScale = transform()->localScale();
}

void AniButton::OnPointerDown(engine::PointerEventData&) {
    if (!interactable())
        return;
    if (OnPointDown)
        OnPointDown();
    // The target comes from initScale and not from the current scale, so a press that lands in the
    // middle of an animation does not shrink the button further: a resting scale of 1 goes to 0.87
    // every time.
    if (UseDefaultAni)
        AniHandle::Scaling(transform(), kPressSeconds, initScale * kPressedScale, engine::tween::Ease::OutBack);
}

void AniButton::OnPointerUp(engine::PointerEventData&) {
    if (!interactable())
        return;
    if (OnPointUp)
        OnPointUp();
    if (UseDefaultAni)
        AniHandle::Scaling(transform(), kPressSeconds, initScale, engine::tween::Ease::OutBack);
}

void AniButton::OnPointerClick(engine::PointerEventData& eventData) {
    // Returning here skips the sound as well as the base click.
    if (AniHandle::isAniPlaying())
        return;
    if (SoundID != -1) {
        if (const auto& sound = VexaGameEntryBase::Sound())
            SoundExtension::PlaySoundById(*sound, SoundID, false, "Sound");
    }
    engine::Button::OnPointerClick(eventData);
}
