/*
 * Checks that converting a list of objects points their renderers at one shared material, which
 * takes over the main texture of the materials it replaces. An object without a renderer is logged
 * by name as an error and passed over.
 */
#include "framework/ui/VexaShaderHelper.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::GameObject;
using engine::Ref;

TEST(VexaShaderHelper, RenderersShareTheDefaultMaterialWithTheLastTextureAndAMissingRendererIsLogged) {
    engine::testing::World world;
    engine::Scene::Reset();
    auto helper = GameObject::Create("Helper")->AddComponent<VexaShaderHelper>();
    helper->SpriteDefaultMat = std::make_shared<engine::Material>("Sprites/Default");
    const auto textureA = std::make_shared<engine::Texture2D>(2, 2);
    const auto textureB = std::make_shared<engine::Texture2D>(4, 4);
    const auto make = [](const char* name, const std::shared_ptr<engine::Texture2D>& texture) {
        auto object = GameObject::Create(name);
        // Each object starts with a material and texture of its own, so the test can tell whose
        // texture ends up in the shared one.
        auto material = std::make_shared<engine::Material>("Mesh/Gradient");
        material->SetMainTexture(texture);
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        return object;
    };
    const auto a = make("A", textureA);
    const auto bare = GameObject::Create("Bare");
    const auto b = make("B", textureB);

    // The bare object stands in the middle so that b also shows the loop going on after the error;
    // b comes last, so its texture replaces the one from a.
    helper->ConvertGradientMat({a, bare, b});

    EXPECT_EQ(a->GetComponent<engine::MeshRenderer>()->sharedMaterial(), helper->SpriteDefaultMat);
    EXPECT_EQ(b->GetComponent<engine::MeshRenderer>()->sharedMaterial(), helper->SpriteDefaultMat);
    EXPECT_EQ(helper->SpriteDefaultMat->mainTexture(), textureB);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Bare"));
    engine::Scene::Reset();
}

} // namespace
