/*
 * Gives an image a polygon as its touch area and leaves it without any visible mesh. The shape
 * comes from a collider on the same object, whose template properties are registered here together
 * with the button, so a template can supply both.
 */
#include "framework/ui/VexaUIPolygonButton.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/TemplateValue.h"
#include "engine/ui/VertexHelper.h"

void VexaUIPolygonButton::RegisterComponentType() {
    using engine::PolygonCollider2D;
    using engine::appfw::TemplateValue;
    engine::appfw::ComponentRegistry::Register<VexaUIPolygonButton>("VexaUIPolygonButton");
    engine::appfw::ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D")
        .Property("offset", &PolygonCollider2D::offset, &PolygonCollider2D::SetOffset)
        .Custom(
            [](PolygonCollider2D& collider, const engine::json::Json& properties) {
                auto it = properties.find("points");
                // A missing or null entry leaves the collider's points as they are; another type
                // that is not an array is an error.
                if (it == properties.end() || it->is_null())
                    return;
                if (!it->is_array())
                    throw engine::appfw::TemplateException("'points' must be an array of [x, y].");
                // Collected first and handed over at once, so an exception while reading a point
                // leaves the collider's shape unchanged.
                std::vector<engine::Vector2> points;
                for (const engine::json::Json& point : *it)
                    points.push_back(TemplateValue<engine::Vector2>::Read(point));
                collider.SetPoints(std::move(points));
            },
            [](const PolygonCollider2D& collider, engine::json::Json& properties) {
                engine::json::Json points = engine::json::Json::array();
                for (const engine::Vector2& point : collider.points())
                    points.push_back(TemplateValue<engine::Vector2>::Write(point));
                properties["points"] = std::move(points);
            });
}

engine::Ref<engine::PolygonCollider2D> VexaUIPolygonButton::Polygon() {
    // The flag tells "not searched yet" from "searched and found none", so an object without a
    // collider is not searched at every touch. A collider added after the first call is not
    // noticed.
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
    // Without a camera the screen coordinates serve directly as world coordinates.
    const engine::Vector3 world = eventCamera
                                      ? eventCamera->ScreenToWorldPoint(engine::Vector3(screenPoint.x, screenPoint.y))
                                      : engine::Vector3(screenPoint.x, screenPoint.y);
    return polygon->OverlapPoint(engine::Vector2(world));
}

void VexaUIPolygonButton::OnPopulateMesh(engine::VertexHelper& vertices) {
    // Nothing is added after clearing, so there is nothing to draw; the hit test relies on the
    // collider and needs no mesh.
    vertices.Clear();
}
