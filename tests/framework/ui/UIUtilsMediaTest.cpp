/*
 * Exercises the UIUtils helpers that load a material or texture and put it on a widget, material
 * or renderer, along with a few that work out widths, scales, sorting orders and screen areas. The
 * loading tests share one rhythm: call the helper, count the load it requested from the fake
 * `resources`, finish that load by hand with Complete or Fail, then look at the target. Since an
 * asset arrives when the test says so, the state before arrival can be checked and the order of
 * two arrivals chosen. What UIUtils keeps between calls, such as GrayMaterial, decides whether a
 * later call loads again.
 */
#include "PictureTestSupport.h"

#include "engine/render/Font.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaAssetUtility.h"
#include "tests/support/CaseName.h"

#include <functional>

using engine::Ref;
using picture_test::PictureTest;

namespace {

// Gives the full path under which `resources` files a load. It has to be built with the same "UI"
// argument the tests pass to the helpers, or Loads and Complete would look under another path than
// the one requested.
std::string MaterialAsset(const std::string& path) {
    return VexaAssetUtility::GetUIMaterialAsset(path, "UI");
}

// The texture helpers are called without a folder argument, so the "Texture" given here has to
// agree with the one they use themselves.
std::string TextureAsset(const std::string& path) {
    return VexaAssetUtility::GetTextureAsset(path, "Texture");
}

// Each call makes a new object, so comparing pointers tells two materials of the same name apart.
std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
    auto material = std::make_shared<engine::Material>("UI/Default");
    material->SetName(name);
    return material;
}

// The 4 by 4 size plays no part in the checks; textures are told apart by pointer.
std::shared_ptr<engine::Texture2D> NamedTexture(const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    texture->SetName(name);
    return texture;
}

class UIUtilsMaterials : public PictureTest {
protected:
    // The gray material, loaded once through a widget of its own.
    std::shared_ptr<engine::Material> LoadGray() {
        const auto gray = NamedMaterial("GrayImage");
        // A separate widget takes this request, so the widget under test starts with no material
        // and no request of its own.
        UIUtils::ReplaceImageMaterial(MakeImage("Gray"), "GrayImage", "UI");
        // Completing the load is what fills UIUtils::GrayMaterial; until then a gray request has
        // nothing to be served from.
        resources->Complete(MaterialAsset("GrayImage"), gray);
        return gray;
    }
};
class UIUtilsMedia : public PictureTest {};

TEST_F(UIUtilsMaterials, GrayMaterialLoadsOnceAndServesLaterWidgetsAtOnce) {
    const Ref<engine::Image> first = MakeImage("First");
    UIUtils::ReplaceImageMaterial(first, "GrayImage", "UI");
    const auto gray = NamedMaterial("GrayImage");
    // The widget is still waiting at this point; this one call both sets its material and fills
    // the cache checked below.
    resources->Complete(MaterialAsset("GrayImage"), gray);
    EXPECT_EQ(first->material(), gray);
    EXPECT_EQ(UIUtils::GrayMaterial, gray);

    const Ref<engine::Image> second = MakeImage("Second");
    UIUtils::ReplaceImageMaterial(second, "GrayImage", "UI");
    // No Complete ran since the second request, so the material was set inside the call, and the
    // load count stays at 1.
    EXPECT_EQ(second->material(), gray);
    EXPECT_EQ(resources->Loads(MaterialAsset("GrayImage")), 1);
}

// Gray is already cached when the blur material is asked for, so a cache that ignored the path
// would hand out gray here.
TEST_F(UIUtilsMaterials, EveryCallGetsTheMaterialOfItsOwnPath) {
    const auto gray = LoadGray();

    const Ref<engine::Image> blurred = MakeImage("Blurred");
    UIUtils::ReplaceImageMaterial(blurred, "BlurImage", "UI");
    EXPECT_EQ(resources->Loads(MaterialAsset("BlurImage")), 1) << "another path is loaded, not served gray";
    EXPECT_FALSE(blurred->hasOwnMaterial());
    const auto blur = NamedMaterial("BlurImage");
    resources->Complete(MaterialAsset("BlurImage"), blur);

    EXPECT_EQ(blurred->material(), blur);
    // The blur load must not overwrite the cached gray, which the next call is served from without
    // another Complete.
    EXPECT_EQ(UIUtils::GrayMaterial, gray);
    UIUtils::ReplaceImageMaterial(blurred, "GrayImage", "UI");
    EXPECT_EQ(blurred->material(), gray);
}

// The blur request is still pending when gray is served from the cache, so the older request
// finishes last. The widget must keep what was asked for most recently, not what arrived most
// recently.
TEST_F(UIUtilsMaterials, LateLoadDoesNotReplaceAMaterialAskedForSince) {
    const auto gray = LoadGray();
    const Ref<engine::Image> image = MakeImage("Image");

    UIUtils::ReplaceImageMaterial(image, "BlurImage", "UI");
    UIUtils::ReplaceImageMaterial(image, "GrayImage", "UI");
    resources->Complete(MaterialAsset("BlurImage"), NamedMaterial("BlurImage"));

    EXPECT_EQ(image->material(), gray);
}

TEST_F(UIUtilsMaterials, FailedLoadIsLoggedAndChangesNothing) {
    const Ref<engine::Image> image = MakeImage("Image");
    UIUtils::ReplaceImageMaterial(image, "GrayImage", "UI");
    resources->Fail(MaterialAsset("GrayImage"), "missing");

    EXPECT_FALSE(image->hasOwnMaterial());
    // The message holds both the short name the caller passed and the full path that was loaded,
    // followed by the loader's own error text.
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Can not load material 'GrayImage' from '" +
                                                                   MaterialAsset("GrayImage") +
                                                                   "' with error message 'missing'."));
}

TEST_F(UIUtilsMaterials, SetGrayLeavesAGrayWidgetAloneAndUngraysToTheDefault) {
    const Ref<engine::Image> image = MakeImage("Image");
    // This material is put on directly and never goes through a load, so it is a different object
    // from anything UIUtils loaded, and still counts as gray.
    image->SetMaterial(NamedMaterial("GrayImage"));
    UIUtils::SetGray(image, true, "UI");
    EXPECT_EQ(resources->Loads(MaterialAsset("GrayImage")), 0);

    // Turning gray off removes the widget's own material altogether, which leaves it on the
    // default one.
    UIUtils::SetGray(image, false, "UI");
    EXPECT_FALSE(image->hasOwnMaterial());
}

TEST_F(UIUtilsMaterials, SetGrayOnARootReachesInactiveWidgets) {
    const Ref<engine::Image> shown = MakeImage("Shown");
    const Ref<engine::Image> hidden = MakeImage("Hidden");
    // Switched off before either SetGray call, so a search limited to active objects would miss
    // this widget both times.
    hidden->gameObject()->SetActive(false);
    const auto gray = NamedMaterial("GrayImage");

    UIUtils::SetGray(canvas, true, "UI");
    // A single Complete serves both widgets, and both end up with the same object.
    resources->Complete(MaterialAsset("GrayImage"), gray);
    EXPECT_EQ(shown->material(), gray);
    EXPECT_EQ(hidden->material(), gray);

    UIUtils::SetGray(canvas, false, "UI");
    EXPECT_FALSE(shown->hasOwnMaterial());
    EXPECT_FALSE(hidden->hasOwnMaterial());
}

class UIUtilsRawImages : public PictureTest {};

// Both requests are made before anything is cached, so each starts a load of its own: two loads
// for one path. The texture that arrives first is kept, and the second widget gets that one even
// though its own load delivers "sky again".
TEST_F(UIUtilsRawImages, TwoWidgetsMissingTheCacheLoadTwiceAndShareTheFirstTexture) {
    const Ref<engine::RawImage> first = canvas->gameObject()->AddComponent<engine::RawImage>();
    const Ref<engine::RawImage> second = engine::GameObject::Create("Second", canvas)->AddComponent<engine::RawImage>();
    UIUtils::ReplaceRawImageInTextures(first, "Bg/sky");
    UIUtils::ReplaceRawImageInTextures(second, "Bg/sky");
    EXPECT_EQ(resources->Loads(TextureAsset("Bg/sky")), 2);
    EXPECT_EQ(resources->LastKind(), engine::appfw::AssetKind::Texture);

    const auto sky = NamedTexture("sky");
    // CompleteFirst finishes just one of the two pending loads, which lets them deliver different
    // textures.
    resources->CompleteFirst(TextureAsset("Bg/sky"), sky);
    resources->Complete(TextureAsset("Bg/sky"), NamedTexture("sky again"));

    EXPECT_EQ(first->texture(), sky);
    EXPECT_EQ(second->texture(), sky);
    const Ref<engine::RawImage> third = engine::GameObject::Create("Third", canvas)->AddComponent<engine::RawImage>();
    UIUtils::ReplaceRawImageInTextures(third, "Bg/sky");
    // Served from the cache within the call, so the count below is still 2.
    EXPECT_EQ(third->texture(), sky);
    EXPECT_EQ(resources->Loads(TextureAsset("Bg/sky")), 2);
}

TEST_F(UIUtilsRawImages, FailedLoadIsLogged) {
    const Ref<engine::RawImage> raw = canvas->gameObject()->AddComponent<engine::RawImage>();
    UIUtils::ReplaceRawImageInTextures(raw, "Bg/sky");
    resources->Fail(TextureAsset("Bg/sky"), "gone");
    // A failed load leaves the widget without a texture; the log entry is the visible result.
    EXPECT_EQ(raw->texture(), nullptr);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Can not load texture2D 'Bg/sky' from '" +
                                                                   TextureAsset("Bg/sky") +
                                                                   "' with error message 'gone'."));
}

// One texture or material operation, the asset it loads, and what the test checks once it has arrived.
struct ApplyCase {
    std::string name;
    // The full path as `resources` sees it, not the short name that `call` passes to the helper.
    std::string assetName;
    // Decides whether the test delivers a material or a texture when it completes the load.
    bool isMaterial;
    // Starts the operation. A case that works on a material takes it from `slots`; one that works
    // on a renderer uses s_Renderer.
    std::function<void(picture_test::PictureTest& test, std::vector<std::shared_ptr<engine::Material>>& slots)> call;
    // Runs after the load is completed. `asset` is the handle that was delivered, so the result
    // can be compared with it by pointer.
    std::function<void(const std::vector<std::shared_ptr<engine::Material>>& slots, const engine::appfw::Asset& asset)>
        check;
};

// Two slots, so that a case aimed at slot 1 can also show that slot 0 was left alone.
std::vector<std::shared_ptr<engine::Material>> Slots() {
    return {NamedMaterial("Slot0"), NamedMaterial("Slot1")};
}

// At namespace scope because the lambdas in the cases capture nothing and are created before a
// fixture exists.
Ref<engine::MeshRenderer> s_Renderer;
// Filled by the callback of the "OutputTexture" case.
std::shared_ptr<engine::Texture> s_Output;
// Filled by the callback of the "OutputOtherMaterial" case.
std::shared_ptr<engine::Material> s_OutputMaterial;

class UIUtilsApply : public PictureTest, public ::testing::WithParamInterface<ApplyCase> {
protected:
    // The base fixture is constructed before this body runs, so the mesh object is created inside
    // its world. The outputs are cleared so that a result left by an earlier case cannot satisfy
    // the check of a later one.
    UIUtilsApply() {
        s_Renderer = engine::GameObject::Create("Mesh")->AddComponent<engine::MeshRenderer>();
        s_Output.reset();
        s_OutputMaterial.reset();
    }
    // Runs before the base fixture is torn down, so the static reference does not outlive the
    // world its renderer belongs to.
    ~UIUtilsApply() override { s_Renderer = nullptr; }
};

TEST_P(UIUtilsApply, LoadedAssetLandsWhereAsked) {
    std::vector<std::shared_ptr<engine::Material>> slots = Slots();
    // The renderer gets the same material objects the test holds, so a texture set through a
    // renderer slot can be read back from `slots`.
    s_Renderer->SetSharedMaterials(slots);
    GetParam().call(*this, slots);
    EXPECT_EQ(resources->Loads(GetParam().assetName), 1);
    const engine::appfw::Asset asset = GetParam().isMaterial ? engine::appfw::Asset(NamedMaterial("Loaded"))
                                                             : engine::appfw::Asset(NamedTexture("Loaded"));
    resources->Complete(GetParam().assetName, asset);
    GetParam().check(slots, asset);
    // An exception while the asset is applied is logged with "error =", as
    // ErrorWhileApplyingIsLoggedWithTheAssetPath shows, so its absence means the asset was applied
    // without one.
    EXPECT_FALSE(world.Logs().Contains(engine::LogLevel::Error, "error ="));
}

// The cases, with their asset paths, are built when the suite is registered, before a fixture
// exists. Only the bodies of the lambdas may rely on the renderer or the fake resources.
INSTANTIATE_TEST_SUITE_P(
    Cases, UIUtilsApply,
    ::testing::Values(
        ApplyCase{"MaterialMainTexture", TextureAsset("Fx/glow"), false,
                  [](auto&, auto& slots) { UIUtils::ReplaceMaterialTexture(slots[0], "Fx/glow"); },
                  [](const auto& slots, const auto& asset) {
                      EXPECT_EQ(slots[0]->mainTexture(), asset.template As<engine::Texture>());
                  }},
        ApplyCase{"RendererSlotMainTexture", TextureAsset("Fx/glow"), false,
                  [](auto&, auto&) { UIUtils::ReplaceMaterialTexture(s_Renderer, 1, "Fx/glow"); },
                  [](const auto& slots, const auto& asset) {
                      EXPECT_EQ(slots[1]->mainTexture(), asset.template As<engine::Texture>());
                      // Slot 0 must stay without a texture: the index picks one material, not the
                      // whole renderer.
                      EXPECT_EQ(slots[0]->mainTexture(), nullptr);
                  }},
        ApplyCase{"EmissionMap", TextureAsset("Fx/emit"), false,
                  [](auto&, auto& slots) { UIUtils::ReplaceMaterialEmissionTexture(slots[0], "Fx/emit"); },
                  [](const auto& slots, const auto& asset) {
                      // The emission texture is stored under its own property name, separate from
                      // the main texture.
                      EXPECT_EQ(slots[0]->GetTexture("_EmissionMap"), asset.template As<engine::Texture>());
                  }},
        ApplyCase{"RendererSlotMaterial", VexaAssetUtility::GetMaterialAsset("Fx/shine", false), true,
                  [](auto&, auto&) { UIUtils::ReplaceMaterial(s_Renderer, 1, "Fx/shine"); },
                  [](const auto& slots, const auto& asset) {
                      // Fatal, because the two lines below index the list and need both entries to
                      // be there.
                      ASSERT_EQ(s_Renderer->sharedMaterials().size(), 2u);
                      EXPECT_EQ(s_Renderer->sharedMaterials()[0], slots[0]);
                      // `slots` still holds the old materials, so the new one is read from the
                      // renderer instead.
                      EXPECT_EQ(s_Renderer->sharedMaterials()[1], asset.template As<engine::Material>());
                  }},
        ApplyCase{
            "OutputTexture", TextureAsset("Fx/glow"), false,
            [](auto&, auto&) { UIUtils::OutputTexture("Fx/glow", [](const auto& texture) { s_Output = texture; }); },
            [](const auto&, const auto& asset) { EXPECT_EQ(s_Output, asset.template As<engine::Texture>()); }},
        ApplyCase{"OutputOtherMaterial", VexaAssetUtility::GetMaterialAsset("Fx/shine", true), true,
                  [](auto&, auto&) {
                      // The final `true` has to match the one given to GetMaterialAsset above; the
                      // "RendererSlotMaterial" case covers the path built with `false`.
                      UIUtils::OutputMaterial(
                          "Fx/shine", [](const auto& material) { s_OutputMaterial = material; }, true);
                  },
                  [](const auto&, const auto& asset) {
                      EXPECT_EQ(s_OutputMaterial, asset.template As<engine::Material>());
                  }}),
    engine::testing::NameField());

// Both loads succeed and the errors come afterwards, while the result is being applied: slot 3 on
// a renderer that was given no materials, and a null callback.
TEST_F(UIUtilsMedia, ErrorWhileApplyingIsLoggedWithTheAssetPath) {
    const Ref<engine::MeshRenderer> renderer = engine::GameObject::Create("Mesh")->AddComponent<engine::MeshRenderer>();
    UIUtils::ReplaceMaterialTexture(renderer, 3, "Fx/glow");
    UIUtils::OutputTexture("Fx/glow", nullptr);
    resources->Complete(TextureAsset("Fx/glow"), NamedTexture("glow"));
    // Both requests are for the same path, so one Complete finishes the two of them, and each logs
    // its own error.
    EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Error, "error = "), 2u);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, TextureAsset("Fx/glow")));
}

TEST_F(UIUtilsMedia, EmissionPairSetsTheEmissionOnlyWhenGiven) {
    const auto material = NamedMaterial("Fx");
    const auto main = NamedTexture("main");
    // This overload takes the textures themselves, so no load is involved. A null emission leaves
    // the property absent instead of storing a null under it.
    UIUtils::ReplaceMaterialEmissionTexture(material, main, nullptr);
    EXPECT_EQ(material->mainTexture(), main);
    EXPECT_FALSE(material->HasProperty("_EmissionMap"));
}

struct HeightCase {
    std::string name;
    int height;
    // The expected result. For 2160 it is 2160 / 1920 = 1.125; for 1280 the quotient would be
    // about 0.67 and is raised to 1.
    float scale;
};

// Needs neither canvas nor fake resources, so it does without PictureTest and the test makes its
// own world.
class UIUtilsHeightScale : public ::testing::TestWithParam<HeightCase> {};

TEST_P(UIUtilsHeightScale, IsTheHeightOver1920NeverBelowOne) {
    engine::testing::World world;
    engine::Screen::SetResolution(1080, GetParam().height);
    EXPECT_FLOAT_EQ(UIUtils::GetHeightScale(), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Cases, UIUtilsHeightScale,
                         ::testing::Values(HeightCase{"Short", 1280, 1.0f}, HeightCase{"Exact", 1920, 1.0f},
                                           HeightCase{"Tall", 2160, 1.125f}),
                         engine::testing::NameField());

TEST_F(UIUtilsMedia, TextWidthOfTheFirstLineAlone) {
    const Ref<engine::Text> text = engine::GameObject::Create("Label", canvas)->AddComponent<engine::Text>();
    text->SetFont(std::make_shared<engine::Font>("Sans", 20));
    text->SetFontSize(20);
    text->SetText("abc\nde");
    // With fixed-advance metrics each character takes the same share of the font size, so expected
    // widths are a character count times this value.
    const float advance = engine::FixedAdvanceFontMetrics::CharacterAdvance * 20.0f;

    // The first line is "abc", so three advances; "de" after the line break is not counted.
    EXPECT_FLOAT_EQ(UIUtils::GetTextWidth(text, true), 3.0f * advance);
    // Only a lower bound: the five letters of both lines must be included, while what the line
    // break itself adds is left open.
    EXPECT_GE(UIUtils::GetTextWidth(text, false), 5.0f * advance);
    EXPECT_FLOAT_EQ(UIUtils::GetTextWidth(nullptr, true), 0.0f);
}

TEST_F(UIUtilsMedia, ParticlesSortAboveTheirCanvas) {
    // The sorting order to build on comes from this canvas, which is why it is set up before
    // SetParticleOrder is called.
    const Ref<engine::Canvas> sorted = canvas->gameObject()->AddComponent<engine::Canvas>();
    sorted->SetSortingOrder(40);
    // Created without a parent, so the effect cannot get its order from its own ancestors; the
    // anchor passed below has to supply it.
    const Ref<engine::GameObject> effect = engine::GameObject::Create("Effect");
    const Ref<engine::ParticleSystemRenderer> shown = effect->AddComponent<engine::ParticleSystemRenderer>();
    const Ref<engine::GameObject> child = engine::GameObject::Create("Sparks", effect->transform());
    const Ref<engine::ParticleSystemRenderer> hidden = child->AddComponent<engine::ParticleSystemRenderer>();
    child->SetActive(false);
    const Ref<engine::Image> anchor = MakeImage("Anchor");

    UIUtils::SetParticleOrder(anchor->transform(), effect, 3);

    // The canvas order plus the offset: 40 + 3 = 43. The inactive child must get the same value.
    EXPECT_EQ(shown->sortingOrder(), 43);
    EXPECT_EQ(hidden->sortingOrder(), 43);
}

TEST_F(UIUtilsMedia, ScreenCoordinatesSpanTheElementsCorners) {
    const Ref<engine::Image> image = MakeImage("Box");
    const Ref<engine::RectTransform> rect = image->rectTransform();
    // With both anchors on the same point the size delta is the whole size. Stretched anchors
    // would add part of the parent's size, and the expected 30 by 40 would no longer hold.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetAnchoredPosition({10.0f, 20.0f});
    rect->SetSizeDelta({30.0f, 40.0f});
    const engine::Rect area = UIUtils::GetScreenCoordinates(rect, nullptr);
    EXPECT_FLOAT_EQ(area.width, 30.0f);
    EXPECT_FLOAT_EQ(area.height, 40.0f);
}

} // namespace
