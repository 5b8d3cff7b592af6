#pragma once

#include "engine/scene/Math.h"
#include "engine/ui/Button.h"

#include <functional>

// A button that shrinks while pressed and plays a click sound. Its clicks are ignored while a popup animation
// runs (AniHandle::isAniPlaying). Pointer down and up run their actions only while the button is interactable,
// and do not reach the plain button's own pointer handling.
class AniButton : public engine::Button {
public:
    AniButton() = default;
    AniButton(const AniButton& other) = default;

    // Makes the type available to templates as "AniButton" with "UseDefaultAni" and "SoundID".
    static void RegisterComponentType();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    engine::Vector3 initScale = engine::Vector3::one();
    std::function<void()> OnPointDown;
    std::function<void()> OnPointUp;
    // Not run: the click runs the button's click listeners.
    std::function<void()> OnPointClick;
    bool UseDefaultAni = true;
    // The sound row played on a click; -1 plays nothing.
    int SoundID = -1;

protected:
    void Awake() override;
};
