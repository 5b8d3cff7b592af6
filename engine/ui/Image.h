#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// Shows a sprite over its rectangle, tinted by its colour (a plain colour without a sprite).
//
// Native size: a sprite of ppu pixels per unit is drawn at ppu / referencePixelsPerUnit of the canvas (100 without
// a canvas) sprite pixels per UI unit, so SetNativeSize makes the rectangle the sprite's rectangle divided by that.
//
// Alpha hit test: with alphaHitTestMinimumThreshold above 0, a pointer hits the image only where the sprite's pixel
// under it has at least that alpha (the sprite stretched over the rectangle).
class Image : public MaskableGraphic, public ICanvasRaycastFilter {
public:
    enum class Type : int {
        Simple = 0,
        Sliced = 1,
        Tiled = 2,
        Filled = 3,
    };
    enum class FillMethod : int {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4,
    };
    // Fill origins of the horizontal and vertical methods. The radial ones count from 0: Radial90 the corners
    // bottom-left, top-left, top-right, bottom-right; Radial180 the edges bottom, left, top, right; Radial360 the
    // directions bottom, right, top, left.
    enum class OriginHorizontal : int { Left = 0, Right = 1 };
    enum class OriginVertical : int { Bottom = 0, Top = 1 };

    Image() = default;
    Image(const Image& other) = default;

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Shown instead of sprite while set.
    const std::shared_ptr<Sprite>& overrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    // The sprite that is shown: the override when set, else the sprite.
    const std::shared_ptr<Sprite>& activeSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

    Type type() const { return m_Type; }
    void SetType(Type type);
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method);
    // 0 to 1, clamped.
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool value);
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin);
    float alphaHitTestMinimumThreshold() const { return m_AlphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { m_AlphaHitTestMinimumThreshold = threshold; }
    bool useSpriteMesh() const { return m_UseSpriteMesh; }
    void SetUseSpriteMesh(bool value) { m_UseSpriteMesh = value; }
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value) { m_PixelsPerUnitMultiplier = value > 0.01f ? value : 0.01f; }

    bool hasBorder() const;
    // Sprite pixels per UI unit (see the class comment).
    float pixelsPerUnit() const;
    // The sprite's size in UI units; 0 without a sprite.
    float preferredWidth() const;
    float preferredHeight() const;
    // Makes the rectangle the sprite's native size, keeping its pivot where it is; nothing without a sprite.
    void SetNativeSize();

    std::shared_ptr<Texture> mainTexture() const override;
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) override;

protected:
    // The sprite's texture coordinates over the rectangle (the sprite's part of its atlas).
    // - Simple: one quad; with preserveAspect, the largest rectangle of the sprite's shape inside, placed by the
    //   pivot.
    // - Tiled: the sprite repeated at the image's pixels per unit from the rectangle's bottom-left corner, the last
    //   copies cut short; with a border, the corners keep their size, the edges repeat along their length and the
    //   centre (left out unless fillCenter) both ways. Without a sprite, one quad.
    // - Sliced, when the sprite has a border: nine quads, the border drawn at the image's pixels per unit (shrunk
    //   in proportion where it does not fit) and the centre left out unless fillCenter.
    // - Filled: horizontal and vertical cut the quad at fillAmount from their origin; the radial methods sweep
    //   fillAmount of their angle from their origin, clockwise or not, as a fan. An empty fill draws nothing.
    void OnPopulateMesh(VertexHelper& vertices) override;

private:
    Rect PreserveAspect(Rect r, const Vector2& spriteSize) const;
    void PopulateSliced(VertexHelper& vertices, const Rect& r, const Rect& uv, const Color32& tint) const;
    void PopulateTiled(VertexHelper& vertices, const Rect& r, const Rect& uv, const Color32& tint) const;
    void PopulateRadial(VertexHelper& vertices, const Rect& r, const Rect& uv, const Color32& tint) const;

    std::shared_ptr<Sprite> m_Sprite;
    std::shared_ptr<Sprite> m_OverrideSprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    int m_FillOrigin = 0;
    float m_AlphaHitTestMinimumThreshold = 0.0f;
    bool m_UseSpriteMesh = false;
    float m_PixelsPerUnitMultiplier = 1.0f;
};

} // namespace engine
