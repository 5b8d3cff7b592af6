/*
 * Plays a short run of sprites on an image and checks the sprite, the image's opacity and the
 * returned task at chosen moments. The tests advance time by running the world, so each check
 * falls at a known point of the animation.
 */
#include "framework/ui/SequenceFramePlayer.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Ref;

class SequenceFramePlayerTest : public ::testing::Test {
protected:
    SequenceFramePlayerTest() {
        engine::Scene::Reset();
        auto object = engine::GameObject::Create("Frames");
        object->AddComponent<engine::RectTransform>();
        image = object->AddComponent<engine::Image>();
        // Starts nearly transparent, so the tests can see playback set the opacity to 1.
        image->SetColor(engine::Color(1, 1, 1, 0.2f));
        player = object->AddComponent<SequenceFramePlayer>();
        player->_image = image;
        const auto texture = std::make_shared<engine::Texture2D>(4, 4);
        for (int i = 0; i < 4; ++i)
            frames.push_back(engine::Sprite::Create(texture, engine::Vector2(0.5f, 0.5f)));
    }
    ~SequenceFramePlayerTest() override { engine::Scene::Reset(); }

    engine::testing::World world;
    Ref<engine::Image> image;
    Ref<SequenceFramePlayer> player;
    std::vector<std::shared_ptr<engine::Sprite>> frames;
};

TEST_F(SequenceFramePlayerTest, FourFramesAtTenPerSecondTakeFourTenthsThenTheImageFadesOut) {
    player->sprites = frames;
    auto task = player->PlayAnimation();
    EXPECT_EQ(image->color().a, 1.0f);
    EXPECT_EQ(image->sprite(), frames[0]);
    // Each frame lasts 0.1 s, so 0.15 s falls in the second one. At 0.45 s the run of 0.4 s is
    // over and the fade has barely begun; at 0.95 s it is done.
    world.RunFor(0.15f);
    EXPECT_EQ(image->sprite(), frames[1]);
    EXPECT_FALSE(task.IsCompleted());
    world.RunFor(0.3f);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(image->sprite(), frames[3]);
    EXPECT_GT(image->color().a, 0.5f);
    world.RunFor(0.5f);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
}

TEST_F(SequenceFramePlayerTest, WithoutFramesTheFadeStartsAndTheTaskEndsAtOnce) {
    auto task = player->PlayAnimation();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(image->color().a, 1.0f);
    world.RunFor(0.5f);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
}

TEST_F(SequenceFramePlayerTest, APlayerDestroyedMidwayEndsItsTask) {
    player->sprites = frames;
    auto task = player->PlayAnimation();
    // Destroys only the player; the image lives on and keeps the first frame.
    engine::Object::DestroyImmediate(Ref<engine::Object>(player));
    world.RunFor(0.5f);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(image->sprite(), frames[0]);
}

} // namespace
