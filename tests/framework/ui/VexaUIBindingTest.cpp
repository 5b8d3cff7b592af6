/*
 * Ties the UI binding to the life of a game entry and checks what the binding puts in place. The
 * fixture starts an entry whose UI step calls the binding. The tests then enable, disable or shut
 * down the entry and look at the atlas request event, the static picture caches and the component
 * registry.
 */
#include "framework/ui/VexaUIBinding.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "framework/ui/UIUtils.h"
#include "tests/framework/core/TestGameEntry.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::appfw;

// The entry as the game binds it: the UI step registers the picture binder's hooks.
class UIBoundEntry : public VexaGameEntryBase {
public:
    void Start() { BindEntry(); }

protected:
    void BindUIHooks() override { VexaUIBinding::Bind(); }
};

class VexaUIBindingTest : public FrameworkWorldTest {
protected:
    VexaUIBindingTest() { entry.Start(); }
    // The caches are static and outlive the fixture, so they are emptied here to keep pictures
    // from reaching the next test.
    ~VexaUIBindingTest() override { UIUtils::CleanCache(); }

    UIBoundEntry entry;
};

TEST_F(VexaUIBindingTest, AtlasRequestsReachThePictureBinderOnlyWhileTheEntryIsEnabled) {
    auto atlas = std::make_shared<engine::SpriteAtlas>("Home_Icons");
    UIUtils::AtlasDict["Home_Icons"] = atlas;
    std::shared_ptr<engine::SpriteAtlas> served;
    const auto request = [&] {
        // Cleared before each request, so that an atlas served earlier cannot pass for an answer
        // to this one.
        served = nullptr;
        return engine::SpriteAtlasManager::RequestAtlas("Home_Icons", [&](auto a) { served = std::move(a); });
    };

    entry.OnEnable();
    // Exactly one handler: a second subscription would answer each request twice.
    EXPECT_EQ(engine::SpriteAtlasManager::atlasRequested().Count(), 1u);
    EXPECT_TRUE(request());
    EXPECT_EQ(served, atlas);

    entry.OnDisable();
    EXPECT_EQ(engine::SpriteAtlasManager::atlasRequested().Count(), 0u);
    EXPECT_FALSE(request());
    EXPECT_EQ(served, nullptr);
}

TEST_F(VexaUIBindingTest, RestartAndQuitClearThePictureCachesBeforeShuttingDown) {
    const struct {
        ShutdownType Type;
        bool Cleared;
    } cases[] = {
        {ShutdownType::None, false},
        {ShutdownType::Restart, true},
        {ShutdownType::Quit, true},
    };
    const auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Vector2(0.5f, 0.5f));
    // Each round fills both caches again, since a shutdown of type Restart or Quit empties them
    // and None leaves them filled.
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.Type));
        UIUtils::SpriteDict["UI/Common/Button"] = sprite;
        UIUtils::AtlasDict["Home_Icons"] = std::make_shared<engine::SpriteAtlas>("Home_Icons");

        VexaGameEntryBase::Shutdown(c.Type);

        EXPECT_EQ(Framework::LastShutdownType(), c.Type);
        EXPECT_EQ(UIUtils::SpriteDict.empty(), c.Cleared);
        EXPECT_EQ(UIUtils::AtlasDict.empty(), c.Cleared);
        // After None the entries are still there; removing them lets the next round start from
        // empty caches.
        UIUtils::CleanCache();
    }
}

TEST_F(VexaUIBindingTest, BindingMakesTheWidgetsKnownToTemplates) {
    VexaUIBinding::Bind();
    // Find gives null for a name that is not registered, and the streamed name tells which widget
    // failed.
    for (const char* type : {"AniButton", "GuideMask", "MsgDialog", "VexaUIPolygonButton", "HintEffectEntity",
                             "VexaUILocalization", "Animator", "SkeletonAnimation"})
        EXPECT_NE(engine::appfw::ComponentRegistry::Find(type), nullptr) << type;
}

} // namespace
