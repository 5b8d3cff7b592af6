/*
 * Checks renderers as components on game objects: the size a sprite gives them, when a material is
 * copied, how they are found through their base type and what survives instantiation. Objects are
 * created in the static scene, which is emptied around each test. The changes are then read back
 * through the component references.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RendererTest : public ::testing::Test {
protected:
    // The world member is built before this body runs and destroyed after the destructor body, so
    // both resets happen while it exists.
    RendererTest() { Scene::Reset(); }
    ~RendererTest() override { Scene::Reset(); }

    // Makes a centred sprite from a 64 x 32 texture. Its drawn size is pixels divided by
    // pixelsPerUnit, so 32 gives 2 x 1.
    static std::shared_ptr<Sprite> Coin(float pixelsPerUnit) {
        auto texture = std::make_shared<Texture2D>(64, 32);
        return Sprite::Create(texture, {0.5f, 0.5f}, pixelsPerUnit);
    }

    engine::testing::World world;
};

TEST_F(RendererTest, ANewSpriteGivesTheRendererItsDrawnSize) {
    Ref<SpriteRenderer> renderer = GameObject::Create("Circle")->AddComponent<SpriteRenderer>();
    renderer->SetSize({5, 5});

    renderer->SetSprite(Coin(32));
    EXPECT_EQ(renderer->size(), Vector2(2, 1));

    renderer->SetSize({3, 3});
    // Clearing the sprite leaves the size alone, since there is no new drawn size to take over.
    renderer->SetSprite(nullptr);
    EXPECT_EQ(renderer->size(), Vector2(3, 3));
}

TEST_F(RendererTest, TheOwnMaterialIsACopyMadeOnceThatLeavesTheSharedOneAlone) {
    Ref<SpriteRenderer> renderer = GameObject::Create("Circle")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(renderer->material(), nullptr);
    auto shared = std::make_shared<Material>("Sprites/Default");
    shared->SetName("Glow");
    renderer->SetSharedMaterial(shared);

    // The first call copies the shared material and puts the copy in its place, so
    // sharedMaterial() returns the copy from then on. Later calls return that same copy. Other
    // holders of the original don't see the changes.
    const std::shared_ptr<Material> own = renderer->material();
    own->SetFloat("_Amount", 1.0f);

    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Glow (Instance)");
    EXPECT_EQ(renderer->material(), own);
    EXPECT_EQ(renderer->sharedMaterial(), own);
    EXPECT_FALSE(shared->HasProperty("_Amount"));
}

TEST_F(RendererTest, RenderersBelowAnObjectAreFoundWhateverTheirKind) {
    Ref<GameObject> effect = GameObject::Create("Effect");
    effect->AddComponent<SpriteRenderer>()->SetSortingOrder(3);
    Ref<GameObject> sparks = GameObject::Create("Sparks", effect->transform());
    sparks->AddComponent<ParticleSystemRenderer>();
    sparks->SetActive(false);

    // The argument true includes inactive objects. Without it the deactivated "Sparks" would be
    // left out.
    std::vector<Ref<Renderer>> renderers = effect->GetComponentsInChildren<Renderer>(true);
    ASSERT_EQ(renderers.size(), 2u);
    for (const Ref<Renderer>& renderer : renderers)
        renderer->SetSortingOrder(renderer->sortingOrder() + 10);

    // The object itself comes before its children: 3 + 10 gives 13, and the child starts from the
    // default order 0.
    EXPECT_EQ(renderers[0]->sortingOrder(), 13);
    EXPECT_EQ(renderers[1]->sortingOrder(), 10);
    EXPECT_EQ(sparks->GetComponent<Renderer>()->sortingLayerName(), "Default");
}

TEST_F(RendererTest, ACopyKeepsTheSpriteColourAndOrder) {
    Ref<GameObject> coin = GameObject::CreateTemplate("Coin");
    Ref<SpriteRenderer> renderer = coin->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Coin(100));
    renderer->SetColor(Color::yellow());
    renderer->SetSortingOrder(7);
    renderer->SetFlipX(true);

    Ref<SpriteRenderer> copy = Object::Instantiate(coin)->GetComponent<SpriteRenderer>();

    // Both renderers point to the same sprite object, because instantiating copies the reference
    // and not the picture.
    EXPECT_EQ(copy->sprite(), renderer->sprite());
    EXPECT_EQ(copy->color(), Color::yellow());
    EXPECT_EQ(copy->sortingOrder(), 7);
    EXPECT_TRUE(copy->flipX());
}

} // namespace
