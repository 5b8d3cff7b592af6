#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// Shows a texture (or the part of it given by uvRect, in texture coordinates) over its rectangle.
class RawImage final : public MaskableGraphic {
public:
    RawImage() = default;
    RawImage(const RawImage& other) = default;

    const std::shared_ptr<Texture>& texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    // (0, 0, 1, 1) at start: the whole texture.
    const Rect& uvRect() const { return m_UvRect; }
    void SetUvRect(const Rect& rect);

    // Makes the rectangle the texture's pixel size times the uvRect's size; nothing without a texture.
    void SetNativeSize();

    std::shared_ptr<Texture> mainTexture() const override { return m_Texture; }

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_UvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
