/*
 * Checks a light that sweeps over an image by way of a material the component holds. The
 * constructor gives the image its sprite first and adds the light last, so the sprite is in place
 * when the light works out its rates. World steps then drive the run: the image carries the
 * light's material during it and gives it up at the end.
 */
#include "framework/ui/VexaSetFlowTexMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Ref;

// An image showing a 128 x 64 sprite cut at (256, 512) from a 1024 x 1024 texture, with the light on it.
class VexaSetFlowTexMaterialTest : public ::testing::Test {
protected:
    VexaSetFlowTexMaterialTest() {
        engine::Scene::Reset();
        auto object = engine::GameObject::Create("Shiny");
        object->AddComponent<engine::RectTransform>();
        image = object->AddComponent<engine::Image>();
        image->SetSprite(engine::Sprite::Create(std::make_shared<engine::Texture2D>(1024, 1024),
                                                engine::Rect(256, 512, 128, 64), engine::Vector2(0.5f, 0.5f)));
        light = object->AddComponent<VexaSetFlowTexMaterial>();
    }
    ~VexaSetFlowTexMaterialTest() override { engine::Scene::Reset(); }

    engine::testing::World world;
    Ref<engine::Image> image;
    Ref<VexaSetFlowTexMaterial> light;
};

// Each rate is a size or offset over the texture size: 128 / 1024 = 0.125, 64 / 1024 = 0.0625, 256
// / 1024 = 0.25, 512 / 1024 = 0.5. No frame has run yet, so the image still has no material of its
// own.
TEST_F(VexaSetFlowTexMaterialTest, TheRatesComeFromTheSpritesPlaceInItsTexture) {
    EXPECT_FLOAT_EQ(light->widthRate, 0.125f);
    EXPECT_FLOAT_EQ(light->heightRate, 0.0625f);
    EXPECT_FLOAT_EQ(light->xOffsetRate, 0.25f);
    EXPECT_FLOAT_EQ(light->yOffsetRate, 0.5f);
    EXPECT_FALSE(image->hasOwnMaterial());
}

TEST_F(VexaSetFlowTexMaterialTest, ARunLightsTheImageForItsTimeThenTurnsTheLightOff) {
    light->moveTime = 2.0f;
    world.Step(1.0f / 60.0f);
    ASSERT_TRUE(image->hasOwnMaterial());
    EXPECT_EQ(image->material(), light->ImageMaterial());
    int frames = 0;
    // The cap of 200 ends the loop should the light stay on. Two seconds at 60 steps a second make
    // 120 frames, and the check below allows 2 either way.
    while (image->hasOwnMaterial() && frames < 200) {
        world.Step(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_NEAR(frames, 120, 2);
    EXPECT_GE(light->ImageMaterial()->GetFloat("_MoveTime"), 2.0f);
    EXPECT_FLOAT_EQ(light->ImageMaterial()->GetFloat("_WidthRate"), 0.125f);
}

TEST_F(VexaSetFlowTexMaterialTest, DisablingStopsTheRunAndKeepsTheMaterial) {
    light->OnWaitAnim(1.0f);
    world.RunFor(0.25f);
    light->SetEnabled(false);
    const float stopped = light->nowTime;
    world.RunFor(1.0f);
    EXPECT_FLOAT_EQ(light->nowTime, stopped);
    // Unlike a finished run, a disabled one leaves its material on the image.
    EXPECT_TRUE(image->hasOwnMaterial());
}

TEST_F(VexaSetFlowTexMaterialTest, LengthAndSkewAreKeptInTheirRanges) {
    light->length = 0.8f;
    light->skewRadio = -1.0f;
    // SetShader writes the limited values back into the fields as well as into the material.
    light->SetShader();
    EXPECT_FLOAT_EQ(light->length, 0.5f);
    EXPECT_FLOAT_EQ(light->skewRadio, 0.0f);
    EXPECT_FLOAT_EQ(light->ImageMaterial()->GetFloat("_Lengthlitandlar"), 0.5f);
    EXPECT_EQ(light->ImageMaterial()->GetColor("_FlowlightColor"), light->color);
}

} // namespace
