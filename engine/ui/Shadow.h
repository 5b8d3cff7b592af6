#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

#include <cstddef>
#include <vector>

namespace engine {

// Puts one copy of the graphic's geometry, moved by effectDistance and in effectColor, before (under) it. With
// useGraphicAlpha the copy's alpha is effectColor's times each vertex's own. The distance is kept within
// +-MaxEffectDistance on each axis.
class Shadow : public BaseMeshEffect {
public:
    static constexpr float MaxEffectDistance = 600.0f;

    Shadow() = default;
    Shadow(const Shadow& other) = default;

    const Color& effectColor() const { return m_EffectColor; }
    void SetEffectColor(const Color& color);
    const Vector2& effectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(const Vector2& distance);
    bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vertices) override;

protected:
    // Puts a copy of stream[start, end of stream) moved by (x, y) in effectColor before those vertices, which
    // then start at start + their count.
    void ApplyShadow(std::vector<UIVertex>& stream, std::size_t start, float x, float y) const;
    // Marks the graphic's vertices dirty.
    void Changed();

    std::vector<UIVertex> m_Stream;

private:
    Color m_EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 m_EffectDistance{1.0f, -1.0f};
    bool m_UseGraphicAlpha = true;
};

} // namespace engine
