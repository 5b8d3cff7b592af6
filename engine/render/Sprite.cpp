/*
 * Builds sprites after checking their input, so a failed check throws before any sprite exists.
 * The whole-texture overload only works out the rectangle and passes it to the full one, which
 * does the remaining checks.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Exception.h"

#include <string>

namespace engine {

namespace {

std::string Describe(const Rect& rect) {
    return "(" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " + std::to_string(rect.width) + ", " +
           std::to_string(rect.height) + ")";
}

} // namespace

std::shared_ptr<Sprite> Sprite::Create(const std::shared_ptr<Texture2D>& texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit, const Vector4& border) {
    if (!texture)
        throw ArgumentNullException("A sprite needs a texture.");
    // Written as a negated comparison so that NaN is refused along with 0 and negatives; size()
    // divides by this value.
    if (!(pixelsPerUnit > 0.0f))
        throw ArgumentException("A sprite needs pixels per unit above 0; " + std::to_string(pixelsPerUnit) +
                                " was given.");
    const float width = static_cast<float>(texture->width());
    const float height = static_cast<float>(texture->height());
    // Touching the far edge is allowed: in a texture 64 pixels wide, x 32 with width 32 ends at 64
    // and passes, while x 40 ends at 72 and throws.
    if (rect.width <= 0.0f || rect.height <= 0.0f || rect.x < 0.0f || rect.y < 0.0f || rect.x + rect.width > width ||
        rect.y + rect.height > height)
        throw ArgumentException("The sprite rectangle " + Describe(rect) + " does not lie inside texture '" +
                                texture->name() + "' of " + std::to_string(texture->width()) + " x " +
                                std::to_string(texture->height()) + " pixels.");
    // The constructor is private, which std::make_shared could not call.
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->m_Name = texture->name();
    sprite->m_Texture = texture;
    sprite->m_Rect = rect;
    // Stored as a fraction and not range-checked, so a pivot may lie outside the rectangle.
    sprite->m_NormalizedPivot = pivot;
    sprite->m_PixelsPerUnit = pixelsPerUnit;
    sprite->m_Border = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(const std::shared_ptr<Texture2D>& texture, const Vector2& pivot,
                                       float pixelsPerUnit) {
    // Must be checked here as well, because the texture's width and height are read before the
    // other overload runs.
    if (!texture)
        throw ArgumentNullException("A sprite needs a texture.");
    return Create(texture,
                  Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())), pivot,
                  pixelsPerUnit);
}

} // namespace engine
