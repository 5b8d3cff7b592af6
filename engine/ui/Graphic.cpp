/*
 * Builds a graphic's geometry on demand and decides whether a pointer hits it. Setters only mark
 * state dirty and run callbacks; the work waits until mesh() sees the dirty flag or a changed
 * rectangle and calls Rebuild, which fills a VertexHelper, passes it through the mesh modifiers
 * and stores the result. Raycast is a separate path that asks canvas groups, then filters, then
 * the masks above the object.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ScreenConversions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

std::shared_ptr<Material> Graphic::defaultGraphicMaterial() {
    // The shared_ptr is itself allocated once and never deleted, so the material stays usable
    // during static destruction. Callers share one instance, so changing it affects each graphic
    // that has no material of its own.
    static const auto* material = new std::shared_ptr<Material>([] {
        auto made = std::make_shared<Material>("UI/Default");
        made->SetName("Default UI Material");
        return made;
    }());
    return *material;
}

void Graphic::SetColor(const Color& color) {
    if (color == m_Color)
        return;
    m_Color = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    // Compares pointers, not contents: setting the same material again after editing it runs no
    // callbacks.
    if (material == m_Material)
        return;
    m_Material = std::move(material);
    SetMaterialDirty();
}

Ref<Canvas> Graphic::canvas() const {
    const Ref<GameObject> object = gameObject();
    return object ? Canvas::Find(*object) : Ref<Canvas>();
}

Rect Graphic::GetPixelAdjustedRect() const {
    const Ref<RectTransform> rect = rectTransform();
    return rect ? rect->rect() : Rect();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetVerticesDirty() {
    // Set before the callbacks run, so a listener that calls mesh() already gets new geometry.
    m_VerticesDirty = true;
    m_OnDirtyVertices.Invoke();
}

void Graphic::SetMaterialDirty() {
    m_OnDirtyMaterial.Invoke();
}

void Graphic::SetLayoutDirty() {
    m_OnDirtyLayout.Invoke();
}

const UIMesh& Graphic::mesh() {
    // The geometry lies over the rectangle, which layout, anchors and the parent's size change without telling.
    if (m_VerticesDirty || GetPixelAdjustedRect() != m_MeshRect)
        Rebuild();
    return m_Mesh;
}

void Graphic::Rebuild() {
    m_MeshRect = GetPixelAdjustedRect();
    VertexHelper vertices;
    OnPopulateMesh(vertices);
    for (const Ref<IMeshModifier>& modifier : GetComponents<IMeshModifier>()) {
        // A modifier that is not a Behaviour has no enabled state and therefore takes part. Each
        // modifier works on the vertices left by the one before it.
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(modifier.Get()); behaviour && !behaviour->enabled())
            continue;
        modifier->ModifyMesh(vertices);
    }
    vertices.FillMesh(m_Mesh);
    // Cleared last, so a dirty mark made while populating or modifying does not lead to another
    // rebuild.
    m_VerticesDirty = false;
}

void Graphic::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    const Rect r = GetPixelAdjustedRect();
    const Color32 color(m_Color);
    vertices.AddUIVertexQuad({UIVertex::Simple({r.xMin(), r.yMin()}, color, {0.0f, 0.0f}),
                              UIVertex::Simple({r.xMin(), r.yMax()}, color, {0.0f, 1.0f}),
                              UIVertex::Simple({r.xMax(), r.yMax()}, color, {1.0f, 1.0f}),
                              UIVertex::Simple({r.xMax(), r.yMin()}, color, {1.0f, 0.0f})});
}

bool Graphic::Raycast(const Vector2& screenPoint, const Ref<Camera>& eventCamera) {
    if (!isActiveAndEnabled())
        return false;
    const Ref<GameObject> object = gameObject();
    if (!object || !CanvasGroup::AllowsRaycasts(*object))
        return false;
    for (const Ref<ICanvasRaycastFilter>& filter : GetComponents<ICanvasRaycastFilter>()) {
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(filter.Get()); behaviour && !behaviour->enabled())
            continue;
        if (!filter->IsRaycastLocationValid(screenPoint, eventCamera))
            return false;
    }
    // Only a MaskableGraphic with maskable off skips the mask test; for a plain Graphic the cast
    // gives null and the masks still apply.
    const auto* maskable = dynamic_cast<const MaskableGraphic*>(this);
    return (maskable && !maskable->maskable()) || InsideMasks(*transform(), screenPoint, eventCamera);
}

bool MasksBelow(const GameObject& object) {
    for (const Ref<RectMask2D>& mask : object.GetComponents<RectMask2D>())
        if (mask->enabled())
            return true;
    for (const Ref<Mask>& mask : object.GetComponents<Mask>())
        if (mask->enabled())
            return true;
    return false;
}

// The walk starts at the parent, so a mask never limits its own object. An ancestor without a
// RectTransform cannot reject the point.
bool InsideMasks(const Transform& node, const Vector2& screenPoint, const Ref<Camera>& eventCamera) {
    for (Ref<Transform> above = node.parent(); above; above = above->parent()) {
        const Ref<GameObject> object = above->gameObject();
        if (!object || !MasksBelow(*object))
            continue;
        const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
        if (rect && !RectangleContainsScreenPoint(rect, screenPoint, eventCamera))
            return false;
    }
    return true;
}

void BaseMeshEffect::OnEnable() {
    if (const Ref<Graphic> target = graphic())
        target->SetVerticesDirty();
}

// Rebuild leaves out disabled modifiers, but with an unchanged rectangle the stored mesh would
// keep the effect until something marked it dirty.
void BaseMeshEffect::OnDisable() {
    if (const Ref<Graphic> target = graphic())
        target->SetVerticesDirty();
}

} // namespace engine
