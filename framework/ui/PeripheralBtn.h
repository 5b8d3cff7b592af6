#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

// Where a feature stands for its button: progress still to make, a reward to claim, or nothing more this period.
enum class PeripheralState : int {
    Underfill = 0,
    FullyCharged = 1,
    AllCompleted = 2,
};

// The feature button of the home, pet-home and result screens: a progress count with a fill bar, or a countdown
// text in time mode, with a red dot and a claim marker. Every field is set by the screen's layout.
class PeripheralBtn : public engine::Behaviour {
public:
    PeripheralBtn() = default;
    PeripheralBtn(const PeripheralBtn& other) = default;

    // Makes the type available to templates as "PeripheralBtn" with "isProgressTime" and "ctrlRedDot".
    static void RegisterComponentType();

    // Outside time mode the text becomes "{progress truncated}/{maxProgress}"; in every mode the fill becomes
    // progress / maxProgress.
    void SetProgress(float progress, float maxProgress);
    // Animates the progress from origalProgress to targetProgress over duration (quadratic ease-in) while a "+n"
    // tip rises and fades in, then fades the tip out over another duration and runs the callback. A running
    // animation is killed where it stands first; equal start and target run the callback at once.
    void SetProgress(float origalProgress, float maxProgress, float targetProgress, float duration,
                     std::function<void()> callback);
    // In time mode only: the text becomes timeStr.
    void SetTime(const std::string& timeStr);
    // The progress group (outside time mode) shows for Underfill; the claim marker, and the red dot when the
    // button drives it, for FullyCharged. Only objects whose state differs are touched.
    void SetVisual(PeripheralState state);
    void SetClaimBtnActive(bool active);
    void SetProgressActive(bool active);
    void SetActive(bool active);
    void SetInteractive(bool interactive);
    // A click invokes the callback when it is set.
    void AddListener(std::function<void()> callback);

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> progressTxt;
    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::GameObject> redDot;
    engine::Ref<engine::GameObject> claimObj;
    engine::Ref<engine::GameObject> progressObj;
    engine::Ref<engine::RectTransform> tips;
    engine::Ref<engine::Text> tipsTxt;
    engine::tween::SequencePtr ani;
    bool isProgressTime = false;
    bool ctrlRedDot = true;
};
