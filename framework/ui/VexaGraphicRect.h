#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {
class RectTransform;
}

// Draws nothing but still takes raycasts, so it blocks touches over its rectangle.
class VexaGraphicRect : public engine::MaskableGraphic {
public:
    VexaGraphicRect() = default;
    VexaGraphicRect(const VexaGraphicRect& other) = default;

    static void RegisterComponentType();

protected:
    void OnPopulateMesh(engine::VertexHelper& vertices) override;
};

// Blocks touches inside its rectangle except inside a circle of Radius around Center, in the space of
// CircleParent (its own when unset); a radius of 0 or less blocks the whole rectangle.
class VexaCircleHollowVexaGraphicRect : public VexaGraphicRect, public engine::ICanvasRaycastFilter {
public:
    VexaCircleHollowVexaGraphicRect() = default;
    VexaCircleHollowVexaGraphicRect(const VexaCircleHollowVexaGraphicRect& other) = default;

    bool IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                const engine::Ref<engine::Camera>& eventCamera) override;
    void VisitReferences(engine::ReferenceVisitor& visit) override { visit("CircleParent", CircleParent); }

    engine::Ref<engine::RectTransform> CircleParent;
    engine::Vector2 Center;
    float Radius = 0.0f;
};

// Blocks touches inside its rectangle unless Hollow is set, active, and holds the touch too.
class RectHollowVexaGraphicRect : public VexaGraphicRect, public engine::ICanvasRaycastFilter {
public:
    RectHollowVexaGraphicRect() = default;
    RectHollowVexaGraphicRect(const RectHollowVexaGraphicRect& other) = default;

    bool IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                const engine::Ref<engine::Camera>& eventCamera) override;
    void VisitReferences(engine::ReferenceVisitor& visit) override { visit("Hollow", Hollow); }

    engine::Ref<engine::RectTransform> Hollow;
};
