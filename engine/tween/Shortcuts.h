#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Transform;
class RectTransform;
class Graphic;
class CanvasGroup;
class Image;
class Slider;
} // namespace engine

// Tweens of the properties screens animate. Each reads its start value when it starts, writes its target at
// each step and is linked to its target (a destroyed target ends it without another write). A tween of a missing
// target dies on its first step without callbacks; inside a sequence it keeps its place and does nothing.
namespace engine::tween {

TweenPtr Move(const Ref<Transform>& target, const Vector3& position, float duration);
TweenPtr MoveLocal(const Ref<Transform>& target, const Vector3& position, float duration);
TweenPtr Scale(const Ref<Transform>& target, float scale, float duration);
TweenPtr Scale(const Ref<Transform>& target, const Vector3& scale, float duration);
// The local z angle, by the shorter way round to `degrees`.
TweenPtr RotateZ(const Ref<Transform>& target, float degrees, float duration);
TweenPtr MoveAnchored(const Ref<RectTransform>& target, const Vector2& position, float duration);
TweenPtr MoveAnchoredX(const Ref<RectTransform>& target, float x, float duration);
TweenPtr MoveAnchoredY(const Ref<RectTransform>& target, float y, float duration);
TweenPtr SizeDelta(const Ref<RectTransform>& target, const Vector2& size, float duration);
// Colour and alpha of an image, a text or any other graphic.
TweenPtr ColorTo(const Ref<Graphic>& target, const Color& color, float duration);
TweenPtr Fade(const Ref<Graphic>& target, float alpha, float duration);
TweenPtr Fade(const Ref<CanvasGroup>& target, float alpha, float duration);
TweenPtr Fill(const Ref<Image>& target, float amount, float duration);
// Notifies the slider's value change at each step.
TweenPtr SliderValue(const Ref<Slider>& target, float value, float duration);

// World (or local) position through `points` from where the target is at the start: a Catmull-Rom curve that
// passes through each point, spending an equal share of the eased progress on each stretch.
TweenPtr MovePath(const Ref<Transform>& target, std::vector<Vector3> points, float duration);
TweenPtr MoveLocalPath(const Ref<Transform>& target, std::vector<Vector3> points, float duration);

} // namespace engine::tween
