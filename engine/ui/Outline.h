#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

// A shadow in four copies, moved by (+x, +y), (+x, -y), (-x, +y) and (-x, -y) of effectDistance, all before (under)
// the graphic's own geometry.
class Outline : public Shadow {
public:
    Outline() = default;
    Outline(const Outline& other) = default;

    void ModifyMesh(VertexHelper& vertices) override;
};

} // namespace engine
