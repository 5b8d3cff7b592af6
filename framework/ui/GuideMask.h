#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class RectTransform;
}

// The tutorials' dimming layer: covers its rectangle with a translucent colour except for one rectangular hole,
// and takes pointer input everywhere but inside the hole. The hole follows a target widget grown by a padding,
// or is set by hand in local or screen coordinates; a target wins over a hand-set hole.
class GuideMask : public engine::Image {
public:
    GuideMask() = default;
    GuideMask(const GuideMask& other) = default;

    static void RegisterComponentType();

    void SetTarget(const engine::Ref<engine::RectTransform>& target, engine::Vector2 padding);
    // Forgets the target; a hand-set hole in use before shows again.
    void ClearTarget();
    void SetHoleLocal(const engine::Rect& localRect, bool useManual);
    void SetHoleLocal(engine::Vector2 center, engine::Vector2 size, bool useManual);
    // The hole from a screen rectangle, through the camera of the mask's canvas; corners that do not meet the
    // mask's plane are skipped, and with none left nothing changes.
    void SetHoleFromScreenRect(const engine::Rect& screenRect);
    void UpdateHole();
    // True when the mask takes the pointer at the point: not inside the hole (edges included) while clicks may
    // pass through it.
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                const engine::Ref<engine::Camera>& eventCamera) override;

    const engine::Rect& HoleLocal() const { return holeLocal; }

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::RectTransform> Target;
    engine::Vector2 TargetPadding;
    bool UseManualHole = false;
    bool AllowClickThrough = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnPopulateMesh(engine::VertexHelper& vertices) override;

private:
    void AddQuad(engine::VertexHelper& vertices, engine::Vector2 min, engine::Vector2 max) const;

    engine::Rect manualHoleLocal;
    engine::Rect holeLocal;
};
