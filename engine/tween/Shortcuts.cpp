/*
 * Builds ready-made tweens for transforms, graphics and UI components. Most functions pass a
 * getter and a setter to PropertyTween. RotateZ and the path tweens need data worked out at the
 * start, so they call Tweener::Create and keep that data in a shared_ptr held by both the start
 * and the step function. Each tween captures its target as a Ref, looks it up again at every use
 * and is linked to it.
 */
#include "engine/tween/Shortcuts.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/MotionMath.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <cmath>
#include <memory>
#include <utility>

namespace engine::tween {

namespace {

// A tween of one property of `target` through its getter and setter; both are skipped once the target is gone.
template <class C, class T, class Get, class Set>
TweenPtr PropertyTween(const Ref<C>& target, T end, float duration, Get get, Set set) {
    TweenPtr tween = To<T>(
        [target, get]() -> T {
            // The lookup happens inside the lambda because the target may be destroyed between
            // creation and start. The T{} returned then is only a filler, since the setter finds
            // no target to write to either.
            C* object = target.Get();
            return object ? get(*object) : T{};
        },
        [target, set](T value) {
            if (C* object = target.Get())
                set(*object, value);
        },
        end, duration);
    return tween->SetLink(Ref<Object>(target));
}

// Returns an end angle within 180 degrees of from, which may lie outside 0 to 360 so that plain
// interpolation takes the short way. From 350 to 10 the remainder is -340, which becomes 20, so
// the result is 370. A difference of exactly 180 keeps its sign.
float ShorterAngle(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    else if (delta < -180.0f)
        delta += 360.0f;
    return from + delta;
}

TweenPtr PathTween(const Ref<Transform>& target, std::vector<Vector3> points, float duration, bool local) {
    // Shared by both lambdas: the start function adds a point to the same list the step function
    // reads.
    auto path = std::make_shared<std::vector<Vector3>>(std::move(points));
    TweenPtr tween = Tweener::Create(
        duration,
        [target, path, local] {
            // The current position becomes the first point, so points {A, B} make a path of three:
            // A is reached at eased progress 0.5 and B at 1. It must be read in the same space
            // that the step writes, or the target would jump at the start.
            if (Transform* transform = target.Get())
                path->insert(path->begin(), local ? transform->localPosition() : transform->position());
        },
        [target, path, local](float eased) {
            Transform* transform = target.Get();
            if (!transform || path->empty())
                return;
            // With no points given, the list holds only the start position and the target stays
            // there. An ease that overshoots passes a value outside [0, 1], which runs on along
            // the first or last stretch.
            const Vector3 at = CatmullRom(*path, eased);
            if (local)
                transform->SetLocalPosition(at);
            else
                transform->SetPosition(at);
        });
    return tween->SetLink(Ref<Object>(target));
}

} // namespace

TweenPtr Move(const Ref<Transform>& target, const Vector3& position, float duration) {
    return PropertyTween(
        target, position, duration, [](const Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}

TweenPtr MoveLocal(const Ref<Transform>& target, const Vector3& position, float duration) {
    return PropertyTween(
        target, position, duration, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

// Each axis moves from its own start value, so a non-uniform scale evens out only at the end: (1,
// 2, 1) going to 3 is (2, 2.5, 2) at half the eased progress.
TweenPtr Scale(const Ref<Transform>& target, float scale, float duration) {
    return Scale(target, Vector3(scale, scale, scale), duration);
}

TweenPtr Scale(const Ref<Transform>& target, const Vector3& scale, float duration) {
    return PropertyTween(
        target, scale, duration, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

TweenPtr RotateZ(const Ref<Transform>& target, float degrees, float duration) {
    struct Angles {
        float From = 0.0f;
        float To = 0.0f;
    };
    // One Angles object serves both lambdas; separate copies would leave the step function with
    // zeros.
    auto angles = std::make_shared<Angles>();
    TweenPtr tween = Tweener::Create(
        duration,
        [target, angles, degrees] {
            if (Transform* transform = target.Get()) {
                // Both ends are fixed once at the start. Choosing the shorter way here, not at
                // creation, takes account of any turn made before the tween begins.
                angles->From = transform->localEulerAngles().z;
                angles->To = ShorterAngle(angles->From, degrees);
            }
        },
        [target, angles](float eased) {
            if (Transform* transform = target.Get()) {
                // Reads the angles afresh and replaces only z, so changes made to x and y by other
                // code during the tween survive.
                Vector3 euler = transform->localEulerAngles();
                euler.z = angles->From + (angles->To - angles->From) * eased;
                transform->SetLocalEulerAngles(euler);
            }
        });
    return tween->SetLink(Ref<Object>(target));
}

TweenPtr MoveAnchored(const Ref<RectTransform>& target, const Vector2& position, float duration) {
    return PropertyTween(
        target, position, duration, [](const RectTransform& t) { return t.anchoredPosition(); },
        [](RectTransform& t, const Vector2& v) { t.SetAnchoredPosition(v); });
}

// Writes back the y found at that step, so this can run alongside MoveAnchoredY on the same target
// without either undoing the other.
TweenPtr MoveAnchoredX(const Ref<RectTransform>& target, float x, float duration) {
    return PropertyTween(
        target, x, duration, [](const RectTransform& t) { return t.anchoredPosition().x; },
        [](RectTransform& t, float v) {
            t.SetAnchoredPosition({v, t.anchoredPosition().y});
        });
}

TweenPtr MoveAnchoredY(const Ref<RectTransform>& target, float y, float duration) {
    return PropertyTween(
        target, y, duration, [](const RectTransform& t) { return t.anchoredPosition().y; },
        [](RectTransform& t, float v) {
            t.SetAnchoredPosition({t.anchoredPosition().x, v});
        });
}

TweenPtr SizeDelta(const Ref<RectTransform>& target, const Vector2& size, float duration) {
    return PropertyTween(
        target, size, duration, [](const RectTransform& t) { return t.sizeDelta(); },
        [](RectTransform& t, const Vector2& v) { t.SetSizeDelta(v); });
}

TweenPtr ColorTo(const Ref<Graphic>& target, const Color& color, float duration) {
    return PropertyTween(
        target, color, duration, [](const Graphic& g) { return g.color(); },
        [](Graphic& g, const Color& c) { g.SetColor(c); });
}

// Changes only alpha and keeps the colour found at each step. ColorTo writes alpha too, so when
// both run on one graphic the later write decides it.
TweenPtr Fade(const Ref<Graphic>& target, float alpha, float duration) {
    return PropertyTween(
        target, alpha, duration, [](const Graphic& g) { return g.color().a; },
        [](Graphic& g, float a) {
            Color c = g.color();
            c.a = a;
            g.SetColor(c);
        });
}

TweenPtr Fade(const Ref<CanvasGroup>& target, float alpha, float duration) {
    return PropertyTween(
        target, alpha, duration, [](const CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

TweenPtr Fill(const Ref<Image>& target, float amount, float duration) {
    return PropertyTween(
        target, amount, duration, [](const Image& i) { return i.fillAmount(); },
        [](Image& i, float a) { i.SetFillAmount(a); });
}

TweenPtr SliderValue(const Ref<Slider>& target, float value, float duration) {
    return PropertyTween(
        target, value, duration, [](const Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); });
}

// The points are taken by value and moved into the tween, so a caller who passes a copy may change
// the original list afterwards.
TweenPtr MovePath(const Ref<Transform>& target, std::vector<Vector3> points, float duration) {
    return PathTween(target, std::move(points), duration, false);
}

// The flag switches both the reading of the start point and the writing of each step to
// localPosition, so the points must be given in that space.
TweenPtr MoveLocalPath(const Ref<Transform>& target, std::vector<Vector3> points, float duration) {
    return PathTween(target, std::move(points), duration, true);
}

} // namespace engine::tween
