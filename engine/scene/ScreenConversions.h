#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"

namespace engine {

// Conversions between screen points and rectangles. A null camera means a rectangle drawn straight onto the
// screen: world units are screen pixels. With a camera, the screen point is cast as a ray from the camera and
// met with the plane of the rectangle (a plane of constant world z); a plane behind the camera is not met.

// The world point in the rectangle's plane under the screen point; false (and zero) when the ray misses it or
// the rectangle is null.
bool ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                        const Ref<Camera>& camera, Vector3& worldPoint);
// The same point in the rectangle's local space (relative to its pivot); false (and zero) on a miss.
bool ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                        const Ref<Camera>& camera, Vector2& localPoint);
// True when the screen point falls inside the rectangle (minimum edges in, maximum edges out).
bool RectangleContainsScreenPoint(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                  const Ref<Camera>& camera);
// The screen point of a world point; without a camera its x and y.
Vector2 WorldToScreenPoint(const Ref<Camera>& camera, const Vector3& worldPoint);

} // namespace engine
