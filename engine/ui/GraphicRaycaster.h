#pragma once

#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Canvas;

// Finds the graphics of its canvas under a pointer. It sits on a canvas's object and looks at the graphics whose
// nearest canvas is that canvas (a nested canvas needs a raycaster of its own). A graphic is hit when it is a
// raycast target, active and enabled, its rectangle contains the point as seen through the canvas's event
// camera, and Graphic::Raycast accepts it.
class GraphicRaycaster final : public UIBehaviour {
public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster& other) = default;

    Ref<Canvas> canvas() const;
    Ref<Camera> eventCamera() const;

    // Appends the graphics hit at the pointer's position, the one drawn on top first; index and depth are only
    // within this raycaster's results.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // The raycasters that are active and enabled, in the order they were enabled.
    static std::vector<Ref<GraphicRaycaster>> allRaycasters();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
