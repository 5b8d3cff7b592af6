#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

#include <vector>

enum class EFlipType : int {
    Horizontal = 0,
    Vertical = 1,
    HorizontalAndVertical = 2,
};

// Mirrors the graphic's geometry through the centre of its rectangle.
class Flip : public engine::BaseMeshEffect {
public:
    Flip() = default;
    Flip(const Flip& other) : engine::BaseMeshEffect(other), m_FlipType(other.m_FlipType) {}

    static void RegisterComponentType();

    EFlipType FlipType() const { return m_FlipType; }
    // Marks the graphic's vertices dirty.
    void SetFlipType(EFlipType type);

    void ModifyMesh(engine::VertexHelper& vertices) override;

private:
    EFlipType m_FlipType = EFlipType::Horizontal;
    std::vector<engine::UIVertex> vertexCache;
};
