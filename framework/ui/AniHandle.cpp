/*
 * Builds tweens and sequences and leaves them to run on their own; some builders also return
 * theirs for the caller to hold. The popup builders pair their sequence with a Gate, which raises
 * the shared count s_Playing in the first step and lowers it in the last step or on a kill.
 * CommonFormFade and GameSelectFormFade only choose start and end values for two of those
 * builders. Popups write their starting look in that first step, while Fade and Shaking write
 * theirs during the call.
 */
#include "framework/ui/AniHandle.h"

#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "engine/base/ProcessState.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

using engine::Ref;
using engine::Vector3;
namespace tween = engine::tween;

namespace {

// Keeps the reset from being registered again for each popup. The reset itself clears the flag, so
// the first popup after it registers anew.
bool g_resetRegistered = false;

void RegisterReset() {
    if (g_resetRegistered)
        return;
    g_resetRegistered = true;
    engine::RegisterReset([] {
        AniHandle::Reset();
        g_resetRegistered = false;
    });
}

// Divides the byte channels by 255 to reach the 0 to 1 range of Color. InitBgColor's 0, 0, 0 gives
// black, and the opacity is the alpha passed in.
engine::Color Background(float alpha) {
    return engine::Color(AniHandle::InitBgColor.r / 255.0f, AniHandle::InitBgColor.g / 255.0f,
                         AniHandle::InitBgColor.b / 255.0f, alpha);
}

// Calling an empty std::function throws std::bad_function_call, and the callbacks here are empty
// by default.
void Run(const AniHandle::Callback& callback) {
    if (callback)
        callback();
}

// The running number lives in a shared_ptr held by both lambdas, because the tween goes on after
// this call has returned. The text is written by the setter alone, not at build time. A non-null
// made receives the tween.
template <class Number>
void RollUp(const Ref<engine::Text>& txt, Number from, Number to, float duration, AniHandle::Callback onComplete,
            tween::TweenPtr* made) {
    auto value = std::make_shared<Number>(from);
    auto roll = tween::To<Number>([value] { return *value; },
                                  [value, txt](Number v) {
                                      *value = v;
                                      // The text may be gone by the time a step runs, so it is
                                      // tested at each one. The invariant culture keeps the output
                                      // the same whatever the player's locale.
                                      if (txt)
                                          txt->SetText(engine::Format(engine::Culture::Invariant(), "{0}", v));
                                  },
                                  to, duration)
                    ->SetUpdate(true)
                    ->SetLink(Ref<engine::Object>(txt));
    if (onComplete)
        roll->OnComplete(std::move(onComplete));
    if (made)
        *made = roll;
}

} // namespace

// Both flags only go from false to true, so one gate adds at most one to s_Playing and takes it
// back at most once. With two popups running the count is 2; when one ends it drops to 1 and
// isAniPlaying stays true.
struct AniHandle::Gate {
    bool Opened = false;
    bool Closed = false;

    void Open() {
        if (Opened)
            return;
        Opened = true;
        ++s_Playing;
    }
    void Close() {
        // Close is reached from the last step and again from the kill, and the second call must
        // not lower the count. A sequence killed before its first step never raised it, so there
        // is nothing to take back.
        if (!Opened || Closed)
            return;
        Closed = true;
        // Reset may have zeroed the count while this gate was open; the clamp then keeps it at 0
        // instead of -1.
        s_Playing = std::max(0, s_Playing - 1);
    }
};

// Creates the gate still unopened and ties its Close to the kill. The caller must call Open in its
// first step and Close in its last. The lambdas share ownership, so the gate lives as long as one
// of them does.
std::shared_ptr<AniHandle::Gate> AniHandle::OpenGateStep(const SequencePtr& sequence) {
    RegisterReset();
    auto gate = std::make_shared<Gate>();
    sequence->OnKill([gate] { gate->Close(); });
    return gate;
}

void AniHandle::Scaling(const Ref<engine::Transform>& trans, float duration, const Vector3& scalingValue, Ease ease) {
    // SetUpdate(true) runs the tween on real time, so a changed game time scale does not slow a
    // button press.
    tween::Scale(trans, scalingValue, duration)->SetEase(ease)->SetUpdate(true);
}

void AniHandle::Scaling(const Ref<engine::Transform>& trans, float duration, float scalingValue, Ease ease) {
    tween::Scale(trans, scalingValue, duration)->SetEase(ease)->SetUpdate(true);
}

// Goes to endValue and then to a scale of 1, whatever the scale was before. Each leg takes the
// full duration, so 0.2 means 0.4 s before the callback runs.
void AniHandle::Bounce(const Ref<engine::Transform>& trans, float duration, float endValue, bool haveRebound,
                       bool setUpdate, Callback callback) {
    const Ease ease = haveRebound ? Ease::OutBack : Ease::Linear;
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::Scale(trans, endValue, duration)->SetEase(ease));
    sequence->Append(tween::Scale(trans, 1.0f, duration)->SetEase(ease));
    sequence->AppendCallback([callback] { Run(callback); });
    sequence->SetUpdate(setUpdate);
}

// Starts at endValue so that each loop begins where the last one ended: with 10 and a duration of
// 0.4 it turns from 10 to -10 in 0.2 s and back to 10 in another 0.2 s. Setting the angles also
// zeroes the x and y rotation. A looping shake has no end of its own, so the caller needs the
// returned sequence to stop it.
AniHandle::SequencePtr AniHandle::Shaking(const Ref<engine::Transform>& trans, float duration, float endValue,
                                          bool needLoop, bool timeScale) {
    if (trans)
        trans->SetLocalEulerAngles(Vector3(0.0f, 0.0f, endValue));
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::RotateZ(trans, -endValue, duration / 2.0f));
    sequence->Append(tween::RotateZ(trans, endValue, duration / 2.0f));
    sequence->SetLoops(needLoop ? -1 : 1);
    // timeScale goes straight to SetUpdate, so true means real time and not scaled game time.
    sequence->SetUpdate(timeScale);
    return sequence;
}

// Five separate tweens of equal length that start together. The side elements turn in opposite
// directions: a shakeValue of 15 takes the left one to 15 and the right one to -15.
void AniHandle::ScalingWithShake(const Ref<engine::Transform>& baseImageTrans,
                                 const Ref<engine::Transform>& leftElementTrans,
                                 const Ref<engine::Transform>& rightElementTrans, float duration,
                                 float endBaseScaleValue, float endelementScaleValue, float shakeValue,
                                 bool haveRebound) {
    const Ease ease = haveRebound ? Ease::OutBack : Ease::Linear;
    tween::Scale(baseImageTrans, endBaseScaleValue, duration)->SetEase(ease)->SetUpdate(true);
    tween::RotateZ(leftElementTrans, shakeValue, duration)->SetEase(ease)->SetUpdate(true);
    tween::Scale(leftElementTrans, endelementScaleValue, duration)->SetEase(ease)->SetUpdate(true);
    tween::RotateZ(rightElementTrans, -shakeValue, duration)->SetEase(ease)->SetUpdate(true);
    tween::Scale(rightElementTrans, endelementScaleValue, duration)->SetEase(ease)->SetUpdate(true);
}

// The starting alpha and scale are applied during the call. Join runs the scale alongside the
// fade, and the callback follows once both are over. Without a canvas group nothing happens and
// the callback does not run.
void AniHandle::Fade(const Ref<engine::CanvasGroup>& canvasGroup, float initAlpha, float initScale, float duration,
                     float endAlpha, float endScale, Callback onCompleteCallback) {
    if (!canvasGroup)
        return;
    canvasGroup->SetAlpha(initAlpha);
    canvasGroup->transform()->SetLocalScale(Vector3(initScale, initScale, initScale));
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::Fade(canvasGroup, endAlpha, duration));
    sequence->Join(tween::Scale(canvasGroup->transform(), endScale, duration));
    sequence->AppendCallback([onCompleteCallback] { Run(onCompleteCallback); });
    sequence->SetUpdate(true);
}

void AniHandle::Fade(const Ref<engine::SpriteRenderer>& renderer, const engine::Color& initColor, float initScale,
                     float duration, float endAlpha, float endScale, Callback onCompleteCallback) {
    if (!renderer)
        return;
    renderer->SetColor(initColor);
    renderer->transform()->SetLocalScale(Vector3(initScale, initScale, initScale));
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::To<float>([renderer] { return renderer ? renderer->color().a : 0.0f; },
                                      [renderer](float a) {
                                          if (!renderer)
                                              return;
                                          // Reads the color afresh at each step and replaces only
                                          // its alpha, so red, green and blue changed by other
                                          // code during the fade are kept.
                                          engine::Color c = renderer->color();
                                          c.a = a;
                                          renderer->SetColor(c);
                                      },
                                      endAlpha, duration)
                         ->SetLink(Ref<engine::Object>(renderer)));
    sequence->Join(tween::Scale(renderer->transform(), endScale, duration));
    sequence->AppendCallback([onCompleteCallback] { Run(onCompleteCallback); });
    sequence->SetUpdate(true);
}

void AniHandle::Fade(const Ref<engine::Graphic>& graphic, const engine::Color& initColor, float initScale,
                     float duration, float endAlpha, float endScale, Callback onCompleteCallback) {
    if (!graphic)
        return;
    // The fade starts from the alpha inside initColor; there is no separate starting alpha.
    graphic->SetColor(initColor);
    graphic->transform()->SetLocalScale(Vector3(initScale, initScale, initScale));
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::Fade(graphic, endAlpha, duration));
    sequence->Join(tween::Scale(graphic->transform(), endScale, duration));
    sequence->AppendCallback([onCompleteCallback] { Run(onCompleteCallback); });
    sequence->SetUpdate(true);
}

void AniHandle::NumChange(const Ref<engine::Text>& txt, std::int64_t currentNum, std::int64_t EndNum, float duration) {
    RollUp<std::int64_t>(txt, currentNum, EndNum, duration, {}, nullptr);
}

void AniHandle::NumChange(const Ref<engine::Text>& txt, int currentNum, int EndNum, float duration) {
    RollUp<int>(txt, currentNum, EndNum, duration, {}, nullptr);
}

AniHandle::TweenPtr AniHandle::NumberTo(const Ref<engine::Text>& txt, std::int64_t startNum, std::int64_t endNum,
                                        float duration, Callback onComplete) {
    if (!txt)
        return nullptr;
    TweenPtr made;
    RollUp<std::int64_t>(txt, startNum, endNum, duration, std::move(onComplete), &made);
    return made;
}

AniHandle::SequencePtr AniHandle::CommonFormFade(const Ref<engine::CanvasGroup>& formCG,
                                                 const Ref<engine::Image>& background, bool isShow, Callback callback,
                                                 float alpha) {
    // A closing form stops taking input at once, before the sequence has made its first step.
    // FadeAndScale turns the raycasts on again in its last step, so the group is ready for the
    // next opening.
    if (!isShow && formCG)
        formCG->SetBlocksRaycasts(false);
    const Ref<engine::Transform> formTrans = formCG ? formCG->transform() : nullptr;
    if (isShow)
        return FadeAndScale(Vector3::zero(), Vector3::one(), 0, 1, 0.0f, alpha, formTrans, formCG, background, true,
                            std::move(callback));
    return FadeAndScale(Vector3::one(), Vector3::zero(), 1, 0, alpha, 0.0f, formTrans, formCG, background, false,
                        std::move(callback));
}

// The canvas group alphas are whole values cast straight to float, so 1 is fully opaque; they are
// not on a 0 to 255 scale. The background alphas are fractions, such as 0.85.
AniHandle::SequencePtr AniHandle::FadeAndScale(const Vector3& initScale, const Vector3& targetScale,
                                               std::uint8_t cgInitAlpha, std::uint8_t cgTargetAlpha, float bgInitAlpha,
                                               float bgTargetAlpha, const Ref<engine::Transform>& formTrans,
                                               const Ref<engine::CanvasGroup>& formCG,
                                               const Ref<engine::Image>& background, bool isShow, Callback callback) {
    constexpr float kDuration = 0.25f;
    auto sequence = tween::Sequence::Create();
    auto gate = OpenGateStep(sequence);
    // The starting look is set when the sequence begins, not when it is built, and the gate opens
    // at that same moment. The lambda copies its values because the arguments are gone by then.
    sequence->AppendCallback([gate, formCG, formTrans, background, cgInitAlpha, initScale, bgInitAlpha] {
        gate->Open();
        if (formCG)
            formCG->SetAlpha(cgInitAlpha);
        if (formTrans)
            formTrans->SetLocalScale(initScale);
        if (background)
            background->SetColor(Background(bgInitAlpha));
    });
    sequence->Append(tween::Scale(formTrans, targetScale, kDuration)->SetEase(isShow ? Ease::OutBack : Ease::InBack));
    sequence->Join(tween::Fade(formCG, static_cast<float>(cgTargetAlpha), kDuration));
    sequence->Join(tween::Fade(Ref<engine::Graphic>(background), bgTargetAlpha, kDuration));
    sequence->AppendCallback([gate, formCG, callback] {
        // The callback runs while the gate is still open, so isAniPlaying is true inside it.
        // SuccessivelyFadeAndScale and FlyOn close their gate first. The callback may also destroy
        // the form, hence the new test of formCG after it.
        Run(callback);
        if (formCG)
            formCG->SetBlocksRaycasts(true);
        gate->Close();
    });
    return sequence;
}

AniHandle::SequencePtr AniHandle::GameSelectFormFade(const std::vector<Ref<engine::CanvasGroup>>& formCG,
                                                     const Ref<engine::Image>& background, bool isShow,
                                                     Callback callback) {
    std::vector<Ref<engine::Transform>> formTrans;
    // A null group adds a null transform, which keeps both lists the same length and index k on
    // the same element in each.
    for (const auto& group : formCG)
        formTrans.push_back(group ? group->transform() : nullptr);
    if (isShow)
        return SuccessivelyFadeAndScale(Vector3::zero(), Vector3::one(), 0, 1, 0.0f, 0.7f, formTrans, formCG,
                                        background, true, std::move(callback));
    return SuccessivelyFadeAndScale(Vector3::one(), Vector3::zero(), 1, 0, 0.7f, 0.0f, formTrans, formCG, background,
                                    false, std::move(callback));
}

AniHandle::SequencePtr AniHandle::SuccessivelyFadeAndScale(const Vector3& initScale, const Vector3& targetScale,
                                                           std::uint8_t cgInitAlpha, std::uint8_t cgTargetAlpha,
                                                           float bgInitAlpha, float bgTargetAlpha,
                                                           const std::vector<Ref<engine::Transform>>& formTrans,
                                                           const std::vector<Ref<engine::CanvasGroup>>& formCG,
                                                           const Ref<engine::Image>& background, bool isShow,
                                                           Callback callback) {
    constexpr std::size_t kElements = 5;
    constexpr float kStagger = 0.03f;
    constexpr float kDuration = 0.25f;
    // The shorter list sets the limit, so neither is indexed past its end; with an empty list only
    // the background is animated.
    const std::size_t count = std::min({kElements, formTrans.size(), formCG.size()});
    auto sequence = tween::Sequence::Create();
    auto gate = OpenGateStep(sequence);
    sequence->InsertCallback(0.0f, [gate, formTrans, formCG, background, initScale, cgInitAlpha, bgInitAlpha] {
        for (const auto& group : formCG)
            if (group)
                group->SetAlpha(cgInitAlpha);
        for (const auto& trans : formTrans)
            if (trans)
                trans->SetLocalScale(initScale);
        if (background)
            background->SetColor(Background(bgInitAlpha));
        gate->Open();
    });
    for (std::size_t k = 0; k < count; ++k) {
        // The fifth element (k = 4) starts at 0.12 s and ends at 0.37 s.
        const float start = kStagger * static_cast<float>(k);
        sequence->Insert(
            start, tween::Scale(formTrans[k], targetScale, kDuration)->SetEase(isShow ? Ease::OutBack : Ease::InBack));
        sequence->Insert(start, tween::Fade(formCG[k], static_cast<float>(cgTargetAlpha), kDuration));
    }
    // Opening, the background runs from 0 to 0.36 s, so five elements finish last at 0.37 s.
    // Closing, it waits until 0.2 s and ends at 0.56 s, after the elements, and the final step
    // comes then.
    sequence->Insert(isShow ? 0.0f : 0.2f, tween::Fade(Ref<engine::Graphic>(background), bgTargetAlpha, 0.36f));
    sequence->AppendCallback([gate, callback] {
        // Closing the gate before the callback means this popup no longer counts in isAniPlaying
        // when the callback runs.
        gate->Close();
        Run(callback);
    });
    return sequence;
}

// Anchored y = 0 is the resting place and minus the screen height the hidden one: at a height of
// 1080, opening moves from -1080 to 0 and closing from 0 to -1080. The x position is read when the
// sequence is built and written back in the first step, so a horizontal move made in between is
// undone.
AniHandle::SequencePtr AniHandle::FlyOn(const Ref<engine::RectTransform>& trans, const Ref<engine::CanvasGroup>& cg,
                                        bool isShow, Callback callback) {
    const float height = static_cast<float>(engine::Screen::height());
    const float startX = trans ? trans->anchoredPosition().x : 0.0f;
    const engine::Vector2 start(startX, isShow ? -height : 0.0f);
    const float startAlpha = isShow ? 0.0f : 1.0f;
    auto sequence = tween::Sequence::Create();
    auto gate = OpenGateStep(sequence);
    sequence->AppendCallback([gate, trans, cg, start, startAlpha] {
        gate->Open();
        if (cg)
            cg->SetAlpha(startAlpha);
        if (trans)
            trans->SetAnchoredPosition(start);
    });
    sequence->Append(tween::Fade(cg, isShow ? 1.0f : 0.0f, 0.25f));
    sequence->Join(tween::MoveAnchoredY(trans, isShow ? 0.0f : -height, 0.25f)->SetEase(Ease::OutCubic));
    sequence->AppendCallback([gate, callback] {
        gate->Close();
        Run(callback);
    });
    return sequence;
}
