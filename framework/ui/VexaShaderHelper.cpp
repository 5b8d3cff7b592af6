/*
 * Points a list of mesh renderers at one material, handing each renderer's texture to it first.
 * Null entries are skipped silently, and a missing renderer is logged even when SpriteDefaultMat
 * is unset, in which case no renderer changes.
 */
#include "framework/ui/VexaShaderHelper.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "framework/core/VexaString.h"

void VexaShaderHelper::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaShaderHelper>("VexaShaderHelper");
}

void VexaShaderHelper::ConvertGradientMat(const std::vector<engine::Ref<engine::GameObject>>& list) {
    for (const engine::Ref<engine::GameObject>& object : list) {
        if (!object)
            continue;
        const engine::Ref<engine::MeshRenderer> renderer = object->GetComponent<engine::MeshRenderer>();
        if (!renderer) {
            engine::Log::Error(VexaString::Format("{0} 上没有挂载 MeshRenderer 组件", object->name()));
            continue;
        }
        if (!SpriteDefaultMat)
            continue;
        // Read before the swap, while the renderer still holds its old material; a renderer
        // without one leaves the previously written texture in place.
        if (const auto current = renderer->sharedMaterial())
            SpriteDefaultMat->SetMainTexture(current->mainTexture());
        renderer->SetSharedMaterial(SpriteDefaultMat);
    }
}
