/*
 * Loads assets from files written by the tests, pools them by path and counts their uses. A
 * request is normally answered through callbacks on a later frame, and each successful answer
 * takes one use, which the caller gives back by unloading. An asset that names others also holds
 * uses of those, and an entry without uses is dropped once the release interval has passed. The
 * later tests bind assets to widgets under a form name, so that releasing the form gives back the
 * uses of its widgets. The expected use counts are running totals that include the loads made by
 * fixtures and helpers.
 */
#include "ResourceTestSupport.h"

#include "engine/appfw/AssetReader.h"
#include "engine/appfw/ReferencePool.h"
#include "engine/appfw/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

using namespace resources_test;
using engine::Ref;

// Cuts an 8 by 4 texture: icon_a takes the left 4 by 4 and icon_b a 4 by 2 piece at x = 4 with its
// own pivot and scale.
constexpr const char* kAtlas = R"({
    "texture": "Common.png",
    "sprites": [
        {"name": "icon_a", "rect": [0, 0, 4, 4]},
        {"name": "icon_b", "rect": [4, 0, 4, 2], "pivot": [0, 1], "pixelsPerUnit": 200}
    ]
})";

class ResourceComponentTest : public ResourceWorld {
protected:
    ResourceComponentTest() {
        // This is not the texture the atlas uses: that one is looked up in Common/Atlas, so tests
        // that load the atlas call FixAtlasTexture first.
        WritePng("Common/Common.png", 8, 4);
        WriteFile("Common/Atlas/Common.spriteatlas", kAtlas);
        WriteFile("Common/Atlas/Broken.spriteatlas", R"({"texture": "Missing.png", "sprites": [
            {"name": "x", "rect": [0, 0, 1, 1]}]})");
        WriteFile("Notes.txt", "hello");
    }

    void FixAtlasTexture() {
        // The atlas names its texture relative to its own folder.
        WritePng("Common/Atlas/Common.png", 8, 4);
    }

    // Each successful call leaves one use behind, which the tests must count. The check is
    // non-fatal because gtest's fatal assertions cannot be used in a function that returns a
    // value.
    Asset Loaded(const std::string& relative, AssetKind kind = AssetKind::Auto) {
        LoadAnswer answer = LoadNow(relative, kind);
        EXPECT_TRUE(answer.Success) << relative << ": " << answer.ErrorMessage;
        return answer.Loaded;
    }
};

TEST_F(ResourceComponentTest, LoadAnswersOnALaterFrameWithTheUserData) {
    Load("Notes.txt", AssetKind::Auto, std::string("caller"));
    EXPECT_TRUE(answers.empty());
    world.Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Success);
    EXPECT_EQ(answers[0].AssetName, AssetPath("Notes.txt"));
    EXPECT_EQ(answers[0].Loaded.As<TextAsset>()->text(), "hello");
    EXPECT_EQ(std::any_cast<std::string>(answers[0].UserData), "caller");
    // The answered load itself holds this one use.
    EXPECT_EQ(Uses("Notes.txt"), 1);
}

// One request and the status it must fail with; Label becomes the test name.
struct FailureCase {
    const char* Label;
    const char* Asset;
    AssetKind Kind;
    LoadResourceStatus Status;
};

// The base is already a gtest fixture, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ResourceFailures : public ResourceComponentTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ResourceFailures, AnswerTheFailureOnALaterFrameAndPoolNothing) {
    WriteFile("Bad.png", "not a picture");
    // Each file fails in its own way: cut-off JSON here, then a component type nobody knows, a
    // text where a number belongs, and a sound of four bytes.
    WriteFile("Bad.template", "{ \"name\": ");
    WriteFile("Unknown.template", R"({"name": "Root", "components": [{"type": "NoSuchWidget"}]})");
    WriteFile("Bad.mat", R"({"floats": {"_Glossiness": "high"}})");
    WriteFile("Bad.wav", "RIFX");
    // Makes reading this existing file fail, which must give AssetError and not the NotExist of an
    // absent file.
    AssetReader::FailPath(AssetPath("Notes.txt"));
    Load(GetParam().Asset, GetParam().Kind);
    EXPECT_TRUE(answers.empty());
    // A dependency is read a frame after the asset that names it.
    world.RunUntil([&] { return !answers.empty(); }, 1.0f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].Success);
    EXPECT_EQ(answers[0].Status, GetParam().Status) << answers[0].ErrorMessage;
    EXPECT_FALSE(answers[0].ErrorMessage.empty());
    EXPECT_FALSE(Pooled(GetParam().Asset));
    // A failed load must also leave the loading list, or later requests would wait on it.
    EXPECT_EQ(resources->LoadingAssetCount(), 0u);
}

// A path leading out of the folder is reported just like a missing file. For the atlas the file
// itself is readable but its texture is absent, so the status blames the dependency.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceFailures,
    ::testing::Values(FailureCase{"Missing", "Missing.png", AssetKind::Auto, LoadResourceStatus::NotExist},
                      FailureCase{"Refused", "../Outside.txt", AssetKind::Auto, LoadResourceStatus::NotExist},
                      FailureCase{"ReadFails", "Notes.txt", AssetKind::Auto, LoadResourceStatus::AssetError},
                      FailureCase{"NotAPicture", "Bad.png", AssetKind::Auto, LoadResourceStatus::AssetError},
                      FailureCase{"TextAsPicture", "Notes.txt", AssetKind::Sprite, LoadResourceStatus::AssetError},
                      FailureCase{"MalformedTemplate", "Bad.template", AssetKind::Auto, LoadResourceStatus::AssetError},
                      FailureCase{"UnknownComponent", "Unknown.template", AssetKind::Auto,
                                  LoadResourceStatus::AssetError},
                      FailureCase{"WrongMaterialValue", "Bad.mat", AssetKind::Auto, LoadResourceStatus::AssetError},
                      FailureCase{"NotASound", "Bad.wav", AssetKind::Auto, LoadResourceStatus::AssetError},
                      FailureCase{"MissingAtlasTexture", "Common/Atlas/Broken.spriteatlas", AssetKind::Auto,
                                  LoadResourceStatus::DependencyAssetError}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST_F(ResourceComponentTest, AnUnknownComponentTypeIsNamedInTheFailure) {
    WriteFile("Unknown.template", R"({"name": "Root", "components": [{"type": "NoSuchWidget"}]})");
    LoadAnswer answer = LoadNow("Unknown.template");
    EXPECT_FALSE(answer.Success);
    EXPECT_NE(answer.ErrorMessage.find("NoSuchWidget"), std::string::npos) << answer.ErrorMessage;
}

// The failure is not remembered: once the read can succeed, the same path loads normally.
TEST_F(ResourceComponentTest, AFailedLoadIsReadAgainByALaterRequest) {
    AssetReader::FailPath(AssetPath("Notes.txt"));
    EXPECT_FALSE(LoadNow("Notes.txt").Success);
    AssetReader::ClearFailPaths();
    EXPECT_TRUE(LoadNow("Notes.txt").Success);
}

TEST_F(ResourceComponentTest, ConcurrentRequestsShareOneReadAndAreAnsweredInOrder) {
    // Callers 0 and 2 ask for a sprite and caller 1 for the texture of the same file, so one read
    // must serve two kinds.
    for (int caller = 0; caller < 3; ++caller)
        Load("Common/Common.png", caller == 1 ? AssetKind::Texture : AssetKind::Sprite, caller);
    EXPECT_EQ(engine::appfw::AssetReader::PendingCount(), 1u);
    EXPECT_TRUE(resources->IsLoadingAsset(AssetPath("Common/Common.png")));
    world.Step();
    ASSERT_EQ(answers.size(), 3u);
    for (int caller = 0; caller < 3; ++caller) {
        EXPECT_TRUE(answers[caller].Success);
        EXPECT_EQ(std::any_cast<int>(answers[caller].UserData), caller);
    }
    EXPECT_EQ(answers[0].Loaded, answers[2].Loaded);
    // The texture answered to caller 1 is the one inside the sprite of the others, not a second
    // copy.
    EXPECT_EQ(answers[1].Loaded.As<engine::Texture2D>(), answers[0].Loaded.As<engine::Sprite>()->texture());
    EXPECT_EQ(Uses("Common/Common.png"), 3);
}

TEST_F(ResourceComponentTest, ARequestOfAnotherKindThanTheLoadingOneFailsWithATypeError) {
    WriteFile("Dialog.template", R"({"name": "Dialog"})");
    Load("Dialog.template");
    // The first request loads the file as the template its suffix names, so a sprite cannot be
    // answered from that load.
    Load("Dialog.template", AssetKind::Sprite);
    world.Step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1].Success || answers[0].Success);
    // The order of the two answers is left open, so the refused one is picked by its result.
    const LoadAnswer& refused = answers[0].Success ? answers[1] : answers[0];
    EXPECT_EQ(refused.Status, LoadResourceStatus::TypeError);
    // The refused request takes no use.
    EXPECT_EQ(Uses("Dialog.template"), 1);
}

TEST_F(ResourceComponentTest, KindsAreTakenFromTheSuffixOrTheRequest) {
    // The explicit length writes exactly two bytes, matching the size checked below.
    WriteFile("Data.bytes", std::string("\x01\x02", 2));
    WriteFile("Plain.mat", R"({"shader": "Sprites/Gray", "floats": {"_Amount": 0.5}, "ints": {"_Stencil": 2},
        "colors": {"_Color": [1, 0, 0]}, "textures": {"_MainTex": "Common/Common.png"}, "keywords": ["GRAY"]})");
    WriteWav("Sounds/Click.wav", 2);

    auto sprite = Loaded("Common/Common.png").As<engine::Sprite>();
    ASSERT_TRUE(sprite);
    // A picture loaded on its own becomes one sprite covering the whole 8 by 4 texture, with its
    // pivot in the centre.
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 8, 4));
    EXPECT_EQ(sprite->normalizedPivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->name(), "Common");

    EXPECT_EQ(Loaded("Data.bytes").Kind(), AssetKind::Bytes);
    EXPECT_EQ(Loaded("Data.bytes").As<TextAsset>()->bytes().size(), 2u);
    // The requested kind wins over the suffix, which would otherwise give text.
    EXPECT_EQ(Loaded("Notes.txt", AssetKind::Bytes).Kind(), AssetKind::Bytes);

    auto material = Loaded("Plain.mat").As<engine::Material>();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader()->name(), "Sprites/Gray");
    EXPECT_FLOAT_EQ(material->GetFloat("_Amount"), 0.5f);
    EXPECT_EQ(material->GetInt("_Stencil"), 2);
    // The file gives three colour components, and the missing alpha becomes 1.
    EXPECT_EQ(material->color(), engine::Color(1, 0, 0, 1));
    // The material shares the texture already loaded for the sprite.
    EXPECT_EQ(material->mainTexture(), sprite->texture());
    EXPECT_TRUE(material->IsKeywordEnabled("GRAY"));

    auto clip = Loaded("Sounds/Click.wav").As<engine::AudioClip>();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Click");
    EXPECT_EQ(clip->source(), "Assets/GameMain/ResourcesTest/Sounds/Click.wav");
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
}

TEST_F(ResourceComponentTest, AnAtlasCutsNamedSpritesFromItsTexture) {
    FixAtlasTexture();
    auto atlas = Loaded("Common/Atlas/Common.spriteatlas").As<engine::SpriteAtlas>();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name(), "Common");
    ASSERT_EQ(atlas->spriteCount(), 2);
    auto b = atlas->GetSprite("icon_b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->rect(), engine::Rect(4, 0, 4, 2));
    EXPECT_EQ(b->normalizedPivot(), engine::Vector2(0, 1));
    EXPECT_FLOAT_EQ(b->pixelsPerUnit(), 200.0f);
    // The expected colour repeats the pixel's position, column 4 in red and row 1 in green, so a
    // texture flipped vertically would give row 2 and fail.
    EXPECT_EQ(b->texture()->GetPixel32(4, 1), engine::Color32(4, 1, 0, 255));
    EXPECT_EQ(resources->GetDependencyAssetNames(AssetPath("Common/Atlas/Common.spriteatlas")),
              std::vector<std::string>{AssetPath("Common/Atlas/Common.png")});
    // Loading the atlas took this use of the texture; the test never asked for it directly.
    EXPECT_EQ(Uses("Common/Atlas/Common.png"), 1);
}

class ResourceRelease : public ResourceComponentTest {
protected:
    void RunSeconds(float seconds) { world.RunFor(seconds, 1.0f); }
};

TEST_F(ResourceRelease, AnUnusedAssetIsLetGoAfterTheReleaseInterval) {
    Asset notes = Loaded("Notes.txt");
    // The test keeps its own handle, yet the entry is let go below: the pool goes by counted uses,
    // not by who still points to the asset.
    resources->UnloadAsset(notes);
    EXPECT_EQ(Uses("Notes.txt"), 0);
    // With the interval of 60 this runs 58 seconds, just short of release; the 3 below bring it to
    // 61.
    RunSeconds(resources->ResourceAutoTaskReleaseInterval() - 2.0f);
    EXPECT_TRUE(Pooled("Notes.txt"));
    RunSeconds(3.0f);
    EXPECT_FALSE(Pooled("Notes.txt"));
    EXPECT_EQ(resources->AssetObjectCount(), 0u);
    // The next load reads the file again and answers a new asset.
    Load("Notes.txt");
    EXPECT_EQ(AssetReader::PendingCount(), 1u);
}

TEST_F(ResourceRelease, ALoadWithinTheIntervalTakesTheAssetBackWithoutReading) {
    // The answer to this load stays in the list, so the later request is the second entry.
    Asset notes = Loaded("Notes.txt");
    resources->UnloadAsset(notes);
    RunSeconds(30.0f);
    Load("Notes.txt");
    EXPECT_EQ(AssetReader::PendingCount(), 0u);
    // A pooled asset is still answered on a later frame.
    EXPECT_EQ(answers.size(), 1u);
    world.Step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].Loaded, notes);
    // By now 70 seconds have passed since the unload, more than the interval, but the new use
    // keeps the entry.
    RunSeconds(40.0f);
    EXPECT_TRUE(Pooled("Notes.txt"));
    EXPECT_EQ(Uses("Notes.txt"), 1);
}

TEST_F(ResourceRelease, AnAssetInUseIsNeverLetGo) {
    // Two loads give two uses, so the single unload below leaves one, and twice the interval
    // passes without a release.
    Loaded("Notes.txt");
    Asset second = Loaded("Notes.txt");
    resources->UnloadAsset(second);
    RunSeconds(120.0f);
    EXPECT_TRUE(Pooled("Notes.txt"));
    EXPECT_EQ(Uses("Notes.txt"), 1);
}

TEST_F(ResourceRelease, UnloadingAnAssetThePoolDoesNotHoldIsIgnored) {
    auto foreign = std::make_shared<TextAsset>("Foreign", "x");
    resources->UnloadAsset(Asset(foreign));
    Asset notes = Loaded("Notes.txt");
    resources->UnloadAsset(notes);
    // The use count is already 0 and must not go below it. This call and the foreign asset account
    // for the two warnings.
    resources->UnloadAsset(notes);
    EXPECT_EQ(Uses("Notes.txt"), 0);
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Warning), 2u);
}

TEST_F(ResourceRelease, AnAtlasKeepsItsTextureAliveAndHoldsOneUseOfItPerUse) {
    FixAtlasTexture();
    Asset atlas = Loaded("Common/Atlas/Common.spriteatlas");
    Asset again = Loaded("Common/Atlas/Common.spriteatlas");
    Asset texture = Loaded("Common/Atlas/Common.png", AssetKind::Texture);
    // Two loads of the atlas hold one use each and the direct load adds the third.
    EXPECT_EQ(Uses("Common/Atlas/Common.png"), 3);

    resources->UnloadAsset(texture);
    // Both handles refer to the same atlas, so what matters is the number of unloads. The texture
    // goes from 3 to 2 with its own unload and to 1 with this one.
    resources->UnloadAsset(again);
    EXPECT_EQ(Uses("Common/Atlas/Common.png"), 1);
    RunSeconds(120.0f);
    EXPECT_TRUE(Pooled("Common/Atlas/Common.png"));

    resources->UnloadAsset(atlas);
    // The last atlas use takes the last texture use with it, so both entries can expire in the
    // same interval.
    EXPECT_EQ(Uses("Common/Atlas/Common.png"), 0);
    RunSeconds(61.0f);
    EXPECT_FALSE(Pooled("Common/Atlas/Common.spriteatlas"));
    EXPECT_FALSE(Pooled("Common/Atlas/Common.png"));
}

TEST_F(ResourceComponentTest, TheTestSwitchAnswersInsideTheCall) {
    // From here on no step is needed: a first load, a pooled one and a failure are each answered
    // before Load returns.
    resources->SetCompleteImmediately(true);
    Load("Notes.txt");
    ASSERT_EQ(answers.size(), 1u);
    Load("Notes.txt");
    ASSERT_EQ(answers.size(), 2u);
    Load("Missing.txt");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2].Status, LoadResourceStatus::NotExist);
    EXPECT_EQ(Uses("Notes.txt"), 2);
}

TEST_F(ResourceComponentTest, ACallbackThatThrowsIsLoggedAndTheOthersAreStillAnswered) {
    resources->LoadAsset(AssetPath("Notes.txt"),
                         LoadAssetCallbacks([](const std::string&, const Asset&, float, const std::any&) {
                             // Both requests wait for the same file, so an exception escaping from
                             // this callback would keep the next one from its answer.
                             throw engine::InvalidOperationException("broken caller");
                         }));
    Load("Notes.txt");
    world.Step();
    // Just the second request writes to this list; the throwing callback replaces the recording
    // one.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(world.Logs().CountContaining("broken caller"), 1u);
}

TEST_F(ResourceComponentTest, AFailureWithoutAFailureCallbackIsLogged) {
    // With no callback to tell, the log is the one place where the failure shows.
    resources->LoadAsset(AssetPath("Missing.txt"), LoadAssetCallbacks());
    world.Step();
    EXPECT_EQ(world.Logs().CountContaining("Missing.txt"), 1u);
}

TEST_F(ResourceComponentTest, HasAssetTellsWhetherTheFileExists) {
    EXPECT_TRUE(resources->HasAsset(AssetPath("Notes.txt")));
    EXPECT_FALSE(resources->HasAsset(AssetPath("Missing.txt")));
    // A path that climbs with a parent segment answers false.
    EXPECT_FALSE(resources->HasAsset("Assets/GameMain/../secret.txt"));
}

TEST_F(ResourceComponentTest, ShutdownDropsPendingLoadsUnanswered) {
    Load("Notes.txt");
    resources->Shutdown();
    // The step gives a read still under way the chance to answer, which must not happen after the
    // shutdown.
    world.Step();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(resources->AssetObjectCount(), 0u);
}

TEST_F(ResourceComponentTest, ATemplateIsAnsweredWithTheAssetsItsPropertiesName) {
    FixAtlasTexture();
    WritePng("UI/Back.png", 2, 2);
    // A sprite property is either a path or an atlas with a sprite name. Unlike the texture name
    // in an atlas, these paths are written out from Assets. The Lost child names a file that is
    // not there.
    WriteFile("UI/Dialog.template", R"({
        "name": "Dialog", "rect": {},
        "components": [{"type": "Image", "properties": {"sprite": "Assets/GameMain/ResourcesTest/UI/Back.png"}}],
        "children": [
            {"name": "Icon", "rect": {}, "components": [{"type": "Image", "properties": {
                "sprite": {"atlas": "Assets/GameMain/ResourcesTest/Common/Atlas/Common.spriteatlas", "sprite": "icon_b"}}}]},
            {"name": "Lost", "rect": {}, "components": [{"type": "Image", "properties": {
                "sprite": "Assets/GameMain/ResourcesTest/UI/Missing.png"}}]}
        ]
    })");
    auto loaded = Loaded("UI/Dialog.template").As<Template>();
    ASSERT_TRUE(loaded);
    // The missing picture costs one log entry and leaves that sprite empty; the template still
    // loads, unlike an atlas without its texture.
    EXPECT_EQ(world.Logs().CountContaining("UI/Missing.png"), 1u);
    EXPECT_EQ(Uses("UI/Back.png"), 1);
    EXPECT_EQ(Uses("Common/Atlas/Common.spriteatlas"), 1);

    Ref<engine::GameObject> dialog = loaded->Instantiate();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->name(), "Dialog(Clone)");
    ASSERT_TRUE(dialog->GetComponent<engine::Image>()->sprite());
    EXPECT_EQ(dialog->GetComponent<engine::Image>()->sprite()->name(), "Back");
    EXPECT_EQ(dialog->transform()->Find("Icon")->GetComponent<engine::Image>()->sprite()->name(), "icon_b");
    EXPECT_FALSE(dialog->transform()->Find("Lost")->GetComponent<engine::Image>()->sprite());

    // Wrapping the template again is enough to unload it, since the pool finds the entry by the
    // object inside.
    const Asset asset(loaded);
    resources->UnloadAsset(asset);
    EXPECT_EQ(Uses("UI/Back.png"), 0);
    // The release runs down the chain: the template gives back the atlas, and the atlas gives back
    // its texture.
    EXPECT_EQ(Uses("Common/Atlas/Common.png"), 0);
}

// The binding members, as the picture binders use them.
class ResourceBindings : public ResourceComponentTest {
protected:
    // Loading the atlas here means the tests start with one use of it and one of its texture. A
    // binding therefore shows as 2, and its release as 1.
    ResourceBindings() {
        FixAtlasTexture();
        atlas = Loaded("Common/Atlas/Common.spriteatlas");
        widget = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
        other = engine::GameObject::Create("Other")->AddComponent<engine::Image>();
    }

    int AtlasUses() const { return Uses("Common/Atlas/Common.spriteatlas"); }
    int TextureUses() const { return Uses("Common/Atlas/Common.png"); }
    std::string AtlasName() const { return AssetPath("Common/Atlas/Common.spriteatlas"); }

    Asset atlas;
    Ref<engine::Image> widget;
    Ref<engine::Image> other;
};

TEST_F(ResourceBindings, SpawnTakesAUseOfAPooledAssetAndItsDependenciesUntilTheFormIsReleased) {
    Asset spawned = resources->SpawnAssetObjectTarget("HomeForm", widget, AtlasName());
    EXPECT_EQ(spawned, atlas);
    EXPECT_EQ(AtlasUses(), 2);
    EXPECT_EQ(TextureUses(), 2);
    auto binding = resources->GetAssetBinding(widget);
    ASSERT_TRUE(binding);
    EXPECT_EQ(binding->FromName, "HomeForm");
    // The binding is identified by the widget's instance id.
    EXPECT_EQ(binding->HashCode, widget->GetInstanceID());

    resources->UnspawnAssetObject("HomeForm");
    EXPECT_EQ(AtlasUses(), 1);
    EXPECT_EQ(TextureUses(), 1);
    EXPECT_EQ(resources->AssetBindingCount(), 0u);
    // The binding's key record is pooled too and must be returned when the form is released.
    EXPECT_EQ(ReferencePool::GetInfo<AssetObjectKey>().UsingReferenceCount, 0u);
}

TEST_F(ResourceBindings, SpawnOfAnAssetThatIsNotPooledAnswersNoneAndRecordsNothing) {
    // Spawning does not load: an asset outside the pool answers none, even if a later load might
    // find it.
    EXPECT_FALSE(resources->SpawnAssetObjectTarget("HomeForm", widget, AssetPath("Missing.spriteatlas")));
    EXPECT_EQ(resources->AssetBindingCount(), 0u);
    EXPECT_FALSE(resources->SpawnAssetObjectTarget("HomeForm", nullptr, AtlasName()));
    // The call with a null widget took no use, though the atlas itself is pooled.
    EXPECT_EQ(AtlasUses(), 1);
}

TEST_F(ResourceBindings, BindingTheSameWidgetTwiceKeepsOneUse) {
    resources->SpawnAssetObjectTarget("HomeForm", widget, AtlasName());
    resources->SpawnAssetObjectTarget("HomeForm", widget, AtlasName());
    // One use from the fixture and one from the binding; repeating the same binding must not leave
    // a third that no release would give back.
    EXPECT_EQ(AtlasUses(), 2);
    EXPECT_EQ(TextureUses(), 2);
    EXPECT_EQ(resources->AssetBindingCount(), 1u);
}

TEST_F(ResourceBindings, AWidgetKeepsTheFormNameOfItsFirstBinding) {
    Asset notes = Loaded("Notes.txt");
    resources->SpawnAssetObjectTarget("FormA", widget, AtlasName());
    resources->SpawnAssetObjectTarget("FormB", widget, AssetPath("Notes.txt"));
    // Binding the widget to another asset gives back the use it held of the atlas, while the notes
    // now have one use from the load and one from the binding.
    EXPECT_EQ(AtlasUses(), 1);
    EXPECT_EQ(Uses("Notes.txt"), 2);
    EXPECT_EQ(resources->GetAssetBinding(widget)->FromName, "FormA");

    // Does nothing, because the widget is still filed under FormA although FormB made the second
    // binding.
    resources->UnspawnAssetObject("FormB");
    EXPECT_EQ(Uses("Notes.txt"), 2);
    resources->UnspawnAssetObject("FormA");
    EXPECT_EQ(Uses("Notes.txt"), 1);
    EXPECT_EQ(AtlasUses(), 1);
}

TEST_F(ResourceBindings, AddingADependencyResourceAttachesTheUseOfALoad) {
    // The load took a use; the binding takes it over without another.
    Asset loaded = Loaded("Common/Atlas/Common.spriteatlas");
    resources->AddAssetDependencyResource("HomeForm", widget, AtlasName());
    // The fixture's load and the one above make 2; a binding that took its own use would make it
    // 3.
    EXPECT_EQ(AtlasUses(), 2);
    // The asset is not pooled, so no binding is recorded for this widget.
    resources->AddAssetDependencyResource("HomeForm", other, AssetPath("Missing.spriteatlas"));
    EXPECT_EQ(resources->AssetBindingCount(), 1u);

    Loaded("Notes.txt");
    auto notes = resources->GetAssetObject(AssetPath("Notes.txt"));
    // Here the pool's object is passed directly in place of a path.
    resources->AddAssetDependencyResource("HomeForm", other, "", notes);
    EXPECT_EQ(resources->GetAssetBinding(other)->Resource, notes);

    resources->UnspawnAssetObject("HomeForm");
    EXPECT_EQ(AtlasUses(), 1);
    // The binding had taken over the load's use, so releasing the form gives back the last one.
    // The atlas still has the use of the fixture.
    EXPECT_EQ(Uses("Notes.txt"), 0);
}

TEST_F(ResourceBindings, UnspawnComparesFormNamesExactly) {
    resources->SpawnAssetObjectTarget("HomeForm", widget, AtlasName());
    // Neither a change of case nor the suffix that instantiating adds to a name may match, so the
    // use stays.
    resources->UnspawnAssetObject("homeform");
    resources->UnspawnAssetObject("HomeForm(Clone)");
    EXPECT_EQ(AtlasUses(), 2);
    resources->UnspawnAssetObject("HomeForm");
    EXPECT_EQ(AtlasUses(), 1);
}

TEST_F(ResourceBindings, TheReleaseIntervalIsAlwaysSixtySeconds) {
    // The setter accepts the call but the value does not change, so callers cannot shorten the
    // interval this way.
    resources->SetResourceAutoTaskReleaseInterval(5.0f);
    EXPECT_FLOAT_EQ(resources->ResourceAutoTaskReleaseInterval(), 60.0f);
}

} // namespace
