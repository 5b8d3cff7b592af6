/*
 * Checks a camera shake that moves an object away from its start position for a set number of
 * cycles, then puts it back and disables itself. Activating the object starts the shake, and world
 * time moves it on.
 */
#include "framework/ui/VexaShakeCamera.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;
using engine::Vector3;

class VexaShakeCameraTest : public ::testing::Test {
protected:
    VexaShakeCameraTest() {
        engine::Scene::Reset();
        object = engine::GameObject::Create("Camera");
        object->transform()->SetLocalPosition({5, 6, 0});
        // Inactive from here, so a test can change fields before activation starts the shake.
        object->SetActive(false);
        shake = object->AddComponent<VexaShakeCamera>();
        // Shaking along x alone lets a test check that y stays exactly 6.
        shake->mPositionShake = {10, 0, 0};
    }
    ~VexaShakeCameraTest() override { engine::Scene::Reset(); }

    engine::testing::World world;
    Ref<engine::GameObject> object;
    Ref<VexaShakeCamera> shake;
};

TEST_F(VexaShakeCameraTest, TheDefaultShakeEndsAfterSixCyclesBackAtItsStart) {
    object->SetActive(true);
    world.RunFor(0.05f);
    EXPECT_NE(object->transform()->localPosition(), Vector3(5, 6, 0));
    EXPECT_EQ(object->transform()->localPosition().y, 6.0f);
    world.RunFor(1.2f);
    EXPECT_EQ(object->transform()->localPosition(), Vector3(5, 6, 0));
    EXPECT_FALSE(shake->enabled());
    EXPECT_EQ(shake->CurrentCycle(), 6);
}

TEST_F(VexaShakeCameraTest, AFractionalCycleCountRoundsHalvesToEven) {
    const struct {
        float fraction;
        int cycles;
    } cases[] = {{2.5f, 2}, {3.5f, 4}};
    // Both fractions lie midway between two whole numbers, and the even neighbour wins: 2 for 2.5,
    // 4 for 3.5. Each pass ends by deactivating the object so that the next can activate it again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        shake->mFCycleCount = c.fraction;
        shake->Restart();
        object->SetActive(true);
        EXPECT_EQ(shake->mCycleCount, c.cycles);
        object->SetActive(false);
    }
}

TEST_F(VexaShakeCameraTest, RestartingARunningShakeStartsOverFromTheStoredStart) {
    object->SetActive(true);
    world.RunFor(0.5f);
    ASSERT_TRUE(shake->enabled());
    shake->Restart();
    EXPECT_EQ(shake->CurrentCycle(), 0);
    // No frame runs after Restart, so the position must be put back within the call itself.
    EXPECT_EQ(object->transform()->localPosition(), Vector3(5, 6, 0));
}

} // namespace
