#pragma once

#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
class Texture;
class Transform;
} // namespace engine

// Swaps a part of a skinned character: the skinned mesh of a child of a model is bound to the bones of a skeleton
// already in the scene. Models are templates loaded from VexaAssetUtility::GetModelAsset(modelName, "Model")
// through the resource component.
//
// Binding takes, for each bone of the source part in order, every transform of allBones with the same name; a
// source bone without a namesake adds nothing. A part that is missing, or that has no skinned mesh renderer,
// fails the binding: the loading forms then log "error = <model name>" and do not call back.
class VexaMeshRendererUtils {
public:
    using Bones = std::vector<engine::Ref<engine::Transform>>;

    // Makes "SkinnedMeshRenderer" known to templates (its "sharedMesh" written as the mesh's name, one mesh per
    // template; "material" as a material asset; "bones" as references). The loading forms call it first.
    static void RegisterComponentTypes();

    // Rebinds meshRenderer, puts texture into its own material's main texture, activates its object when it is
    // not active in the hierarchy and calls back. A failed load logs "error = <load message>".
    static void UpdateSkeleton(const Bones& allBones, const engine::Ref<engine::SkinnedMeshRenderer>& meshRenderer,
                               const std::string& modelName, const std::string& targetPartName,
                               std::shared_ptr<engine::Texture> texture, std::function<void()> callback);
    // Rebinds meshRenderer, gives it the source part's shared materials when changeMaterial is set and calls
    // back. A failed load is ignored.
    static void UpdateSkeleton(const Bones& allBones, bool changeMaterial,
                               const engine::Ref<engine::SkinnedMeshRenderer>& meshRenderer,
                               const std::string& modelName, const std::string& targetPartName,
                               std::function<void()> callback);
    // The same rebinding at once from a model object the caller has; a failure reaches the caller
    // (engine::NullReferenceException).
    static void UpdateSkeleton(const engine::Ref<engine::GameObject>& obj, const Bones& allBones, bool changeMaterial,
                               const engine::Ref<engine::SkinnedMeshRenderer>& meshRenderer,
                               const std::string& targetPartName);
    // Clones the part under parent at the local origin without rotation, binds the clone to allBones with the
    // source's shared materials, puts texture into the clone's own material and calls back with the clone. A
    // failed load is ignored.
    static void CreateSkeleton(const Bones& allBones, const engine::Ref<engine::Transform>& parent,
                               const std::string& modelName, const std::string& targetPartName,
                               std::shared_ptr<engine::Texture> texture,
                               std::function<void(engine::Ref<engine::GameObject> clone)> callback);
};
