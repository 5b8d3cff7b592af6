/*
 * Transfers the skinned mesh of one model part onto a skeleton supplied by the caller. The loading
 * entry points each pass a lambda to LoadModel, which resolves the asset name and starts the load;
 * on success the template's root reaches the lambda, which runs SourcePart, then Rebind, then the
 * material steps, then the caller's callback. The overload taking a model object does the same
 * binding without a load. Nothing is kept between calls apart from the component type
 * registration.
 */
#include "framework/core/VexaMeshRendererUtils.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/Template.h"
#include "engine/base/Exception.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaString.h"

#include <exception>
#include <utility>

using engine::Ref;
using engine::SkinnedMeshRenderer;

namespace {

// The skinned mesh renderer of the model's child at targetPartName; engine::NullReferenceException when there
// is none.
Ref<SkinnedMeshRenderer> SourcePart(const Ref<engine::GameObject>& model, const std::string& targetPartName) {
    // LoadModel passes a null model when the loaded asset is not a template, so that case ends
    // here and is logged like a missing part.
    if (!model)
        throw engine::NullReferenceException();
    const auto part = model->transform()->Find(targetPartName);
    if (!part)
        throw engine::NullReferenceException();
    auto source = part->gameObject()->GetComponent<SkinnedMeshRenderer>();
    if (!source)
        throw engine::NullReferenceException();
    return source;
}

// The outer loop runs over the source's bones, so the result follows their order and not that of
// allBones: source bones hip, knee with allBones knee, hip give hip, knee. Names are compared
// exactly.
VexaMeshRendererUtils::Bones MatchBones(const SkinnedMeshRenderer& source,
                                        const VexaMeshRendererUtils::Bones& allBones) {
    VexaMeshRendererUtils::Bones bones;
    for (const auto& bone : source.bones()) {
        // An empty slot has no name to look up and is passed over, as are empty entries of
        // allBones.
        if (!bone)
            continue;
        const std::string name = bone->name();
        for (const auto& candidate : allBones) {
            if (candidate && candidate->name() == name)
                bones.push_back(candidate);
        }
    }
    return bones;
}

// Gives the target the source's mesh together with the matching bone list; materials are left to
// the callers. The target is checked before anything changes, so callers may use it without a
// check of their own once this returns.
void Rebind(const SkinnedMeshRenderer& source, const VexaMeshRendererUtils::Bones& allBones,
            const Ref<SkinnedMeshRenderer>& target) {
    if (!target)
        throw engine::NullReferenceException();
    target->SetSharedMesh(source.sharedMesh());
    target->SetBones(MatchBones(source, allBones));
}

// Works on material(), the renderer's own one, so other users of the shared material keep their
// texture. A renderer without a material is left as it is.
void SetMainTexture(const Ref<SkinnedMeshRenderer>& renderer, std::shared_ptr<engine::Texture> texture) {
    if (const auto material = renderer->material())
        material->SetMainTexture(std::move(texture));
}

// Loads the model as a template and runs `use` on its root. A failure thrown by `use` is logged with the model's
// name; a failed load goes to `failed` when given.
void LoadModel(const std::string& modelName, std::function<void(const Ref<engine::GameObject>& model)> use,
               std::function<void(const std::string& errorMessage)> failed) {
    // Done before the load starts, so that the type is known by the time a template naming it is
    // read.
    VexaMeshRendererUtils::RegisterComponentTypes();
    const auto& resource = VexaGameEntryBase::Resource();
    const std::string assetName = VexaAssetUtility::GetModelAsset(modelName, "Model");
    // Without a resource component no load starts and `use` never runs; the caller hears of it
    // only through `failed`, if there is one.
    if (!resource) {
        if (failed)
            failed("no resource component is bound");
        return;
    }
    // The callbacks own their copies of the name and functions, because the load may finish after
    // this function has returned.
    engine::appfw::LoadAssetCallbacks callbacks(
        [modelName, use = std::move(use)](const std::string&, const engine::appfw::Asset& asset, float,
                                          const std::any&) {
            // Keeps exceptions from `use` out of the resource component. This includes one thrown
            // by the caller's own callback, since `use` runs it last; the binding done before it
            // then stays in place.
            try {
                const auto model = asset.As<engine::appfw::Template>();
                use(model ? model->Root() : nullptr);
            } catch (const std::exception& error) {
                VexaDebug::Error(VexaString::Format("error = {0}", modelName), error.what());
            }
        },
        [failed = std::move(failed)](const std::string&, engine::appfw::LoadResourceStatus, const std::string& message,
                                     const std::any&) {
            if (failed)
                failed(message);
        });
    resource->LoadAsset(assetName, engine::appfw::AssetKind::Template, callbacks);
}

} // namespace

void VexaMeshRendererUtils::RegisterComponentTypes() {
    // Makes repeated calls harmless, which matters because every load comes through here.
    if (engine::appfw::ComponentRegistry::Find("SkinnedMeshRenderer"))
        return;
    engine::appfw::ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Property(
            "sharedMesh",
            [](const SkinnedMeshRenderer& self) {
                // A renderer without a mesh is written as an empty name, which the setter below
                // turns back into no mesh.
                return self.sharedMesh() ? self.sharedMesh()->name() : std::string();
            },
            [](SkinnedMeshRenderer& self, std::string name) {
                // The mesh made here is a new object built from the name alone; it is not looked
                // up among existing meshes.
                self.SetSharedMesh(name.empty() ? nullptr : std::make_shared<engine::Mesh>(std::move(name)));
            })
        .AssetProperty<engine::Material>("material", &engine::Renderer::SetSharedMaterial);
}

void VexaMeshRendererUtils::UpdateSkeleton(const Bones& allBones, const Ref<SkinnedMeshRenderer>& meshRenderer,
                                           const std::string& modelName, const std::string& targetPartName,
                                           std::shared_ptr<engine::Texture> texture, std::function<void()> callback) {
    // The lambda copies all arguments, so the bone list and references used are those given at the
    // time of the call, even when the load ends later.
    LoadModel(
        modelName,
        [=](const Ref<engine::GameObject>& model) {
            // Throws for a missing part or a null meshRenderer, so the lines below can use
            // meshRenderer directly. A failed binding also leaves the object's active state alone.
            Rebind(*SourcePart(model, targetPartName), allBones, meshRenderer);
            SetMainTexture(meshRenderer, texture);
            // Activation comes after mesh and texture are set, so the object is not switched on
            // with its former look.
            if (!meshRenderer->gameObject()->activeInHierarchy())
                meshRenderer->gameObject()->SetActive(true);
            if (callback)
                callback();
        },
        [](const std::string& errorMessage) { VexaDebug::Error(VexaString::Format("error = {0}", errorMessage)); });
}

void VexaMeshRendererUtils::UpdateSkeleton(const Bones& allBones, bool changeMaterial,
                                           const Ref<SkinnedMeshRenderer>& meshRenderer, const std::string& modelName,
                                           const std::string& targetPartName, std::function<void()> callback) {
    LoadModel(modelName,
              [=](const Ref<engine::GameObject>& model) {
                  // Exceptions from this overload are caught and logged by LoadModel, and the
                  // callback is then skipped.
                  UpdateSkeleton(model, allBones, changeMaterial, meshRenderer, targetPartName);
                  if (callback)
                      callback();
              },
              {});
}

void VexaMeshRendererUtils::UpdateSkeleton(const Ref<engine::GameObject>& obj, const Bones& allBones,
                                           bool changeMaterial, const Ref<SkinnedMeshRenderer>& meshRenderer,
                                           const std::string& targetPartName) {
    // The source is held in a local because its materials are needed again after the binding.
    const auto source = SourcePart(obj, targetPartName);
    Rebind(*source, allBones, meshRenderer);
    if (changeMaterial)
        meshRenderer->SetSharedMaterials(source->sharedMaterials());
}

void VexaMeshRendererUtils::CreateSkeleton(const Bones& allBones, const Ref<engine::Transform>& parent,
                                           const std::string& modelName, const std::string& targetPartName,
                                           std::shared_ptr<engine::Texture> texture,
                                           std::function<void(Ref<engine::GameObject>)> callback) {
    LoadModel(modelName,
              [=](const Ref<engine::GameObject>& model) {
                  const auto source = SourcePart(model, targetPartName);
                  // The part's own object is cloned, not the whole model; the template stays
                  // unchanged.
                  const auto clone = engine::Object::Instantiate(source->gameObject(), parent);
                  // Drops the offset and rotation the part had within the model, so that it sits
                  // exactly at its new parent.
                  clone->transform()->SetLocalPosition(engine::Vector3::zero());
                  clone->transform()->SetLocalRotation(engine::Quaternion::identity());
                  const auto renderer = clone->GetComponent<SkinnedMeshRenderer>();
                  // Cloning does not tie the renderer to allBones; this step does.
                  Rebind(*source, allBones, renderer);
                  // Has to precede the texture: assigning the shared materials afterwards would
                  // replace the clone's own material that carries it.
                  renderer->SetSharedMaterials(source->sharedMaterials());
                  SetMainTexture(renderer, texture);
                  if (callback)
                      callback(clone);
              },
              {});
}
