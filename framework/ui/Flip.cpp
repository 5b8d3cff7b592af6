/*
 * Rewrites the vertex positions of a graphic's mesh whenever ModifyMesh is handed one. SetFlipType
 * also asks the graphic for a rebuild, while the registered property setter only stores the value.
 */
#include "framework/ui/Flip.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"

void Flip::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<Flip>("Flip").Property(
        "m_FlipType", [](const Flip& self) { return static_cast<int>(self.m_FlipType); },
        [](Flip& self, int value) { self.m_FlipType = static_cast<EFlipType>(value); });
}

void Flip::SetFlipType(EFlipType type) {
    m_FlipType = type;
    if (const auto target = graphic())
        target->SetVerticesDirty();
}

void Flip::ModifyMesh(engine::VertexHelper& vertices) {
    const auto target = graphic();
    if (!isActiveAndEnabled() || !target || !target->rectTransform())
        return;
    const engine::Vector2 center = target->rectTransform()->rect().center();
    vertices.GetUIVertexStream(vertexCache);
    for (engine::UIVertex& vertex : vertexCache) {
        engine::Vector3& p = vertex.position;
        switch (m_FlipType) {
        case EFlipType::Horizontal:
            // Reflection about the centre line: with center.x at 50, a vertex at 20 lands on 80.
            p.x = 2.0f * center.x - p.x;
            break;
        case EFlipType::Vertical:
            p.y = 2.0f * center.y - p.y;
            break;
        case EFlipType::HorizontalAndVertical:
            p.x = 2.0f * center.x - p.x;
            p.y = 2.0f * center.y - p.y;
            break;
        }
    }
    // The cache holds the whole mesh, so the old vertices go first; otherwise the unmirrored
    // picture would stay beside the mirrored one.
    vertices.Clear();
    vertices.AddUIVertexTriangleStream(vertexCache);
    vertexCache.clear();
}
