#include "framework/ui/VexaUIPolygonButton.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/ui/VertexHelper.h"

void VexaUIPolygonButton::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaUIPolygonButton>("VexaUIPolygonButton");
}

engine::Ref<engine::PolygonCollider2D> VexaUIPolygonButton::Polygon() {
    if (!m_PolygonLooked) {
        m_Polygon = GetComponent<engine::PolygonCollider2D>();
        m_PolygonLooked = true;
    }
    return m_Polygon;
}

bool VexaUIPolygonButton::IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                                 const engine::Ref<engine::Camera>& eventCamera) {
    const engine::Ref<engine::PolygonCollider2D> polygon = Polygon();
    if (!polygon)
        return false;
    const engine::Vector3 world = eventCamera
                                      ? eventCamera->ScreenToWorldPoint(engine::Vector3(screenPoint.x, screenPoint.y))
                                      : engine::Vector3(screenPoint.x, screenPoint.y);
    return polygon->OverlapPoint(engine::Vector2(world));
}

void VexaUIPolygonButton::OnPopulateMesh(engine::VertexHelper& vertices) {
    vertices.Clear();
}
