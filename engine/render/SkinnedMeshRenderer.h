#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Transform;

// A mesh as a shared, named asset. Its geometry is not modelled: nothing draws skinned meshes yet, and the part
// swapping that uses them only moves meshes between renderers.
class Mesh {
public:
    explicit Mesh(std::string name = "") : m_Name(std::move(name)) {}
    const std::string& name() const { return m_Name; }

private:
    std::string m_Name;
};

// A mesh deformed by a skeleton: the shared mesh and the bone transforms it is bound to, in the mesh's bone order.
class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return m_SharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_SharedMesh = std::move(mesh); }
    const std::vector<Ref<Transform>>& bones() const { return m_Bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { m_Bones = std::move(bones); }

    void VisitReferences(ReferenceVisitor& visit) override;

private:
    std::shared_ptr<Mesh> m_SharedMesh;
    std::vector<Ref<Transform>> m_Bones;
};

} // namespace engine
