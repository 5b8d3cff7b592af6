#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
} // namespace engine

// Gives mesh renderers one shared default material that carries their texture.
class VexaShaderHelper : public engine::Behaviour {
public:
    VexaShaderHelper() = default;
    VexaShaderHelper(const VexaShaderHelper& other) = default;

    static void RegisterComponentType();

    // For each object in order: its mesh renderer's texture becomes SpriteDefaultMat's main texture and the
    // renderer takes SpriteDefaultMat, so all share it with the texture of the last one converted. An object
    // without a mesh renderer is logged as an error.
    void ConvertGradientMat(const std::vector<engine::Ref<engine::GameObject>>& list);

    std::shared_ptr<engine::Material> SpriteDefaultMat;
};
