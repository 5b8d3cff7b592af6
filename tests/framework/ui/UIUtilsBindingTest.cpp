/*
 * Checks how UIUtils puts sprites on images and renderers while counting the uses of the assets
 * behind them. A request takes its asset from the pool at once or waits for a load that the test
 * completes or fails by hand, and the use is bound to the widget under the name of a form. Closing
 * that form gives the use back. Pending loads sit in the shared UIUtils::m_LoadTask, keyed by
 * widget, and the later tests check that stale, failed or outdated answers neither change the
 * picture nor keep a use.
 */
#include "PictureTestSupport.h"

#include "framework/core/VexaAssetUtility.h"

using engine::Ref;
using engine::Vector2;
using engine::appfw::Asset;
using picture_test::PictureTest;

namespace {

// Builds the key under which the pool and the loads are looked up. It must use the same "UI"
// argument as the calls under test, or the fake answers would miss them.
std::string AtlasAsset(const std::string& atlas) {
    return VexaAssetUtility::GetAtlasAsset(atlas, "UI");
}

std::string FullPath(const std::string& path) {
    return VexaAssetUtility::GetUIFullPathAsset(path, "UI");
}

class UIUtilsBinding : public PictureTest {
protected:
    // The image starts with a known sprite, so a test can tell an untouched picture from one that
    // was cleared.
    UIUtilsBinding() {
        common = MakeAtlas("Common", {"icon", "star"});
        pass = MakeAtlas("Pass", {"box"});
        image = MakeImage("Icon");
        before = MakeSprite("before");
        image->SetSprite(before);
    }

    // Requests a sprite from an atlas without native size and records each callback by sprite
    // name, so the tests can also see that no callback came.
    void Bind(const std::string& form, const std::string& atlas, const std::string& name) {
        UIUtils::ReplaceImageSpriteAsset(form, image, atlas, name, false, "UI",
                                         [this](const std::shared_ptr<engine::Sprite>& sprite) {
                                             calls.push_back(sprite ? sprite->name() : "null");
                                         });
    }

    std::shared_ptr<engine::SpriteAtlas> common;
    std::shared_ptr<engine::SpriteAtlas> pass;
    Ref<engine::Image> image;
    std::shared_ptr<engine::Sprite> before;
    std::vector<std::string> calls;
};

TEST_F(UIUtilsBinding, PooledAtlasIsShownAtOnceAndItsUseIsGivenBackOnClose) {
    // Names the texture as a dependency of the atlas; taking the atlas must count a use of both.
    resources->Pool(AtlasAsset("Common"), common, {"CommonTexture"});
    resources->Pool("CommonTexture", Asset(std::make_shared<engine::Texture2D>(4, 4)));

    Bind("FormA", "Common", "icon");

    EXPECT_EQ(image->sprite(), common->GetSprite("icon"));
    EXPECT_EQ(calls, (std::vector<std::string>{"icon"}));
    EXPECT_EQ(resources->Uses(AtlasAsset("Common")), 1);
    EXPECT_EQ(resources->Uses("CommonTexture"), 1);
    // Nothing was loaded, as the pool could answer straight away.
    EXPECT_EQ(resources->Pending(), 0u);

    UIUtils::UnloadDependencyObjFromAsset("FormA");

    EXPECT_EQ(resources->Uses(AtlasAsset("Common")), 0);
    EXPECT_EQ(resources->Uses("CommonTexture"), 0);
    EXPECT_EQ(resources->Bindings(), 0u);
}

// The second request finds the widget already bound to this atlas. A second use would be left
// over, since the widget has one binding to give back.
TEST_F(UIUtilsBinding, BindingTheSameWidgetTwiceHoldsOneUse) {
    resources->Pool(AtlasAsset("Common"), common);
    Bind("FormA", "Common", "icon");
    Bind("FormA", "Common", "star");

    EXPECT_EQ(image->sprite(), common->GetSprite("star"));
    EXPECT_EQ(resources->Uses(AtlasAsset("Common")), 1);
}

TEST_F(UIUtilsBinding, BindingKeepsTheNameOfTheFormThatMadeItFirst) {
    resources->Pool(AtlasAsset("Common"), common);
    resources->Pool(AtlasAsset("Pass"), pass);
    Bind("FormA", "Common", "icon");
    Bind("FormB", "Pass", "box");
    // Moving the widget to another atlas gives the old one back immediately, without waiting for a
    // form to close.
    EXPECT_EQ(resources->Uses(AtlasAsset("Common")), 0);
    EXPECT_EQ(resources->Uses(AtlasAsset("Pass")), 1);

    // The binding still carries FormA's name, although FormB made the latest request. Closing
    // FormB therefore releases nothing, and the use ends with FormA.
    UIUtils::UnloadDependencyObjFromAsset("FormB");
    EXPECT_EQ(resources->Uses(AtlasAsset("Pass")), 1);

    UIUtils::UnloadDependencyObjFromAsset("FormA");
    EXPECT_EQ(resources->Uses(AtlasAsset("Pass")), 0);
}

TEST_F(UIUtilsBinding, LoadedAtlasIsAttachedToTheBindingAndKeepsThePictureMeanwhile) {
    Bind("FormA", "Common", "icon");

    // While the atlas loads, the image stays visible with its old picture. A request through
    // ReplaceUIImage hides it instead.
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite(), before);
    EXPECT_EQ(resources->Loads(AtlasAsset("Common")), 1);
    EXPECT_EQ(resources->LastKind(), engine::appfw::AssetKind::SpriteAtlas);

    resources->Complete(AtlasAsset("Common"), common);

    EXPECT_EQ(image->sprite(), common->GetSprite("icon"));
    EXPECT_EQ(calls, (std::vector<std::string>{"icon"}));
    EXPECT_EQ(resources->Uses(AtlasAsset("Common")), 1);
    ASSERT_TRUE(resources->BindingOf(image));
    EXPECT_EQ(resources->BindingOf(image)->FromName, "FormA");
    // The finished request must leave the table; from here on the binding alone tracks the widget.
    EXPECT_TRUE(UIUtils::m_LoadTask.empty());

    UIUtils::UnloadDependencyObjFromAsset("FormA");
    EXPECT_EQ(resources->Uses(AtlasAsset("Common")), 0);
}

TEST_F(UIUtilsBinding, PictureByPathIsBoundToItsFullPath) {
    const std::shared_ptr<engine::Sprite> sprite = MakeSprite("banner", 64, 32, 200.0f);
    // An empty atlas name makes the request go by path and load a single sprite. The flag is true
    // here, so the image also takes the sprite's size of 64 by 32.
    UIUtils::ReplaceImageSpriteAsset("FormA", image, "", "Banner/banner.png", true, "UI");
    EXPECT_EQ(resources->LastKind(), engine::appfw::AssetKind::Sprite);
    resources->Complete(FullPath("Banner/banner.png"), sprite);

    EXPECT_EQ(image->sprite(), sprite);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(64.0f, 32.0f));
    EXPECT_EQ(resources->Uses(FullPath("Banner/banner.png")), 1);
}

// Covers the two ways an older request can end and whether it does so before or after the newer
// one. X is the first request, for Common, and the other is for Pass.
struct RaceCase {
    const char* Name;
    bool XAnswersFirst;
    bool XFails;
};

class UIUtilsBindingRace : public UIUtilsBinding, public ::testing::WithParamInterface<RaceCase> {};

// Two requests for one widget overlap, and the second must win in all four orders. The first may
// load its atlas, but that use has to be returned and its callback must not run.
TEST_P(UIUtilsBindingRace, WidgetEndsWithItsLatestRequestAndTheStaleAssetIsGivenBack) {
    Bind("FormA", "Common", "icon");
    Bind("FormA", "Pass", "box");
    const auto answerX = [&] {
        if (GetParam().XFails)
            resources->Fail(AtlasAsset("Common"), "broken");
        else
            resources->Complete(AtlasAsset("Common"), common);
    };
    if (GetParam().XAnswersFirst) {
        answerX();
        // The outdated answer came first and still must not show, not even until the newer one
        // arrives.
        EXPECT_EQ(image->sprite(), before);
        resources->Complete(AtlasAsset("Pass"), pass);
    } else {
        resources->Complete(AtlasAsset("Pass"), pass);
        answerX();
    }

    EXPECT_EQ(image->sprite(), pass->GetSprite("box"));
    // One callback in total, whichever way the older request ended.
    EXPECT_EQ(calls, (std::vector<std::string>{"box"}));
    EXPECT_EQ(resources->Uses(AtlasAsset("Common")), 0);
    EXPECT_EQ(resources->Uses(AtlasAsset("Pass")), 1);
    EXPECT_TRUE(UIUtils::m_LoadTask.empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, UIUtilsBindingRace,
                         ::testing::Values(RaceCase{"XFirst", true, false}, RaceCase{"YFirst", false, false},
                                           RaceCase{"XFailsFirst", true, true}, RaceCase{"XFailsLate", false, true}),
                         [](const ::testing::TestParamInfo<RaceCase>& info) { return std::string(info.param.Name); });

TEST_F(UIUtilsBinding, FailedLoadIsLoggedAndTheWidgetKeepsItsPicture) {
    Bind("FormA", "Common", "icon");
    resources->Fail(AtlasAsset("Common"), "gone");

    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Can not load Atlas 'Common' from '" +
                                                                   AtlasAsset("Common") +
                                                                   "' with error message 'gone'."));
    EXPECT_EQ(image->sprite(), before);
    EXPECT_TRUE(UIUtils::m_LoadTask.empty());

    Bind("FormA", "Common", "icon");
    // The failed request left no entry behind, so asking again starts a second load instead of
    // waiting on the dead one.
    EXPECT_EQ(resources->Loads(AtlasAsset("Common")), 2);

    // Without an atlas name the error speaks of a sprite and its path, so the log tells which kind
    // of request failed.
    UIUtils::ReplaceImageSpriteAsset("FormA", image, "", "Banner/banner.png", false, "UI");
    resources->Fail(FullPath("Banner/banner.png"), "gone");
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Can not load sprite 'Banner/banner.png' from '" +
                                                                   FullPath("Banner/banner.png") +
                                                                   "' with error message 'gone'."));
}

TEST_F(UIUtilsBinding, TaskOlderThanTheReleaseIntervalIsSweptWhenAnyFormCloses) {
    Bind("FormA", "Common", "icon");
    // Ages the first request by 61 seconds, while the one for the second image is made afterwards
    // and is still new.
    world.RunFor(61.0f);
    const Ref<engine::Image> fresh = MakeImage("Fresh");
    UIUtils::ReplaceImageSpriteAsset("FormB", fresh, "Pass", "box", false, "UI");

    // FormC owns neither request: the sweep goes by age, not by the name of the closing form.
    UIUtils::UnloadDependencyObjFromAsset("FormC");

    EXPECT_EQ(UIUtils::m_LoadTask.count(image.Identity()), 0u);
    EXPECT_EQ(UIUtils::m_LoadTask.count(fresh.Identity()), 1u);
    // The answer for the swept request still arrives. It must leave the picture alone and give the
    // atlas back.
    resources->Complete(AtlasAsset("Common"), common);
    EXPECT_EQ(image->sprite(), before);
    EXPECT_EQ(resources->Uses(AtlasAsset("Common")), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(UIUtilsBinding, ClosingAFormThatBoundNothingChangesNothing) {
    resources->Pool(AtlasAsset("Common"), common);
    Bind("FormA", "Common", "icon");

    UIUtils::UnloadDependencyObjFromAsset("FormB");

    // Counts the close reaching the resources, not an asset released; the use below is still 1.
    EXPECT_EQ(resources->Unspawns, 1);
    EXPECT_EQ(resources->Uses(AtlasAsset("Common")), 1);
    EXPECT_EQ(image->sprite(), common->GetSprite("icon"));
}

TEST_F(UIUtilsBinding, FormOverloadsUseTheFormObjectName) {
    // The form's name comes from its game object, so the binding below must read MsgDialog.
    const Ref<engine::appfw::UIFormLogic> form =
        engine::GameObject::Create("MsgDialog")->AddComponent<engine::appfw::UIFormLogic>();
    resources->Pool(AtlasAsset("Common"), common);

    // This overload takes atlas and sprite in one string, split at the slash.
    UIUtils::ReplaceImageSpriteAsset(form, image, "Common/icon", false, "UI");
    ASSERT_TRUE(resources->BindingOf(image));
    EXPECT_EQ(resources->BindingOf(image)->FromName, "MsgDialog");

    UIUtils::UnloadDependencyObjFromAsset(form);
    EXPECT_EQ(resources->Uses(AtlasAsset("Common")), 0);

    // The typed empty Ref selects the form overload. A null form is logged and nothing is bound.
    UIUtils::ReplaceImageSpriteAsset(Ref<engine::appfw::UIFormLogic>(), image, "Common/icon", false, "UI");
    UIUtils::UnloadDependencyObjFromAsset(Ref<engine::appfw::UIFormLogic>());
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "ReplaceImageSpriteAsset formBase is null"));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "UnloadDependencyObjFromAsset formBase is null"));
    EXPECT_EQ(resources->Bindings(), 0u);
    // The one close counted is that of the real form; the null form stopped before reaching the
    // resources.
    EXPECT_EQ(resources->Unspawns, 1);
}

// Changing a renderer's sprite could change its size as well, so the size set beforehand must
// survive unless native size is requested.
TEST_F(UIUtilsBinding, RendererKeepsItsDrawnSizeUnlessNativeSizeIsAsked) {
    resources->Pool(AtlasAsset("Common"), common);
    for (const bool native : {false, true}) {
        const Ref<engine::SpriteRenderer> renderer = MakeRenderer("Renderer");
        renderer->SetSize(Vector2(3.0f, 3.0f));
        UIUtils::ReplaceRendererSpriteAsset("FormA", renderer, "Common", "icon", native, "UI");
        EXPECT_EQ(renderer->sprite(), common->GetSprite("icon"));
        EXPECT_EQ(renderer->size(), native ? Vector2(0.64f, 0.32f) : Vector2(3.0f, 3.0f)) << native;
    }
    // The same rule for an atlas that arrives later: the size must hold when the load completes,
    // not just when the request is made.
    const Ref<engine::SpriteRenderer> loading = MakeRenderer("Loading");
    loading->SetSize(Vector2(3.0f, 3.0f));
    UIUtils::ReplaceRendererSpriteAsset("FormA", loading, "Pass", "box", false, "UI");
    resources->Complete(AtlasAsset("Pass"), pass);
    EXPECT_EQ(loading->sprite(), pass->GetSprite("box"));
    EXPECT_EQ(loading->size(), Vector2(3.0f, 3.0f));
    // Two renderers from the loop each hold a use of the same atlas, as uses are counted per
    // widget.
    EXPECT_EQ(resources->Uses(AtlasAsset("Common")), 2);
    EXPECT_EQ(resources->Uses(AtlasAsset("Pass")), 1);
}

// Refused before anything is loaded or bound. The log joins atlas and sprite name so that the
// faulty call can be found.
TEST_F(UIUtilsBinding, NullWidgetIsRefusedWithoutABinding) {
    UIUtils::ReplaceImageSpriteAsset("FormA", nullptr, "Common", "icon", false, "UI");
    UIUtils::ReplaceRendererSpriteAsset("FormA", nullptr, "Common", "icon", false, "UI");

    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "ReplaceImageSpriteAsset obj is null,Common-icon"));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "ReplaceRendererSpriteAsset obj is null,Common-icon"));
    EXPECT_EQ(resources->Pending(), 0u);
    EXPECT_EQ(resources->Bindings(), 0u);
}

TEST_F(UIUtilsBinding, DestroyedWidgetGivesItsLoadedAssetBack) {
    Bind("FormA", "Common", "icon");
    // The image goes away while its atlas is loading, so the answer finds no widget: the use must
    // be returned and the callback left out.
    engine::Object::DestroyImmediate(image->gameObject());
    resources->Complete(AtlasAsset("Common"), common);

    EXPECT_EQ(resources->Uses(AtlasAsset("Common")), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(UIUtilsBinding, CachedPictureGivenLaterWinsOverAPendingBinding) {
    // Fills the cache through another image first, so that the later request for the same sprite
    // can be answered without a load.
    UIUtils::ReplaceUIImage(MakeImage("Loader"), "Common/Sprites/b");
    const std::shared_ptr<engine::Sprite> cached = MakeSprite("b");
    resources->Complete(VexaAssetUtility::GetUISpriteAsset("Common/Sprites/b", "", "UI"), cached);

    Bind("FormA", "Common", "icon");
    // Answered from the cache at once, which also outdates the pending atlas request. Its late
    // answer must not replace the picture.
    UIUtils::ReplaceUIImage(image, "Common/Sprites/b");
    resources->Complete(AtlasAsset("Common"), common);

    EXPECT_EQ(image->sprite(), cached);
    EXPECT_EQ(resources->Uses(AtlasAsset("Common")), 0);
}

TEST_F(UIUtilsBinding, BindingGivenLaterWinsOverAWaitingCachedRequest) {
    resources->Pool(AtlasAsset("Common"), common);
    UIUtils::ReplaceUIImage(image, "Common/Sprites/b");
    // A request of this kind hides the image while it waits.
    EXPECT_FALSE(image->enabled());

    Bind("FormA", "Common", "icon");
    // The binding must show the image again, because the older request that hid it is now outdated
    // and won't do so.
    EXPECT_TRUE(image->enabled());
    resources->Complete(VexaAssetUtility::GetUISpriteAsset("Common/Sprites/b", "", "UI"), MakeSprite("b"));

    EXPECT_EQ(image->sprite(), common->GetSprite("icon"));
}

TEST(LoadObjectTask, ComesClearedFromThePoolAndAgesWithUnscaledTime) {
    engine::testing::World world;
    std::shared_ptr<LoadObjectTask> task = LoadObjectTask::Create();
    task->ImageName = "x";
    task->ReferencefilePath.push_back("x");
    task->Release();

    // Time passes before the task is taken again. Were its age counted from the first use, it
    // would be 2 seconds old and CanRelease(1.0f) would already hold.
    world.RunFor(2.0f);
    std::shared_ptr<LoadObjectTask> again = LoadObjectTask::Create();
    EXPECT_TRUE(again->ImageName.empty());
    EXPECT_TRUE(again->ReferencefilePath.empty());
    EXPECT_FALSE(again->CanRelease(1.0f));
    // 1.5 seconds after the second Create the age exceeds the limit of 1, so the task may go.
    world.RunFor(1.5f);
    EXPECT_TRUE(again->CanRelease(1.0f));
}

} // namespace
