#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
} // namespace engine

// Ready-made tweens the screens share: scale, bounce, shake, fade, number roll-up, the popup open and close
// animation, a staggered five-element open and close, and a fly-in from below.
//
// isAniPlaying() is true while any popup animation (FadeAndScale, SuccessivelyFadeAndScale, FlyOn) is between
// its first and last step. It counts the running ones, and a sequence killed before its last step counts as
// ended, so the gate never sticks and one finishing animation does not open it while another still runs.
class AniHandle {
public:
    using Callback = std::function<void()>;
    using SequencePtr = engine::tween::SequencePtr;
    using TweenPtr = engine::tween::TweenPtr;
    using Ease = engine::tween::Ease;

    static bool isAniPlaying() { return s_Playing > 0; }
    // Only the red, green and blue of the dimming background are used.
    static constexpr engine::Color32 InitBgColor{0, 0, 0, 178};

    static void Scaling(const engine::Ref<engine::Transform>& trans, float duration,
                        const engine::Vector3& scalingValue, Ease ease);
    static void Scaling(const engine::Ref<engine::Transform>& trans, float duration, float scalingValue, Ease ease);
    static void Bounce(const engine::Ref<engine::Transform>& trans, float duration, float endValue, bool haveRebound,
                       bool setUpdate = true, Callback callback = {});
    static SequencePtr Shaking(const engine::Ref<engine::Transform>& trans, float duration, float endValue,
                               bool needLoop, bool timeScale = true);
    static void ScalingWithShake(const engine::Ref<engine::Transform>& baseImageTrans,
                                 const engine::Ref<engine::Transform>& leftElementTrans,
                                 const engine::Ref<engine::Transform>& rightElementTrans, float duration,
                                 float endBaseScaleValue, float endelementScaleValue, float shakeValue,
                                 bool haveRebound);
    static void Fade(const engine::Ref<engine::CanvasGroup>& canvasGroup, float initAlpha, float initScale,
                     float duration, float endAlpha, float endScale, Callback onCompleteCallback = {});
    static void Fade(const engine::Ref<engine::SpriteRenderer>& renderer, const engine::Color& initColor,
                     float initScale, float duration, float endAlpha, float endScale, Callback onCompleteCallback = {});
    static void Fade(const engine::Ref<engine::Graphic>& graphic, const engine::Color& initColor, float initScale,
                     float duration, float endAlpha, float endScale, Callback onCompleteCallback = {});
    // Rolls the shown integer from currentNum to EndNum on real time, writing each new value in decimal.
    static void NumChange(const engine::Ref<engine::Text>& txt, std::int64_t currentNum, std::int64_t EndNum,
                          float duration);
    static void NumChange(const engine::Ref<engine::Text>& txt, int currentNum, int EndNum, float duration);
    // The popup open (isShow) or close animation of a form's canvas group and its dimming background.
    static SequencePtr CommonFormFade(const engine::Ref<engine::CanvasGroup>& formCG,
                                      const engine::Ref<engine::Image>& background, bool isShow, Callback callback = {},
                                      float alpha = 0.85f);
    static SequencePtr FadeAndScale(const engine::Vector3& initScale, const engine::Vector3& targetScale,
                                    std::uint8_t cgInitAlpha, std::uint8_t cgTargetAlpha, float bgInitAlpha,
                                    float bgTargetAlpha, const engine::Ref<engine::Transform>& formTrans,
                                    const engine::Ref<engine::CanvasGroup>& formCG,
                                    const engine::Ref<engine::Image>& background, bool isShow, Callback callback = {});
    static SequencePtr GameSelectFormFade(const std::vector<engine::Ref<engine::CanvasGroup>>& formCG,
                                          const engine::Ref<engine::Image>& background, bool isShow,
                                          Callback callback = {});
    // Five elements, 0.03 s apart; fewer elements animate what there is.
    static SequencePtr SuccessivelyFadeAndScale(const engine::Vector3& initScale, const engine::Vector3& targetScale,
                                                std::uint8_t cgInitAlpha, std::uint8_t cgTargetAlpha, float bgInitAlpha,
                                                float bgTargetAlpha,
                                                const std::vector<engine::Ref<engine::Transform>>& formTrans,
                                                const std::vector<engine::Ref<engine::CanvasGroup>>& formCG,
                                                const engine::Ref<engine::Image>& background, bool isShow,
                                                Callback callback = {});
    static SequencePtr FlyOn(const engine::Ref<engine::RectTransform>& trans,
                             const engine::Ref<engine::CanvasGroup>& cg, bool isShow, Callback callback = {});
    // Null without a text; otherwise the roll-up itself, which runs onComplete at its end.
    static TweenPtr NumberTo(const engine::Ref<engine::Text>& txt, std::int64_t startNum, std::int64_t endNum,
                             float duration, Callback onComplete = {});

    // Forgets the running count. Registered with engine::RegisterReset, so a test world's reset includes it.
    static void Reset() { s_Playing = 0; }

private:
    // The gate of one popup animation: opened by its first step, closed by its last step or by its end.
    struct Gate;
    static std::shared_ptr<Gate> OpenGateStep(const SequencePtr& sequence);

    inline static int s_Playing = 0;
};
