#pragma once

#include "engine/render/Texture.h"
#include "engine/render/Vector4.h"
#include "engine/scene/Math.h"

#include <memory>
#include <string>

namespace engine {

// A picture cut from a texture: a rectangle of its pixels, a pivot and a scale (pixels per world unit). Shared
// like every asset.
class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    // A sprite over `rect` (pixels, from the texture's bottom-left corner) with the pivot given as a fraction of
    // the rectangle ((0.5, 0.5) is its centre). ArgumentNullException without a texture; ArgumentException when
    // the rectangle does not lie inside the texture or pixelsPerUnit is not above 0. The border (left, bottom,
    // right, top, in pixels) is what a sliced picture keeps unscaled. The sprite takes the texture's name.
    static std::shared_ptr<Sprite> Create(const std::shared_ptr<Texture2D>& texture, const Rect& rect,
                                          const Vector2& pivot, float pixelsPerUnit = DefaultPixelsPerUnit,
                                          const Vector4& border = Vector4::zero());
    // A sprite over the whole texture.
    static std::shared_ptr<Sprite> Create(const std::shared_ptr<Texture2D>& texture, const Vector2& pivot,
                                          float pixelsPerUnit = DefaultPixelsPerUnit);

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
    // The rectangle in the texture, in pixels.
    const Rect& rect() const { return m_Rect; }
    // The same rectangle (sprites are never repacked here).
    const Rect& textureRect() const { return m_Rect; }
    // The pivot in pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const { return {m_NormalizedPivot.x * m_Rect.width, m_NormalizedPivot.y * m_Rect.height}; }
    // The pivot as a fraction of the rectangle.
    const Vector2& normalizedPivot() const { return m_NormalizedPivot; }
    float pixelsPerUnit() const { return m_PixelsPerUnit; }
    // Left, bottom, right, top in pixels.
    const Vector4& border() const { return m_Border; }
    // The size in world units: the rectangle divided by pixelsPerUnit.
    Vector2 size() const { return {m_Rect.width / m_PixelsPerUnit, m_Rect.height / m_PixelsPerUnit}; }

private:
    Sprite() = default;

    std::string m_Name;
    std::shared_ptr<Texture2D> m_Texture;
    Rect m_Rect;
    Vector2 m_NormalizedPivot{0.5f, 0.5f};
    float m_PixelsPerUnit = DefaultPixelsPerUnit;
    Vector4 m_Border;
};

} // namespace engine
