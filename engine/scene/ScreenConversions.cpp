/*
 * Maps screen points onto the plane of a rectangle and back. The world conversion does the
 * geometry, the local one feeds its result through the rectangle's inverse transform, and the
 * containment test builds on the local one, so a miss travels up as false.
 */
#include "engine/scene/ScreenConversions.h"

namespace engine {

bool ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                        const Ref<Camera>& camera, Vector3& worldPoint) {
    worldPoint = Vector3::zero();
    const RectTransform* target = rect.Get();
    if (!target)
        return false;
    // The plane is taken from the z of the pivot's world position.
    const float planeZ = target->position().z;
    if (!camera) {
        worldPoint = {screenPoint.x, screenPoint.y, planeZ};
        return true;
    }
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    // Solves origin.z + distance * direction.z = planeZ. From z -10 along direction z 1, the plane
    // at 0 is met at distance 10; a plane at -15 gives -5 and counts as a miss.
    const float distance = (planeZ - ray.origin.z) / ray.direction.z;
    if (distance < 0.0f)
        return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                        const Ref<Camera>& camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    // The call above succeeds just when rect is not null, so it can be used here without another
    // test.
    localPoint = Vector2(rect->InverseTransformPoint(world));
    return true;
}

bool RectangleContainsScreenPoint(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                  const Ref<Camera>& camera) {
    Vector2 local;
    // The order matters: a null rect fails the first test, and rect->rect() is then not reached.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect->rect().Contains(local);
}

Vector2 WorldToScreenPoint(const Ref<Camera>& camera, const Vector3& worldPoint) {
    if (!camera)
        return {worldPoint.x, worldPoint.y};
    return Vector2(camera->WorldToScreenPoint(worldPoint));
}

} // namespace engine
