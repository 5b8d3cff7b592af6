/*
 * Resolves a renderer's materials and sorting place, and sizes sprites. The first material slot is
 * the shared state: SetSharedMaterial fills it, and material() swaps in a private copy that
 * sharedMaterial() returns from then on.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"

namespace engine {

int Renderer::sortingLayerValue() const {
    return SortingLayer::GetLayerValueFromName(m_SortingLayerName);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return m_SharedMaterials.empty() ? nullptr : m_SharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_SharedMaterials.empty())
        m_SharedMaterials.push_back(std::move(material));
    else
        m_SharedMaterials.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::material() {
    std::shared_ptr<Material> shared = sharedMaterial();
    if (!shared)
        return nullptr;
    // Equal pointers mean the slot already holds the copy, so repeated calls return the same
    // object instead of copying the copy.
    if (shared != m_Instance) {
        m_Instance = std::make_shared<Material>(*shared);
        m_Instance->SetName(shared->name() + " (Instance)");
        m_SharedMaterials.front() = m_Instance;
    }
    return m_Instance;
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_Sprite = std::move(sprite);
    // Clearing the sprite keeps the last drawn size.
    if (m_Sprite)
        m_Size = m_Sprite->size();
}

} // namespace engine
