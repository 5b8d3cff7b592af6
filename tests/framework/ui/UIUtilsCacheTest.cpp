/*
 * Drives the UIUtils calls that load a sprite or an atlas and put it on an image or a sprite
 * renderer. A test makes requests, reads from `resources` which loads they started, then answers a
 * load by its asset name with Complete or Fail and checks widgets, callbacks and log. Until the
 * answer comes, a waiting widget is disabled and its request is listed in UIUtils::OnLoadTask; a
 * loaded sprite goes into UIUtils::SpriteDict, which serves later requests without a load. Both
 * maps are shared by all calls, so the load counts expected here rely on each test starting with
 * an empty cache.
 */
#include "PictureTestSupport.h"

#include "framework/core/VexaAssetUtility.h"

using engine::Ref;
using engine::Vector2;
using engine::appfw::Asset;
using picture_test::PictureTest;

namespace {

// The raw path as a caller passes it, which is also its key in SpriteDict. The loader sees the
// asset name built from it, so `resources` has to be asked about SpriteAsset(kButton), not
// kButton.
constexpr const char* kButton = "Common/Sprites/ui_Common_btn_1";

// Asset name for path style 1, which is also the style used when a call gives none. It is built
// with VexaAssetUtility instead of a literal, so the tests check which naming is chosen, not its
// spelling.
std::string SpriteAsset(const std::string& path) {
    return VexaAssetUtility::GetUISpriteAsset(path, "", "UI");
}

// The root depends on the call under test: "UI" for ReplaceImageInAtlas and ReplaceAtlas,
// "Modules" for ReplaceImageInMAtlas and ReplaceAtlas2.
std::string CachedAtlasAsset(const std::string& atlas, const std::string& root = "UI") {
    return VexaAssetUtility::GetAtlasAsset(atlas, root);
}

// Adds an ordered record of callbacks to the picture fixture. Comparing the whole vector checks
// the order and also that no callback was dropped or ran twice.
class UIUtilsCache : public PictureTest {
protected:
    // A callback that notes which request it answered and with what.
    UIUtils::SpriteAction Note(const std::string& label) {
        // The label is copied because the callback may run long after Note returned. `this` is
        // not, so the callback may run only while the fixture is alive.
        return [this, label](const std::shared_ptr<engine::Sprite>& sprite) {
            calls.push_back(label + ":" + (sprite ? sprite->name() : std::string("null")));
        };
    }

    std::vector<std::string> calls;
};

TEST_F(UIUtilsCache, WidgetsAskingForOnePathShareOneLoad) {
    const Ref<engine::Image> first = MakeImage("First");
    const Ref<engine::Image> second = MakeImage("Second");

    // The arguments after the path are the native size flag, the path style and the callback.
    UIUtils::ReplaceUIImage(first, kButton, false, 1, Note("first"));
    UIUtils::ReplaceUIImage(second, kButton, false, 1, Note("second"));

    // The second request joins the list of the first, as both use the same raw path. Starting a
    // load per widget would give 2 here.
    EXPECT_EQ(resources->Loads(SpriteAsset(kButton)), 1);
    EXPECT_EQ(resources->LastKind(), engine::appfw::AssetKind::Sprite);
    EXPECT_FALSE(first->enabled());
    EXPECT_FALSE(second->enabled());

    const std::shared_ptr<engine::Sprite> sprite = MakeSprite("btn");
    resources->Complete(SpriteAsset(kButton), sprite);

    for (const Ref<engine::Image>& image : {first, second}) {
        EXPECT_TRUE(image->enabled());
        EXPECT_EQ(image->sprite(), sprite);
    }
    // Waiting requests are answered in the order in which they were made.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:btn", "second:btn"}));
}

TEST_F(UIUtilsCache, CachedPathIsServedInsideTheCall) {
    const std::shared_ptr<engine::Sprite> sprite = MakeSprite("btn", 64, 32, 200.0f);
    // This request only fills the cache, so that the one under test finds the sprite there.
    UIUtils::ReplaceUIImage(MakeImage("Loader"), kButton);
    resources->Complete(SpriteAsset(kButton), sprite);

    const Ref<engine::Image> image = MakeImage("Cached");
    // Disabled by hand, so that the check below proves the cached route enables the widget itself
    // and doesn't merely leave it alone.
    image->SetEnabled(false);
    // With the native size flag set, 64 x 32 at 200 pixels per unit first becomes 32 x 16 and is
    // then doubled to 64 x 32. A sprite at 100 per unit would not show whether that second step
    // happened.
    UIUtils::ReplaceUIImage(image, kButton, true, 1, Note("cached"));

    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite(), sprite);
    // 200 pixels per unit: Image::SetNativeSize gives half the rectangle (200 over the canvas's 100), which is
    // scaled back to its pixels.
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(64.0f, 32.0f));
    EXPECT_EQ(calls, (std::vector<std::string>{"cached:btn"}));
    EXPECT_EQ(resources->Loads(SpriteAsset(kButton)), 1);
    // Nothing is left to answer, so the sprite and the callback can only have come from within the
    // call.
    EXPECT_EQ(resources->Pending(), 0u);
}

TEST_F(UIUtilsCache, FirstRequestOfAPathFixesItsPathStyle) {
    const Ref<engine::Image> styleOne = MakeImage("StyleOne");
    const Ref<engine::Image> styleThree = MakeImage("StyleThree");
    UIUtils::ReplaceUIImage(styleOne, kButton, false, 1);
    // The waiting list is keyed by the raw path without the style. This request therefore joins
    // the style 1 load and gets its sprite, and the style 3 asset is never asked for.
    UIUtils::ReplaceUIImage(styleThree, kButton, false, 3);

    EXPECT_EQ(resources->Pending(), 1u);
    EXPECT_EQ(resources->Loads(VexaAssetUtility::GetUIFullPathAsset(kButton, "UI")), 0);
    const std::shared_ptr<engine::Sprite> sprite = MakeSprite("btn");
    resources->Complete(SpriteAsset(kButton), sprite);
    EXPECT_EQ(styleThree->sprite(), sprite);
}

// One path style and the asset name expected for it. AssetName is a plain function pointer, so the
// lambdas in the table can't capture anything. Name becomes part of the test's name and must be
// unique and free of spaces.
struct PathStyleCase {
    const char* Name;
    int Style;
    std::string (*AssetName)(const std::string&);
};

class UIUtilsPathStyle : public UIUtilsCache, public ::testing::WithParamInterface<PathStyleCase> {};

TEST_P(UIUtilsPathStyle, TurnsTheRawPathIntoTheAssetPath) {
    // All cases use the same raw path, which works only with an empty cache at the start of each;
    // otherwise the first style would stick for the rest.
    UIUtils::ReplaceUIImage(MakeImage("Styled"), kButton, false, GetParam().Style);
    EXPECT_EQ(resources->Loads(GetParam().AssetName(kButton)), 1);
    EXPECT_EQ(resources->Pending(), 1u);
}

// The root folder changes with the style: "UI" for 1 and 3, "Texture" for 2, "Modules" for 4. The
// values 0 and -1 stand for numbers outside that range, for which the path is loaded unchanged.
INSTANTIATE_TEST_SUITE_P(
    Styles, UIUtilsPathStyle,
    ::testing::Values(
        PathStyleCase{"UISpriteWithExtension", 1,
                      [](const std::string& p) { return VexaAssetUtility::GetUISpriteAsset(p, "", "UI"); }},
        PathStyleCase{"Texture", 2,
                      [](const std::string& p) { return VexaAssetUtility::GetTextureAsset(p, "Texture"); }},
        PathStyleCase{"FullPathUnderUI", 3,
                      [](const std::string& p) { return VexaAssetUtility::GetUIFullPathAsset(p, "UI"); }},
        PathStyleCase{"FullPathUnderModules", 4,
                      [](const std::string& p) { return VexaAssetUtility::GetModuleFullPathAsset(p, "Modules"); }},
        PathStyleCase{"OtherStyleTakesTheRawPath", 0, [](const std::string& p) { return p; }},
        PathStyleCase{"NegativeStyleTakesTheRawPath", -1, [](const std::string& p) { return p; }}),
    [](const ::testing::TestParamInfo<PathStyleCase>& info) { return std::string(info.param.Name); });

TEST_F(UIUtilsCache, FailedLoadRestoresWaitingWidgetsAndLetsThePathLoadAgain) {
    const Ref<engine::Image> shown = MakeImage("Shown");
    const Ref<engine::Image> hidden = MakeImage("Hidden");
    // The two widgets start in different states, so the test can tell restoring each one's own
    // state from simply enabling everything that waited.
    hidden->SetEnabled(false);
    const std::shared_ptr<engine::Sprite> before = MakeSprite("before");
    shown->SetSprite(before);

    UIUtils::ReplaceUIImage(shown, kButton, false, 1, Note("shown"));
    UIUtils::ReplaceUIImage(hidden, kButton, false, 1, Note("hidden"));
    resources->Fail(SpriteAsset(kButton), "file is missing");

    // The message carries both the raw path and the asset name made from it, so a wrong path style
    // can be seen in the log.
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Can not load Image '" + std::string(kButton) +
                                                                   "' from '" + SpriteAsset(kButton) +
                                                                   "' with error message 'file is missing'."));
    EXPECT_TRUE(shown->enabled());
    // Waiting hides the widget but must not cost it its old picture, which is what it shows again
    // after a failure.
    EXPECT_EQ(shown->sprite(), before);
    EXPECT_FALSE(hidden->enabled());
    // A failed load runs no callback at all, not even with a null sprite; Note would have recorded
    // that as "shown:null".
    EXPECT_TRUE(calls.empty());

    // The failure has to remove the waiting list too. If it stayed, this request would join a list
    // that no load will answer, and the count would remain 1.
    UIUtils::ReplaceUIImage(hidden, kButton, false, 1, Note("again"));
    EXPECT_EQ(resources->Loads(SpriteAsset(kButton)), 2);
    const std::shared_ptr<engine::Sprite> sprite = MakeSprite("btn");
    resources->Complete(SpriteAsset(kButton), sprite);
    EXPECT_TRUE(hidden->enabled());
    EXPECT_EQ(hidden->sprite(), sprite);
    // Only the new callback runs, so those of the failed round were dropped and not kept for the
    // next answer.
    EXPECT_EQ(calls, (std::vector<std::string>{"again:btn"}));
}

TEST_F(UIUtilsCache, UnusableAssetCountsAsAFailedLoad) {
    const Ref<engine::Image> image = MakeImage("Image");
    UIUtils::ReplaceUIImage(image, kButton);
    // The load itself succeeds, but an atlas is neither a sprite nor a texture that could be made
    // into one. It must take the failure route: log, restore the widget and cache nothing.
    resources->Complete(SpriteAsset(kButton), Asset(std::make_shared<engine::SpriteAtlas>("NotASprite")));

    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Error, "Can not load Image"), 1u);
    UIUtils::ReplaceUIImage(image, kButton);
    // A second load shows that the unusable answer was not remembered for the path.
    EXPECT_EQ(resources->Loads(SpriteAsset(kButton)), 2);
}

TEST_F(UIUtilsCache, LateAnswerNeverReplacesAPictureGivenSince) {
    const std::string pathA = "Common/Sprites/a";
    const std::string pathB = "Common/Sprites/b";
    const std::shared_ptr<engine::Sprite> spriteB = MakeSprite("b");
    // Path b is cached beforehand, so the image gets its second picture inside the call while the
    // load of a is still open.
    UIUtils::ReplaceUIImage(MakeImage("Loader"), pathB);
    resources->Complete(SpriteAsset(pathB), spriteB);

    const Ref<engine::Image> image = MakeImage("Image");
    UIUtils::ReplaceUIImage(image, pathA, false, 1, Note("a"));
    UIUtils::ReplaceUIImage(image, pathB, false, 1, Note("b"));
    const std::shared_ptr<engine::Sprite> spriteA = MakeSprite("a");
    // By now the image no longer waits for a. Applying this answer would put the older picture
    // over the newer one.
    resources->Complete(SpriteAsset(pathA), spriteA);

    EXPECT_EQ(image->sprite(), spriteB);
    EXPECT_TRUE(image->enabled());
    // The overtaken request loses its callback as well as its effect on the widget; "a:a" must not
    // appear.
    EXPECT_EQ(calls, (std::vector<std::string>{"b:b"}));
    // The late picture is still cached for whoever asks for it.
    const Ref<engine::Image> other = MakeImage("Other");
    UIUtils::ReplaceUIImage(other, pathA);
    EXPECT_EQ(other->sprite(), spriteA);
}

// One order of answers for two loads that are both open for the same widget, with b as the later
// request.
struct CacheRaceCase {
    const char* Name;
    // Which of the two pending loads answers first, and whether it fails.
    bool FirstAnswerIsA;
    bool AFails;
};

class UIUtilsRace : public UIUtilsCache, public ::testing::WithParamInterface<CacheRaceCase> {};

TEST_P(UIUtilsRace, WidgetEndsWithItsLatestRequest) {
    const std::string pathA = "Common/Sprites/a";
    const std::string pathB = "Common/Sprites/b";
    const Ref<engine::Image> image = MakeImage("Image");
    UIUtils::ReplaceUIImage(image, pathA);
    // Neither path is cached, so the widget is now on the waiting lists of two loads at once.
    UIUtils::ReplaceUIImage(image, pathB);
    const std::shared_ptr<engine::Sprite> spriteB = MakeSprite("b");

    const auto answerA = [&] {
        if (GetParam().AFails)
            resources->Fail(SpriteAsset(pathA), "broken");
        else
            resources->Complete(SpriteAsset(pathA), MakeSprite("a"));
    };
    if (GetParam().FirstAnswerIsA) {
        answerA();
        // An answer to the older request, whether a sprite or a failure, must not enable the
        // widget while the newer one is open.
        EXPECT_FALSE(image->enabled()) << "still waiting for its latest picture";
        resources->Complete(SpriteAsset(pathB), spriteB);
    } else {
        resources->Complete(SpriteAsset(pathB), spriteB);
        answerA();
    }

    EXPECT_EQ(image->sprite(), spriteB);
    EXPECT_TRUE(image->enabled());
}

// The four rows are every combination of the two flags, and the expected end is the same for each:
// sprite b on an enabled image.
INSTANTIATE_TEST_SUITE_P(Orders, UIUtilsRace,
                         ::testing::Values(CacheRaceCase{"ALoadsFirst", true, false}, CacheRaceCase{"BLoadsFirst", false, false},
                                           CacheRaceCase{"AFailsFirst", true, true}, CacheRaceCase{"AFailsLate", false, true}),
                         [](const ::testing::TestParamInfo<CacheRaceCase>& info) { return std::string(info.param.Name); });

TEST_F(UIUtilsCache, FailureOfTheLatestRequestRestoresTheStateBeforeTheFirst) {
    const Ref<engine::Image> image = MakeImage("Image");
    UIUtils::ReplaceUIImage(image, "a");
    // The image is already disabled here, because it waits for "a". Taking its state anew at this
    // point would save "disabled" as the state to restore, and the image would stay hidden after
    // both failures. The state from before the first request has to be kept.
    UIUtils::ReplaceUIImage(image, "b");
    resources->Fail(SpriteAsset("a"), "broken");
    resources->Fail(SpriteAsset("b"), "broken");
    EXPECT_TRUE(image->enabled());
}

TEST_F(UIUtilsCache, DestroyedWidgetIsSkippedButItsCallbackRuns) {
    const Ref<engine::Image> gone = MakeImage("Gone");
    const Ref<engine::Image> kept = MakeImage("Kept");
    UIUtils::ReplaceUIImage(gone, kButton, false, 1, Note("gone"));
    UIUtils::ReplaceUIImage(kept, kButton, false, 1, Note("kept"));
    // The widget goes away between request and answer, so the answer meets a reference to a
    // destroyed object. It must skip that widget and still go on to the next one in the list.
    engine::Object::DestroyImmediate(gone->gameObject());

    const std::shared_ptr<engine::Sprite> sprite = MakeSprite("btn");
    resources->Complete(SpriteAsset(kButton), sprite);

    EXPECT_EQ(kept->sprite(), sprite);
    // The callback of the destroyed widget still gets the sprite, in its usual place in the order.
    // Callbacks therefore can't assume that their widget exists.
    EXPECT_EQ(calls, (std::vector<std::string>{"gone:btn", "kept:btn"}));
}

TEST_F(UIUtilsCache, TextureAssetBecomesASpriteOverTheWholeTexture) {
    const Ref<engine::Image> image = MakeImage("Image");
    UIUtils::ReplaceUIImage(image, kButton);
    // The two sides differ, so a swapped width and height would show in the rectangle.
    auto texture = std::make_shared<engine::Texture2D>(40, 20);
    resources->Complete(SpriteAsset(kButton), Asset(texture));

    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->texture(), texture);
    EXPECT_EQ(image->sprite()->rect(), engine::Rect(0.0f, 0.0f, 40.0f, 20.0f));
    // The pivot is in fractions of the rectangle, so 0.5 and 0.5 is its centre.
    EXPECT_EQ(image->sprite()->normalizedPivot(), Vector2(0.5f, 0.5f));
}

TEST_F(UIUtilsCache, NullWidgetIsRefusedWithoutALoad) {
    UIUtils::ReplaceUIImage(nullptr, kButton);
    UIUtils::ReplaceModuleImage(nullptr, kButton);
    UIUtils::ReplaceSpriteRenderer(nullptr, kButton);
    // The longer atlas overloads take atlas and sprite name apart and the root last. The error
    // text joins the two names with a dash, as in "Common-icon".
    UIUtils::ReplaceImageInAtlas(nullptr, "Common", "icon", false, "UI");
    UIUtils::ReplaceSpriteRendererInAtlas(nullptr, "Common", "icon", false, "UI");

    for (const std::string& text : {"ReplaceUIImage obj is null," + std::string(kButton),
                                    "ReplaceModuleImage obj is null," + std::string(kButton),
                                    "ReplaceSpriteRenderer obj is null," + std::string(kButton),
                                    std::string("ReplaceImageInAtlas obj is null,Common-icon"),
                                    std::string("ReplaceSpriteRendererInAtlas obj is null,Common-icon")})
        EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, text)) << text;
    EXPECT_EQ(resources->Pending(), 0u);
    // The null check must come before anything is listed. An entry left without a load would make
    // later requests for that key wait for an answer that never comes.
    EXPECT_TRUE(UIUtils::OnLoadTask.empty());
}

// Each case picks the way the sprite is found and whether its native size is asked for.
struct RendererCase {
    const char* Name;
    bool FromAtlas;
    bool SetNativeSize;
};

class UIUtilsRenderer : public UIUtilsCache, public ::testing::WithParamInterface<RendererCase> {};

TEST_P(UIUtilsRenderer, KeepsItsDrawnSizeUnlessNativeSizeIsAsked) {
    const RendererCase& c = GetParam();
    // Both widgets go through this one lambda, so they differ only in whether the sprite is
    // already cached. The atlas form takes one string: "Common/ui_Common_icon_1" is atlas "Common"
    // and sprite "ui_Common_icon_1".
    const auto request = [&](const Ref<engine::SpriteRenderer>& renderer) {
        if (c.FromAtlas)
            UIUtils::ReplaceSpriteRendererInAtlas(renderer, "Common/ui_Common_icon_1", c.SetNativeSize);
        else
            UIUtils::ReplaceSpriteRenderer(renderer, kButton, c.SetNativeSize);
    };
    const Ref<engine::SpriteRenderer> loaded = MakeRenderer("Loaded");
    // 3 x 3 differs from the sprite's own size and shape, so a size taken over from the sprite
    // can't pass for a kept one.
    loaded->SetSize(Vector2(3.0f, 3.0f));
    request(loaded);
    if (c.FromAtlas)
        resources->Complete(CachedAtlasAsset("Common"), MakeAtlas("Common", {"ui_Common_icon_1"}));
    else
        resources->Complete(SpriteAsset(kButton), MakeSprite("btn"));

    const Ref<engine::SpriteRenderer> cached = MakeRenderer("Cached");
    cached->SetSize(Vector2(3.0f, 3.0f));
    request(cached);

    // Renderer sizes are in world units: 64 x 32 pixels at 100 pixels per unit are 0.64 x 0.32.
    const Vector2 expected = c.SetNativeSize ? Vector2(0.64f, 0.32f) : Vector2(3.0f, 3.0f);
    for (const Ref<engine::SpriteRenderer>& renderer : {loaded, cached}) {
        ASSERT_TRUE(renderer->sprite()) << renderer->name();
        EXPECT_TRUE(renderer->enabled());
        EXPECT_EQ(renderer->size(), expected) << renderer->name();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UIUtilsRenderer,
    ::testing::Values(RendererCase{"ByPath", false, false}, RendererCase{"ByPathNative", false, true},
                      RendererCase{"FromAtlas", true, false}, RendererCase{"FromAtlasNative", true, true}),
    [](const ::testing::TestParamInfo<RendererCase>& info) { return std::string(info.param.Name); });

TEST_F(UIUtilsCache, AtlasSpritesShareTheSpriteCacheButNotTheWaitingList) {
    const Ref<engine::Image> fromAtlas = MakeImage("FromAtlas");
    const Ref<engine::Image> byPath = MakeImage("ByPath");
    // Two loads start for the same string, since the atlas request waits under "Common" and the
    // other under the full path.
    UIUtils::ReplaceImageInAtlas(fromAtlas, "Common/ui_Common_icon_1");
    UIUtils::ReplaceUIImage(byPath, "Common/ui_Common_icon_1");

    EXPECT_EQ(resources->Loads(CachedAtlasAsset("Common")), 1);
    EXPECT_EQ(resources->Loads(SpriteAsset("Common/ui_Common_icon_1")), 1);
    EXPECT_EQ(UIUtils::OnLoadTask.count("Common"), 1u);
    EXPECT_EQ(UIUtils::OnLoadTask.count("Common/ui_Common_icon_1"), 1u);

    const std::shared_ptr<engine::SpriteAtlas> atlas = MakeAtlas("Common", {"ui_Common_icon_1"});
    resources->Complete(CachedAtlasAsset("Common"), atlas);
    EXPECT_EQ(fromAtlas->sprite(), atlas->GetSprite("ui_Common_icon_1"));
    // An atlas sprite is cached under atlas name, slash and sprite name, which here equals the raw
    // path of the other request.
    EXPECT_EQ(UIUtils::SpriteDict.at("Common/ui_Common_icon_1"), atlas->GetSprite("ui_Common_icon_1"));

    // The raw path now finds the atlas sprite under the same key, so a new request is served from it.
    const Ref<engine::Image> later = MakeImage("Later");
    UIUtils::ReplaceUIImage(later, "Common/ui_Common_icon_1");
    EXPECT_EQ(later->sprite(), atlas->GetSprite("ui_Common_icon_1"));
}

TEST_F(UIUtilsCache, CachedAtlasServesNewSpriteNamesAtOnce) {
    const std::shared_ptr<engine::SpriteAtlas> atlas = MakeAtlas("Common", {"one", "two"});
    const Ref<engine::Image> first = MakeImage("First");
    // Native size is asked for before the atlas is there, so the flag has to be kept with the
    // waiting request and applied on the answer.
    UIUtils::ReplaceImageInAtlas(first, "Common/one", true);
    EXPECT_FALSE(first->enabled());
    resources->Complete(CachedAtlasAsset("Common"), atlas);
    EXPECT_EQ(first->sprite(), atlas->GetSprite("one"));
    EXPECT_EQ(first->rectTransform()->sizeDelta(), Vector2(64.0f, 32.0f));

    const Ref<engine::Image> second = MakeImage("Second");
    // "two" was never asked for, so it is not in SpriteDict yet. It is taken from the atlas kept
    // since the first load, and is entered in SpriteDict on the way.
    UIUtils::ReplaceImageInAtlas(second, "Common/two");
    EXPECT_EQ(second->sprite(), atlas->GetSprite("two"));
    EXPECT_EQ(UIUtils::SpriteDict.count("Common/two"), 1u);
    EXPECT_EQ(resources->Loads(CachedAtlasAsset("Common")), 1);
}

TEST_F(UIUtilsCache, FailedAtlasRestoresWaitingWidgetsAndLoadsAgainLater) {
    const Ref<engine::Image> image = MakeImage("Image");
    UIUtils::ReplaceImageInMAtlas(image, "Pass/ui_Pass_box_10");
    std::vector<std::string> atlases;
    // A request for the whole atlas and one for a sprite in it wait for the same load, although
    // they come through different calls.
    UIUtils::ReplaceAtlas2(
        "Pass", [&](std::shared_ptr<engine::SpriteAtlas> atlas) { atlases.push_back(atlas ? atlas->name() : "null"); });
    EXPECT_EQ(resources->Loads(CachedAtlasAsset("Pass", "Modules")), 1);

    resources->Fail(CachedAtlasAsset("Pass", "Modules"), "no atlas");

    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Can not load Atlas 'Pass' from '" +
                                                                   CachedAtlasAsset("Pass", "Modules") +
                                                                   "' with error message 'no atlas'."));
    EXPECT_TRUE(image->enabled());
    // Whole atlas callbacks follow the same rule as sprite callbacks: a failure drops them without
    // a call.
    EXPECT_TRUE(atlases.empty());

    // Reading the name without a null check is fine here, because this callback runs only when the
    // load succeeds.
    UIUtils::ReplaceAtlas2("Pass",
                           [&](std::shared_ptr<engine::SpriteAtlas> atlas) { atlases.push_back(atlas->name()); });
    EXPECT_EQ(resources->Loads(CachedAtlasAsset("Pass", "Modules")), 2);
    resources->Complete(CachedAtlasAsset("Pass", "Modules"), MakeAtlas("Pass", {"ui_Pass_box_10"}));
    EXPECT_EQ(atlases, (std::vector<std::string>{"Pass"}));
}

TEST_F(UIUtilsCache, WholeAtlasCallbacksRunOnLoadAndAtOnceWhenCached) {
    std::vector<std::string> order;
    UIUtils::ReplaceAtlas("Common", [&](std::shared_ptr<engine::SpriteAtlas>) { order.push_back("first"); });
    UIUtils::ReplaceAtlas("Common", [&](std::shared_ptr<engine::SpriteAtlas>) { order.push_back("second"); });
    EXPECT_EQ(resources->Loads(CachedAtlasAsset("Common")), 1);
    // An atlas without sprites is still a valid answer for callers who want the atlas itself.
    resources->Complete(CachedAtlasAsset("Common"), MakeAtlas("Common", {}));
    UIUtils::ReplaceAtlas("Common", [&](std::shared_ptr<engine::SpriteAtlas>) { order.push_back("cached"); });
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "cached"}));
}

TEST_F(UIUtilsCache, LateBoundAtlasRequestsAreAnsweredThroughReplaceAtlas2) {
    using Handler = engine::Delegate<void(const std::string&, const engine::SpriteAtlasManager::AtlasCallback&)>;
    // The event passes an atlas name and a callback, which is the signature of ReplaceAtlas2, so
    // it can be bound directly.
    engine::SpriteAtlasManager::atlasRequested().Add(Handler(&UIUtils::ReplaceAtlas2));
    std::shared_ptr<engine::SpriteAtlas> answered;
    EXPECT_TRUE(engine::SpriteAtlasManager::RequestAtlas(
        "Pass", [&](std::shared_ptr<engine::SpriteAtlas> atlas) { answered = std::move(atlas); }));
    const std::shared_ptr<engine::SpriteAtlas> atlas = MakeAtlas("Pass", {});
    resources->Complete(CachedAtlasAsset("Pass", "Modules"), atlas);
    // The event outlives this test, so the handler must be taken off again. Removal works with a
    // newly built delegate because it compares equal to the one added for the same function.
    engine::SpriteAtlasManager::atlasRequested().Remove(Handler(&UIUtils::ReplaceAtlas2));

    EXPECT_EQ(answered, atlas);
    // With no handler left nobody takes the request, which also confirms the removal.
    EXPECT_FALSE(engine::SpriteAtlasManager::RequestAtlas("Pass", nullptr));
}

TEST_F(UIUtilsCache, CleanCacheForgetsEverythingAndALateLoadServesNobody) {
    const Ref<engine::Image> image = MakeImage("Image");
    UIUtils::ReplaceUIImage(image, kButton);
    // Cleaning empties the waiting list but does not stop the load, which still answers below.
    UIUtils::CleanCache();
    resources->Complete(SpriteAsset(kButton), MakeSprite("btn"));

    EXPECT_FALSE(image->sprite());
    // The late sprite enters the cache even though nobody waits for it.
    EXPECT_EQ(UIUtils::SpriteDict.count(kButton), 1u);
    // Without this second cleaning the late sprite would serve the next request, and no second
    // load would start.
    UIUtils::CleanCache();
    UIUtils::ReplaceUIImage(image, kButton);
    EXPECT_EQ(resources->Loads(SpriteAsset(kButton)), 2);
}

TEST_F(UIUtilsCache, InitDropsCachedPicturesSoThatTheyLoadAgain) {
    const std::shared_ptr<engine::Sprite> sprite = MakeSprite("btn");
    UIUtils::ReplaceUIImage(MakeImage("First"), kButton);
    resources->Complete(SpriteAsset(kButton), sprite);
    UIUtils::Init();
    EXPECT_TRUE(UIUtils::SpriteDict.empty());

    const Ref<engine::Image> image = MakeImage("Second");
    UIUtils::ReplaceUIImage(image, kButton);
    // Disabled means that the image waits for a new load; a sprite left in the cache would have
    // enabled it within the call.
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(resources->Loads(SpriteAsset(kButton)), 2);
    resources->Complete(SpriteAsset(kButton), sprite);
    EXPECT_EQ(image->sprite(), sprite);
    EXPECT_TRUE(image->enabled());
}

} // namespace
