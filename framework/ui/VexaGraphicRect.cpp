/*
 * Registers three invisible graphics and decides where the two hollow ones take a touch.
 * IsRaycastLocationValid returns true where the graphic catches the touch and false where the
 * touch passes through. Both filters reject points outside their own rectangle first, then look at
 * the hole.
 */
#include "framework/ui/VexaGraphicRect.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScreenConversions.h"
#include "engine/ui/VertexHelper.h"

void VexaGraphicRect::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaGraphicRect>("VexaGraphicRect");
    engine::appfw::ComponentRegistry::Register<VexaCircleHollowVexaGraphicRect>("VexaCircleHollowVexaGraphicRect")
        .Property(
            "Radius", [](const VexaCircleHollowVexaGraphicRect& self) { return self.Radius; },
            [](VexaCircleHollowVexaGraphicRect& self, float value) { self.Radius = value; });
    engine::appfw::ComponentRegistry::Register<RectHollowVexaGraphicRect>("RectHollowVexaGraphicRect");
}

void VexaGraphicRect::OnPopulateMesh(engine::VertexHelper& vertices) {
    // With no vertices left there is nothing to draw.
    vertices.Clear();
}

bool VexaCircleHollowVexaGraphicRect::IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                                             const engine::Ref<engine::Camera>& eventCamera) {
    if (!engine::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera))
        return false;
    if (Radius <= 0.0f)
        return true;
    const engine::Ref<engine::RectTransform> space = CircleParent ? CircleParent : rectTransform();
    engine::Vector2 local;
    // When the point can't be converted into the circle's space, the touch counts as outside the
    // hole and is blocked.
    if (!engine::ScreenPointToLocalPointInRectangle(space, screenPoint, eventCamera, local))
        return true;
    // The edge belongs to the hole: with Center (0, 0) and Radius 50, a touch at (30, 40) is
    // exactly 50 away and passes, while (60, 0) is blocked.
    return (local - Center).magnitude() > Radius;
}

bool RectHollowVexaGraphicRect::IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                                       const engine::Ref<engine::Camera>& eventCamera) {
    if (!engine::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera))
        return false;
    // An unset or inactive Hollow leaves no hole, so the whole rectangle blocks.
    if (Hollow && Hollow->gameObject()->activeSelf() &&
        engine::RectangleContainsScreenPoint(Hollow, screenPoint, eventCamera))
        return false;
    return true;
}
