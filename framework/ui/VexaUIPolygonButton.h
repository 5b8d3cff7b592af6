#pragma once

#include "engine/scene/PolygonCollider2D.h"
#include "engine/ui/Image.h"

// An invisible button area shaped by the 2D polygon collider on its object: it draws nothing, and a touch hits it
// only inside the polygon.
class VexaUIPolygonButton : public engine::Image {
public:
    VexaUIPolygonButton() = default;
    // The copy looks its own collider up again.
    VexaUIPolygonButton(const VexaUIPolygonButton& other) : engine::Image(other) {}

    // Also registers "PolygonCollider2D" for templates: "offset" [x, y] and "points", an array of [x, y].
    static void RegisterComponentType();

    // The collider on the same object, looked up at the first call and kept; null when there is none.
    engine::Ref<engine::PolygonCollider2D> Polygon();

    // The screen point, taken into the world by the event camera at depth 0 (as it is for a canvas drawn straight
    // onto the screen), must lie inside the polygon; without a collider nothing hits.
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                const engine::Ref<engine::Camera>& eventCamera) override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vertices) override;

private:
    engine::Ref<engine::PolygonCollider2D> m_Polygon;
    bool m_PolygonLooked = false;
};
