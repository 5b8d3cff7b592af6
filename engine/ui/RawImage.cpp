/*
 * Turns a texture and a uvRect into one tinted quad: each setter stores its value and marks the
 * graphic dirty only on a real change, and OnPopulateMesh rebuilds the quad from the stored state.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == m_Texture)
        return;
    m_Texture = std::move(texture);
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetUvRect(const Rect& rect) {
    if (rect == m_UvRect)
        return;
    m_UvRect = rect;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    const Ref<RectTransform> rect = rectTransform();
    if (!m_Texture || !rect)
        return;
    // With both anchors at one point, sizeDelta is the rectangle's whole size and not a difference
    // from the parent's. A 256 x 128 texture with a uvRect of size (0.5, 1) gives 128 x 128.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({std::round(static_cast<float>(m_Texture->width()) * m_UvRect.width),
                        std::round(static_cast<float>(m_Texture->height()) * m_UvRect.height)});
    SetAllDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    const Rect r = GetPixelAdjustedRect();
    const Color32 tint(color());
    const Rect& uv = m_UvRect;
    vertices.AddUIVertexQuad({UIVertex::Simple({r.xMin(), r.yMin()}, tint, {uv.xMin(), uv.yMin()}),
                              UIVertex::Simple({r.xMin(), r.yMax()}, tint, {uv.xMin(), uv.yMax()}),
                              UIVertex::Simple({r.xMax(), r.yMax()}, tint, {uv.xMax(), uv.yMax()}),
                              UIVertex::Simple({r.xMax(), r.yMin()}, tint, {uv.xMax(), uv.yMin()})});
}

} // namespace engine
