/*
 * Keeps a list of the enabled cameras and converts points between screen pixels, viewport
 * fractions and world units. OnEnable and OnDisable maintain the list and drop dead entries along
 * the way. The conversions build on pixelRect, with UnitsPerPixel as the world scale, and those
 * between viewport and world go through screen points.
 */
#include "engine/scene/Camera.h"

#include "engine/base/ProcessState.h"
#include "engine/scene/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<Ref<Camera>>& Registry() {
    static std::vector<Ref<Camera>>& cameras = NeverDestroyed<std::vector<Ref<Camera>>>();
    return cameras;
}

void DropDead() {
    std::erase_if(Registry(), [](const Ref<Camera>& camera) { return !camera; });
}

// Turns counter-clockwise for positive degrees: (1, 0) by 90 gives (0, 1).
Vector2 Rotate(const Vector2& v, float degrees) {
    const float radians = degrees * Deg2Rad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * v.x - sine * v.y, sine * v.x + cosine * v.y};
}

} // namespace

// Dead entries may still be listed, so each is tested. Depth plays no part in the choice.
Ref<Camera> Camera::main() {
    for (const Ref<Camera>& camera : Registry())
        if (camera && camera->CompareTag("MainCamera"))
            return camera;
    return {};
}

std::vector<Ref<Camera>> Camera::allCameras() {
    DropDead();
    // Returned as a copy, so a caller can enable or disable cameras while looping over it.
    return Registry();
}

void Camera::OnEnable() {
    DropDead();
    Registry().push_back(Ref<Camera>(this));
}

void Camera::OnDisable() {
    const Object* self = this;
    std::erase_if(Registry(), [self](const Ref<Camera>& camera) { return !camera || camera.Identity() == self; });
}

void Camera::ResetRegistry() {
    Registry().clear();
}

// A viewport of (0.5, 0, 0.5, 1) on a 1920 x 1080 screen gives (960, 0, 960, 1080).
Rect Camera::pixelRect() const {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    return {m_Rect.x * width, m_Rect.y * height, m_Rect.width * width, m_Rect.height * height};
}

int Camera::pixelWidth() const {
    // Rounded, not cut off: a quarter of 1366 pixels is 341.5 and gives 342.
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 0.0f;
}

// Size 5 on 1080 pixels gives 10 / 1080, about 0.00926 units. A rectangle without height gives 0,
// so test before dividing by the result.
float Camera::UnitsPerPixel() const {
    const float height = pixelRect().height;
    return height > 0.0f ? 2.0f * m_OrthographicSize / height : 0.0f;
}

// With size 5, a full 1920 x 1080 view and an unrotated camera at (0, 0, -10), the point (1920,
// 1080, 10) lies (960, 540) pixels off center and becomes about (8.89, 5, 0).
Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    const Vector2 center = pixelRect().center();
    const float units = UnitsPerPixel();
    const Ref<Transform> view = transform();
    const Vector2 offset =
        Rotate({(screenPoint.x - center.x) * units, (screenPoint.y - center.y) * units}, view->eulerAngles().z);
    const Vector3 origin = view->position();
    return {origin.x + offset.x, origin.y + offset.y, origin.z + screenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    const Vector2 center = pixelRect().center();
    const float units = UnitsPerPixel();
    const Ref<Transform> view = transform();
    const Vector3 origin = view->position();
    const Vector2 offset = Rotate({worldPoint.x - origin.x, worldPoint.y - origin.y}, -view->eulerAngles().z);
    // An empty view or a size of 0 has no usable scale, so the point falls on the center instead
    // of being divided by zero.
    if (units == 0.0f)
        return {center.x, center.y, worldPoint.z - origin.z};
    return {center.x + offset.x / units, center.y + offset.y / units, worldPoint.z - origin.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screenPoint) const {
    const Rect pixels = pixelRect();
    return {pixels.width != 0.0f ? (screenPoint.x - pixels.x) / pixels.width : 0.0f,
            pixels.height != 0.0f ? (screenPoint.y - pixels.y) / pixels.height : 0.0f, screenPoint.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewportPoint) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewportPoint.x * pixels.width, pixels.y + viewportPoint.y * pixels.height, viewportPoint.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewportPoint) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewportPoint));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const {
    return ScreenToViewportPoint(WorldToScreenPoint(worldPoint));
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    // The given z is replaced by the near plane distance. The direction is constant because
    // orthographic rays are parallel.
    return {ScreenToWorldPoint({screenPoint.x, screenPoint.y, m_NearClipPlane}), Vector3::forward()};
}

} // namespace engine
