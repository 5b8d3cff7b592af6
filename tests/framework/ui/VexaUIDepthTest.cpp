/*
 * Checks how a depth component passes its order on, in its two modes. On a UI object the order
 * goes to a canvas of the object's own; on a world object it goes to the sprite renderers in the
 * hierarchy. Both tests set the fields first and then step the world, after which the order must
 * be in place.
 */
#include "framework/ui/VexaUIDepth.h"

#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;

class VexaUIDepthTest : public ui_test::UiTest {};

TEST_F(VexaUIDepthTest, AUIObjectGetsAnOverridingCanvasWithARaycaster) {
    auto canvas = MakeCanvas("Root");
    auto panel = MakeRect("Panel", canvas->gameObject(), {0, 0, 10, 10})->gameObject();
    // isUI is left at its default here, which selects the canvas mode.
    auto depth = panel->AddComponent<VexaUIDepth>();
    depth->order = 42;
    Step();
    const auto own = panel->GetComponent<engine::Canvas>();
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->overrideSorting());
    EXPECT_EQ(own->sortingOrder(), 42);
    EXPECT_TRUE(panel->GetComponent<engine::GraphicRaycaster>());
}

TEST_F(VexaUIDepthTest, AWorldObjectSetsEveryRendererBelowItInactiveOnesToo) {
    auto root = engine::GameObject::Create("Effect");
    auto hidden = engine::GameObject::Create("Hidden", root->transform());
    auto spark = hidden->AddComponent<engine::SpriteRenderer>();
    // Switched off before the depth component exists, so a search limited to active objects would
    // miss this renderer.
    hidden->SetActive(false);
    auto own = root->AddComponent<engine::SpriteRenderer>();
    auto depth = root->AddComponent<VexaUIDepth>();
    depth->isUI = false;
    depth->order = 7;
    Step();
    EXPECT_EQ(own->sortingOrder(), 7);
    EXPECT_EQ(spark->sortingOrder(), 7);
    EXPECT_FALSE(root->GetComponent<engine::Canvas>());
}

} // namespace
