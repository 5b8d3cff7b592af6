#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Something drawn in the world: its materials and its place in the drawing order (sorting layer, then sorting
// order; higher orders are drawn later, on top).
class Renderer : public Behaviour {
public:
    Renderer() = default;
    Renderer(const Renderer& other) = default;

    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string name) { m_SortingLayerName = std::move(name); }
    // The layer's place among the sorting layers (SortingLayer::GetLayerValueFromName).
    int sortingLayerValue() const;

    // The first shared material, or null.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces the first slot (adding one when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_SharedMaterials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        m_SharedMaterials = std::move(materials);
    }
    // This renderer's own copy of its first material, made on first use (named after it with " (Instance)"), so
    // that changing it leaves the shared material alone. Null when there is no material.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

private:
    int m_SortingOrder = 0;
    std::string m_SortingLayerName = "Default";
    std::vector<std::shared_ptr<Material>> m_SharedMaterials;
    // The material that material() made; a new shared material makes the next call copy again.
    std::shared_ptr<Material> m_Instance;
};

enum class SpriteDrawMode : int {
    Simple = 0,
    Sliced = 1,
    Tiled = 2,
};

// Draws a sprite in the world, tinted by its colour, at its drawn size (world units).
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    // A new sprite also sets the drawn size to the sprite's own size (its rectangle over its pixels per unit).
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const Color& color() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    bool flipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    bool flipY() const { return m_FlipY; }
    void SetFlipY(bool flip) { m_FlipY = flip; }
    SpriteDrawMode drawMode() const { return m_DrawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_DrawMode = mode; }
    // The drawn size in world units.
    const Vector2& size() const { return m_Size; }
    void SetSize(const Vector2& size) { m_Size = size; }

private:
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color = Color::white();
    bool m_FlipX = false;
    bool m_FlipY = false;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
    Vector2 m_Size;
};

// Draws a mesh with its materials.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;
};

// Draws the particles of an effect.
class ParticleSystemRenderer final : public Renderer {
public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderer(const ParticleSystemRenderer& other) = default;
};

} // namespace engine
