#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

#include <vector>

namespace engine {

// An orthographic camera looking along +z from its transform's world position (its z rotation turns the view).
// Screen points are pixels from the lower-left corner of the screen, with z the distance in front of the camera;
// the camera covers its viewport rectangle of the screen and sees 2 x orthographicSize world units from the
// bottom to the top of it.
class Camera final : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera& other) = default;

    // The first enabled camera, in the order cameras were enabled, whose object is tagged "MainCamera".
    static Ref<Camera> main();
    // Enabled cameras, in the order they were enabled.
    static std::vector<Ref<Camera>> allCameras();

    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    // The viewport as a fraction of the screen; (0, 0, 1, 1) by default.
    Rect rect() const { return m_Rect; }
    void SetRect(const Rect& viewport) { m_Rect = viewport; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    float depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    float nearClipPlane() const { return m_NearClipPlane; }
    void SetNearClipPlane(float distance) { m_NearClipPlane = distance; }
    float farClipPlane() const { return m_FarClipPlane; }
    void SetFarClipPlane(float distance) { m_FarClipPlane = distance; }

    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    // Viewport points are fractions of the camera's pixel rectangle.
    Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
    Vector3 ScreenToViewportPoint(const Vector3& screenPoint) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewportPoint) const;
    // From the near plane through the screen point, along the view direction.
    Ray ScreenPointToRay(const Vector3& screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::SceneCore;
    static void ResetRegistry();
    float UnitsPerPixel() const;

    float m_OrthographicSize = 5.0f;
    Rect m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
    float m_Depth = 0.0f;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000.0f;
};

} // namespace engine
