/*
 * Draws a dimming layer as up to four quads around a rectangular hole and decides which pointer
 * positions the layer takes. The setters store where the hole comes from, then call UpdateHole,
 * which settles it into holeLocal, and mark the vertices dirty. Drawing and the pointer test both
 * read holeLocal, in the mask's own local coordinates. Both refresh it first when there is a
 * target, since the target can move without telling the mask.
 */
#include "framework/ui/GuideMask.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScreenConversions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <array>
#include <limits>

void GuideMask::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<GuideMask>("GuideMask")
        .Property("color", &engine::Graphic::color, &engine::Graphic::SetColor)
        .Property(
            "UseManualHole", [](const GuideMask& self) { return self.UseManualHole; },
            [](GuideMask& self, bool value) { self.UseManualHole = value; })
        .Property(
            "AllowClickThrough", [](const GuideMask& self) { return self.AllowClickThrough; },
            [](GuideMask& self, bool value) { self.AllowClickThrough = value; });
}

// An all-zero colour counts as not set and becomes black at 0.6 opacity, so a fully transparent
// black cannot be kept through Awake. Any other colour stays. The raycast target is forced on
// because IsRaycastLocationValid refuses every point without it.
void GuideMask::Awake() {
    const engine::Color c = color();
    if (c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f)
        SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    SetRaycastTarget(true);
}

void GuideMask::OnEnable() {
    // The hole is settled before the base class does its own enabling work.
    UpdateHole();
    engine::Image::OnEnable();
}

void GuideMask::SetTarget(const engine::Ref<engine::RectTransform>& target, engine::Vector2 padding) {
    Target = target;
    TargetPadding = padding;
    // Switches the hand-set hole off but keeps its rectangle in manualHoleLocal.
    UseManualHole = false;
    UpdateHole();
    SetVerticesDirty();
}

// What shows next depends on UseManualHole at this moment: the stored rectangle if it is on,
// otherwise an empty hole, which leaves the mask solid.
void GuideMask::ClearTarget() {
    Target = nullptr;
    UpdateHole();
    SetVerticesDirty();
}

// The rectangle is stored even with useManual false, but then it is not shown. While a target is
// set, the target still decides the hole.
void GuideMask::SetHoleLocal(const engine::Rect& localRect, bool useManual) {
    manualHoleLocal = localRect;
    UseManualHole = useManual;
    UpdateHole();
    SetVerticesDirty();
}

void GuideMask::SetHoleLocal(engine::Vector2 center, engine::Vector2 size, bool useManual) {
    // Turns centre and size into a corner-based rectangle: centre (10, 20) with size (40, 20)
    // gives x -10, y 10, width 40, height 20.
    SetHoleLocal(engine::Rect(center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y), useManual);
}

void GuideMask::SetHoleFromScreenRect(const engine::Rect& screenRect) {
    const engine::Ref<engine::Canvas> owner = canvas();
    const engine::Ref<engine::Camera> camera = owner ? owner->worldCamera() : nullptr;
    const std::array<engine::Vector2, 4> corners = {
        engine::Vector2(screenRect.xMin(), screenRect.yMin()), engine::Vector2(screenRect.xMax(), screenRect.yMin()),
        engine::Vector2(screenRect.xMax(), screenRect.yMax()), engine::Vector2(screenRect.xMin(), screenRect.yMax())};
    // The bounds start inverted so that the first converted corner replaces all of them. lowest()
    // is needed for the maxima, because min() of a float is a tiny positive number and would hide
    // negative coordinates.
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    bool any = false;
    for (const engine::Vector2& corner : corners) {
        engine::Vector2 local;
        if (!engine::ScreenPointToLocalPointInRectangle(rectTransform(), corner, camera, local))
            continue;
        any = true;
        minX = std::min(minX, local.x);
        minY = std::min(minY, local.y);
        maxX = std::max(maxX, local.x);
        maxY = std::max(maxY, local.y);
    }
    if (!any)
        return;
    manualHoleLocal = engine::Rect::MinMaxRect(minX, minY, maxX, maxY);
    UseManualHole = true;
    UpdateHole();
    SetVerticesDirty();
}

void GuideMask::UpdateHole() {
    const engine::Ref<engine::RectTransform> self = rectTransform();
    if (Target && self) {
        // All four corners are converted because the target may be rotated or scaled relative to
        // the mask; the hole is the upright box around them. Corners spanning x -20 to 20 and y
        // -10 to 10 with padding (5, 3) give a hole of x -25 to 25 and y -13 to 13.
        std::array<engine::Vector3, 4> corners;
        Target->GetWorldCorners(corners);
        float minX = std::numeric_limits<float>::max();
        float minY = minX;
        float maxX = std::numeric_limits<float>::lowest();
        float maxY = maxX;
        for (const engine::Vector3& corner : corners) {
            const engine::Vector3 local = self->InverseTransformPoint(corner);
            minX = std::min(minX, local.x);
            minY = std::min(minY, local.y);
            maxX = std::max(maxX, local.x);
            maxY = std::max(maxY, local.y);
        }
        holeLocal = engine::Rect::MinMaxRect(minX - TargetPadding.x, minY - TargetPadding.y, maxX + TargetPadding.x,
                                             maxY + TargetPadding.y);
    } else if (UseManualHole) {
        holeLocal = manualHoleLocal;
    } else {
        holeLocal = engine::Rect();
    }
}

void GuideMask::AddQuad(engine::VertexHelper& vertices, engine::Vector2 min, engine::Vector2 max) const {
    // Indices count from the vertices already present, since several quads share one helper: the
    // second quad starts at 4 and uses triangles 4, 5, 6 and 4, 6, 7.
    const int start = vertices.currentVertCount();
    const engine::Color32 tint(color());
    vertices.AddVert(engine::Vector3(min.x, min.y, 0.0f), tint, engine::Vector2());
    vertices.AddVert(engine::Vector3(min.x, max.y, 0.0f), tint, engine::Vector2());
    vertices.AddVert(engine::Vector3(max.x, max.y, 0.0f), tint, engine::Vector2());
    vertices.AddVert(engine::Vector3(max.x, min.y, 0.0f), tint, engine::Vector2());
    vertices.AddTriangle(start, start + 1, start + 2);
    vertices.AddTriangle(start, start + 2, start + 3);
}

void GuideMask::OnPopulateMesh(engine::VertexHelper& vertices) {
    vertices.Clear();
    UpdateHole();
    const engine::Ref<engine::RectTransform> self = rectTransform();
    if (!self)
        return;
    const engine::Rect r = self->rect();
    const engine::Rect& h = holeLocal;
    // The comparisons are strict, so an empty hole or one that merely touches the mask's edge
    // counts as no overlap and the mask is drawn as a single quad.
    const bool overlaps = h.width > 0.0f && h.height > 0.0f && h.xMax() > r.xMin() && h.xMin() < r.xMax() &&
                          h.yMax() > r.yMin() && h.yMin() < r.yMax();
    if (!overlaps) {
        AddQuad(vertices, r.min(), r.max());
        return;
    }
    // The upper and lower strips take the full width, the side strips only the hole's height, so
    // the translucent quads never overlap and darken twice. For a mask of -100 to 100 on both axes
    // and a hole of x -20 to 20, y -10 to 10, the upper strip covers y 10 to 100 and the left one
    // x -100 to -20, y -10 to 10.
    if (h.yMax() < r.yMax())
        AddQuad(vertices, {r.xMin(), h.yMax()}, {r.xMax(), r.yMax()});
    if (r.yMin() < h.yMin())
        AddQuad(vertices, {r.xMin(), r.yMin()}, {r.xMax(), h.yMin()});
    if (r.xMin() < h.xMin())
        AddQuad(vertices, {r.xMin(), h.yMin()}, {h.xMin(), h.yMax()});
    if (h.xMax() < r.xMax())
        AddQuad(vertices, {h.xMax(), h.yMin()}, {r.xMax(), h.yMax()});
}

bool GuideMask::IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                       const engine::Ref<engine::Camera>& eventCamera) {
    if (!raycastTarget())
        return false;
    engine::Vector2 local;
    // A point that cannot be projected onto the mask's plane is treated as outside the hole, so
    // the mask takes it.
    if (!engine::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local))
        return true;
    if (Target)
        UpdateHole();
    // With click-through off the hole is still drawn, but the mask takes the pointer there too.
    if (!AllowClickThrough)
        return true;
    const engine::Rect& h = holeLocal;
    if (h.width <= 0.0f || h.height <= 0.0f)
        return true;
    const bool inside = local.x >= h.x && local.x <= h.x + h.width && local.y >= h.y && local.y <= h.y + h.height;
    return !inside;
}

void GuideMask::VisitReferences(engine::ReferenceVisitor& visit) {
    engine::Image::VisitReferences(visit);
    visit("Target", Target);
}
