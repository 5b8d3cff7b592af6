/*
 * Draws small scenes into an offscreen target and checks single pixels and the counts in
 * DrawStats. The fixtures build a canvas or a camera, a test adds images, texts, masks or sprites,
 * and DrawFrame renders them over black. Layout coordinates start at the bottom left and go up,
 * while At counts rows from the top, so on the 64-pixel screen a point at height y is read at row
 * 63 - y. Counts show what was submitted at all, which a black pixel alone can't tell.
 */
#include "VideoTestSupport.h"

#include "engine/appfw/Template.h"
#include "engine/appfw/TemplateReader.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The background is given to DrawFrame as a Color, but pixels are read back as Color32, hence the
// two forms of black.
const Color Black{0, 0, 0, 1};
const Color32 Red32(255, 0, 0, 255);
const Color32 Black32(0, 0, 0, 255);

// A text whose glyphs have a texture (as the font backend gives them).
class TexturedText : public Text {
public:
    std::shared_ptr<Texture> mainTexture() const override { return Glyphs; }
    std::shared_ptr<Texture> Glyphs;
};

// A picture asset with no pixels in memory.
class NoPixels : public Texture {
public:
    // The name is what the test looks for in the error log.
    NoPixels() { m_Name = "Remote"; }
};

// Supplies one canvas to fill. Without a scaler, one canvas unit is one pixel of the 64 x 64
// target.
class DrawerTest : public video_test::VideoTest {
protected:
    DrawerTest() { canvas = MakeCanvas("Canvas"); }
    Ref<Canvas> canvas;
};

TEST_F(DrawerTest, ModelYGoesUpAndScreenRowsGoDown) {
    // Eight units high from the bottom, so it fills rows 56 to 63: row 62 is red and row 2 stays
    // black.
    MakeImage("Low", canvas->gameObject(), {0, 0, 16, 8}, {1, 0, 0, 1});

    target->DrawFrame(Black);

    EXPECT_EQ(At(2, 62), Red32);
    EXPECT_EQ(At(2, 2), Black32);
}

TEST_F(DrawerTest, InactiveObjectsAndDisabledGraphicsDrawNothing) {
    Ref<Image> hiddenObject = MakeImage("Hidden", canvas->gameObject(), {0, 0, 32, 32}, {1, 0, 0, 1});
    hiddenObject->gameObject()->SetActive(false);
    Ref<Image> disabled = MakeImage("Off", canvas->gameObject(), {32, 32, 32, 32}, {1, 0, 0, 1});
    disabled->SetEnabled(false);

    // The count covers both images; the pixel below lies where the inactive one would be, in rows
    // 32 to 63.
    const video::DrawStats stats = target->DrawFrame(Black);

    EXPECT_EQ(stats.Graphics, 0);
    EXPECT_EQ(At(16, 48), Black32);
}

TEST_F(DrawerTest, ATextDrawsOnlyOnceItHasAGlyphTexture) {
    Ref<RectTransform> area = MakeRect("Label", canvas->gameObject(), {0, 0, 64, 64});
    Ref<Text> plain = area->gameObject()->AddComponent<Text>();
    plain->SetText("ABC");
    plain->SetFontSize(20);
    // Makes sure there is a mesh to draw, so that the count of 0 comes from the absent texture and
    // not from an empty text.
    ASSERT_FALSE(plain->mesh().indices.empty());
    EXPECT_EQ(target->DrawFrame(Black).Graphics, 0);

    Ref<TexturedText> textured =
        MakeRect("Glyphs", canvas->gameObject(), {0, 0, 64, 64})->gameObject()->AddComponent<TexturedText>();
    auto glyphs = std::make_shared<Texture2D>(4, 4);
    glyphs->SetPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
    textured->Glyphs = glyphs;
    textured->SetColor({0, 1, 0, 1});
    textured->SetText("ABC");
    textured->SetFontSize(20);

    // The plain text is still in the scene, so a count of 1 means that only the textured one was
    // drawn.
    EXPECT_EQ(target->DrawFrame(Black).Graphics, 1);
}

TEST_F(DrawerTest, AScaledCanvasMapsItsReferenceResolutionOntoTheScreen) {
    Ref<CanvasScaler> scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // On the 64 x 64 screen the scale is 64 / 128 = 0.5, so the image at 64..128 covers columns 32
    // to 63 and rows 0 to 31. Screen and reference are both square, so width and height give the
    // same scale.
    scaler->SetReferenceResolution({128, 128});
    // The top-right quarter of the reference.
    MakeImage("Quarter", canvas->gameObject(), {64, 64, 64, 64}, {1, 0, 0, 1});

    target->DrawFrame(Black);
    EXPECT_EQ(At(48, 16), Red32);
    EXPECT_EQ(At(16, 16), Black32);
    EXPECT_EQ(At(48, 48), Black32);

    // A larger screen keeps the same share of it.
    target = std::make_unique<video::OffscreenTarget>(128, 128);
    // The scale is now 1: the image covers columns 64 to 127 and rows 0 to 63, so column 60 is
    // just outside it.
    target->DrawFrame(Black);
    EXPECT_EQ(At(96, 32), Red32);
    EXPECT_EQ(At(60, 32), Black32);
}

TEST_F(DrawerTest, AMaskAboveANestedCanvasClipsItAndANonMaskableGraphicIsNotClipped) {
    Ref<RectTransform> clip = MakeRect("Clip", canvas->gameObject(), {0, 0, 32, 64});
    clip->gameObject()->AddComponent<RectMask2D>();
    Ref<RectTransform> nestedRect = MakeRect("Nested", clip->gameObject(), {0, 0, 64, 64});
    Ref<Canvas> nested = nestedRect->gameObject()->AddComponent<Canvas>();
    // Gives the nested canvas its own place in the sorting, separate from its parent's. The mask
    // above it must still clip what it holds.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(2);
    // Upper half of the screen, twice as wide as the clip: red is kept at column 16 and cut at
    // column 48.
    MakeImage("Wide", nestedRect->gameObject(), {0, 32, 64, 32}, {1, 0, 0, 1});
    Ref<Image> free = MakeImage("Free", clip->gameObject(), {0, 0, 64, 32}, {1, 0, 0, 1});
    // This image is the lower half and just as wide, but it opts out of masking, so column 48 is
    // red there.
    free->SetMaskable(false);

    target->DrawFrame(Black);

    EXPECT_EQ(At(16, 16), Red32);
    EXPECT_EQ(At(48, 16), Black32);
    EXPECT_EQ(At(48, 48), Red32);
}

TEST_F(DrawerTest, AMaskClipsLikeARectMaskAndCanHideItsOwnGraphic) {
    Ref<Image> frame = MakeImage("Frame", canvas->gameObject(), {16, 16, 32, 32}, {0, 0, 1, 1});
    Ref<Mask> mask = frame->gameObject()->AddComponent<Mask>();
    // Placed relative to the frame, so it would cover the whole screen; the mask leaves columns
    // and rows 16 to 47.
    MakeImage("Inside", frame->gameObject(), {-16, -16, 64, 64}, {1, 0, 0, 1});
    // The frame's half alpha must not reach its child: the pixel in the middle is still compared
    // with full red.
    frame->SetColor({0, 0, 1, 0.5f});

    target->DrawFrame(Black);
    EXPECT_EQ(At(32, 32), Red32);
    EXPECT_EQ(At(8, 32), Black32);

    // Two graphics were in the scene; with the mask's own one hidden, only the clipped child is
    // counted.
    mask->SetShowMaskGraphic(false);
    EXPECT_EQ(target->DrawFrame(Black).Graphics, 1);
}

TEST_F(DrawerTest, TemplatesKnowBothMasks) {
    // "Left" clips a 200 x 200 red image to the left half, and "Right" has a blue image that its
    // mask hides. Black at (48, 32) therefore shows two things at once: the red didn't spill over
    // and the blue wasn't drawn.
    const auto layout = appfw::TemplateReader::Read(std::string_view(R"({
        "name": "Masks",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "children": [
            {"name": "Left", "rect": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
             "components": [{"type": "RectMask2D"}],
             "children": [{"name": "Wide", "rect": {"sizeDelta": [200, 200]},
                           "components": [{"type": "Image", "properties": {"color": [1, 0, 0, 1]}}]}]},
            {"name": "Right", "rect": {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [{"type": "Image", "properties": {"color": [0, 0, 1, 1]}},
                            {"type": "Mask", "properties": {"showMaskGraphic": false}}]}
        ]})"),
                                                    "Masks");
    ASSERT_TRUE(layout);
    Ref<GameObject> masks = layout->Instantiate(canvas->transform());
    ASSERT_TRUE(masks->transform()->Find("Right")->GetComponent<Mask>());

    target->DrawFrame(Black);

    EXPECT_EQ(At(16, 32), Red32);
    EXPECT_EQ(At(48, 32), Black32);
}

TEST_F(DrawerTest, ACanvasGroupAtZeroAlphaDrawsNothing) {
    MakeImage("Gone", canvas->gameObject(), {0, 0, 64, 64}, {1, 0, 0, 1});
    canvas->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.0f);

    // The image is left out of the frame altogether, not drawn with zero alpha, so the count is 0.
    EXPECT_EQ(target->DrawFrame(Black).Graphics, 0);
}

TEST_F(DrawerTest, ARawImageDrawsItsPartOfTheTexture) {
    Ref<RawImage> raw = MakeRect("Raw", canvas->gameObject(), {0, 0, 64, 64})->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(QuadrantTexture(32));
    // The top-right quadrant only: white.
    raw->SetUvRect({0.5f, 0.5f, 0.5f, 0.5f});

    target->DrawFrame(Black);

    EXPECT_EQ(At(20, 40), Color32(255, 255, 255, 255));
}

TEST_F(DrawerTest, APictureWithoutPixelsIsLoggedOnceAndDrawnAsNothing) {
    Ref<RawImage> raw = MakeRect("Raw", canvas->gameObject(), {0, 0, 64, 64})->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(std::make_shared<NoPixels>());

    // Two frames are drawn so that the count of one log entry shows that the error isn't repeated
    // per frame.
    EXPECT_EQ(target->DrawFrame(Black).Graphics, 0);
    EXPECT_EQ(target->DrawFrame(Black).Graphics, 0);

    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Error, "'Remote'"), 1u);
}

// Layers "Default", "Board" and "Effect": a later layer draws over an earlier one whatever the sorting orders.
TEST_F(DrawerTest, ALaterSortingLayerDrawsOverAnEarlierOneWhateverTheOrder) {
    // "Default" isn't passed in; it is put in front of the given names, as the next check shows.
    SortingLayer::SetLayers({"Board", "Effect"});
    ASSERT_EQ(SortingLayer::layers(), (std::vector<std::string>{"Default", "Board", "Effect"}));
    // The orders work against the layers on purpose: the page has 50 on "Default", the glow's
    // canvas -50 on "Effect" and the sprite -100 on "Board". Sorting by order alone would turn the
    // results round.
    canvas->SetSortingOrder(50);
    MakeImage("Page", canvas->gameObject(), {0, 0, 64, 64}, {1, 0, 0, 1});
    Ref<Canvas> effect = MakeCanvas("Effect", -50);
    effect->SetSortingLayerName("Effect");
    MakeImage("Glow", effect->gameObject(), {0, 0, 32, 64}, {0, 1, 0, 1});
    // A nested canvas without its own sorting takes the layer of the canvas it is in.
    Ref<Canvas> nested = MakeCanvas("Nested", 0, effect->gameObject());
    MakeImage("Badge", nested->gameObject(), {0, 0, 8, 8}, {1, 1, 0, 1});
    // A sprite under the page's canvas on a later layer than the effect, with the lowest order.
    auto texture = std::make_shared<Texture2D>(16, 16);
    texture->SetPixels32(std::vector<Color32>(256, Color32(0, 0, 255, 255)));
    Ref<SpriteRenderer> sprite = GameObject::Create("Spark")->AddComponent<SpriteRenderer>();
    sprite->transform()->SetParent(canvas->transform(), false);
    sprite->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 1.0f));
    // Covers columns 8 to 23 and rows 8 to 23, inside the glow's left half, so (16, 16) compares
    // "Board" with "Effect".
    sprite->transform()->SetPosition({16, 48, 0});
    sprite->SetSortingOrder(-100);
    sprite->SetSortingLayerName("Board");
    // A name that is not a layer sorts as "Default".
    Ref<Canvas> unknown = MakeCanvas("Unknown", 100);
    unknown->SetSortingLayerName("NoSuchLayer");
    MakeImage("Under", unknown->gameObject(), {32, 0, 32, 16}, {1, 1, 1, 1});

    target->DrawFrame(Black);

    EXPECT_EQ(At(8, 32), Color32(0, 255, 0, 255)) << "the effect layer is over the default layer";
    EXPECT_EQ(At(48, 32), Red32);
    EXPECT_EQ(At(4, 60), Color32(255, 255, 0, 255)) << "the nested canvas draws with its parent's layer";
    EXPECT_EQ(At(16, 16), Color32(0, 255, 0, 255)) << "the effect layer is over the board layer";
    // Moves the sprite off the glow to columns 40 to 55, where only the page is behind it.
    sprite->transform()->SetPosition({48, 48, 0});
    target->DrawFrame(Black);
    EXPECT_EQ(At(48, 16), Color32(0, 0, 255, 255)) << "the board layer is over the default layer";
    EXPECT_EQ(At(48, 60), Color32(255, 255, 255, 255)) << "an unknown layer is the default layer, order 100";
}

// The quadrant picture of 8 x 8 pixels at 100 pixels per unit is 8 units a copy: a 32 x 16 image holds 4 x 2.
TEST_F(DrawerTest, ATiledImageRepeatsItsSprite) {
    Ref<Image> image = MakeImage("Floor", canvas->gameObject(), {0, 0, 32, 16}, {1, 1, 1, 1});
    image->SetSprite(Sprite::Create(QuadrantTexture(8), {0.5f, 0.5f}));
    image->SetType(Image::Type::Tiled);

    target->DrawFrame(Black);

    const Color32 green(0, 255, 0, 255), blue(0, 0, 255, 255);
    for (int copy = 0; copy < 4; ++copy) {
        const int x = copy * 8;
        // The quadrants are 4 x 4 pixels, so offsets 2 and 5 fall in the left and right, or lower
        // and upper, halves of a copy. Height 13 is 8 + 5, the upper half of the second row of
        // copies.
        EXPECT_EQ(At(x + 2, 63 - 2), Red32) << "copy " << copy;
        EXPECT_EQ(At(x + 5, 63 - 2), green) << "copy " << copy;
        EXPECT_EQ(At(x + 2, 63 - 5), blue) << "copy " << copy;
        EXPECT_EQ(At(x + 5, 63 - 13), Color32(255, 255, 255, 255)) << "copy " << copy << ", upper row";
    }
    // Height 17 is above the 16-unit image, so nothing may be drawn there.
    EXPECT_EQ(At(2, 63 - 17), Black32);
}

// A 2-pixel green border around a centre of red then blue columns (2 pixels each): the border keeps its width,
// the centre repeats every 4 units.
TEST_F(DrawerTest, ATiledImageWithABorderRepeatsItsCentreBetweenTheEdges) {
    auto texture = std::make_shared<Texture2D>(8, 8);
    // The border is tested first, so red and blue are left only in the centre: columns 2 and 3
    // red, 4 and 5 blue.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            texture->SetPixel32(x, y,
                                x < 2 || y < 2 || x >= 6 || y >= 6 ? Color32(0, 255, 0, 255)
                                : x < 4                            ? Red32
                                                                   : Color32(0, 0, 255, 255));
    Ref<Image> image = MakeImage("Frame", canvas->gameObject(), {0, 0, 32, 16}, {1, 1, 1, 1});
    image->SetSprite(Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 100.0f, {2, 2, 2, 2}));
    image->SetType(Image::Type::Tiled);

    target->DrawFrame(Black);

    // Height 8 is midway up the image, clear of the border at the bottom and the top. The centre
    // runs from column 2 to 29 and holds seven copies of 4, so red begins at 2, 6, 10 and so on,
    // and blue at 4, 8, 12. Stretched, the 28 columns would be red up to column 15.
    const int row = 63 - 8;
    EXPECT_EQ(At(0, row), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(31, row), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(3, row), Red32);
    EXPECT_EQ(At(5, row), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(7, row), Red32);
    EXPECT_EQ(At(9, row), Color32(0, 0, 255, 255)) << "a stretched centre would still be red here";
    EXPECT_EQ(At(11, row), Red32);
    EXPECT_EQ(At(16, 63 - 1), Color32(0, 255, 0, 255));
}

// An effect placed under a form's canvas draws by sorting order among the canvases, also without a camera.
TEST_F(DrawerTest, ASpriteUnderACanvasDrawsByOrderAmongTheCanvases) {
    MakeImage("Page", canvas->gameObject(), {0, 0, 64, 64}, {1, 0, 0, 1});
    // At one pixel per unit, the 16-pixel texture is a square of 16 units centred on the position.
    // The position is set after the parent, so that {32, 32} is where the square ends up on the
    // screen.
    const auto square = [this](const std::string& name, const Color32& colour, const Vector3& position, int order) {
        auto texture = std::make_shared<Texture2D>(16, 16);
        texture->SetPixels32(std::vector<Color32>(256, colour));
        Ref<SpriteRenderer> renderer = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        renderer->transform()->SetParent(canvas->transform(), false);
        renderer->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 1.0f));
        renderer->transform()->SetPosition(position);
        renderer->SetSortingOrder(order);
    };
    // The orders are taken relative to the canvas's own, so the test doesn't depend on the order
    // MakeCanvas gives it.
    square("Over", Color32(0, 255, 0, 255), {32, 32, 0}, canvas->sortingOrder() + 10);
    square("Under", Color32(0, 0, 255, 255), {8, 8, 0}, canvas->sortingOrder() - 5);

    const video::DrawStats stats = target->DrawFrame(Black);

    // The count includes the sprite that the page covers completely: it is drawn first and then
    // painted over.
    EXPECT_EQ(stats.Sprites, 2);
    EXPECT_EQ(At(32, 32), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(8, 56), Red32) << "a lower order stays under the canvas";
}

// Without a camera an effect shown at a widget's world position draws there, over the canvases.
TEST_F(DrawerTest, WithoutACameraASpriteOutsideCanvasesDrawsInScreenUnitsOverThem) {
    MakeImage("Page", canvas->gameObject(), {0, 0, 64, 64}, {1, 0, 0, 1});
    auto texture = std::make_shared<Texture2D>(16, 16);
    texture->SetPixels32(std::vector<Color32>(256, Color32(0, 255, 0, 255)));
    Ref<SpriteRenderer> effect = GameObject::Create("Effect")->AddComponent<SpriteRenderer>();
    effect->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 1.0f));
    // No parent and no sorting order is set. The centre at height 48 puts the square in rows 8 to
    // 23, over the page.
    effect->transform()->SetPosition({16, 48, 0});

    target->DrawFrame(Black);

    EXPECT_EQ(At(16, 16), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(48, 48), Red32);
}

// A camera of orthographic size 32 at the origin shows one world unit per pixel on the 64 x 64 screen.
class SpriteDrawTest : public video_test::VideoTest {
protected:
    SpriteDrawTest() {
        Ref<GameObject> eye = GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -10});
        // The orthographic size is half the visible height, so 32 shows 64 units on 64 rows. The
        // camera stands at z -10, in front of the sprites at z 0.
        eye->AddComponent<Camera>()->SetOrthographicSize(32);
    }

    static Ref<SpriteRenderer> MakeSprite(const std::string& name, const Color32& colour, const Vector3& position,
                                          int order) {
        auto texture = std::make_shared<Texture2D>(16, 16);
        texture->SetPixels32(std::vector<Color32>(256, colour));
        Ref<SpriteRenderer> renderer = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 1.0f));
        renderer->transform()->SetPosition(position);
        renderer->SetSortingOrder(order);
        return renderer;
    }
};

TEST_F(SpriteDrawTest, SpriteRenderersAreSeenThroughTheCameraBySortingOrder) {
    // Created first but with the higher order, so drawing in order of creation would put the blue
    // sprite on top.
    MakeSprite("Top", Color32(255, 0, 0, 255), {-8, 8, 0}, 3);
    MakeSprite("Under", Color32(0, 0, 255, 255), {0, 0, 0}, 1);

    const video::DrawStats stats = target->DrawFrame(Black);

    EXPECT_EQ(stats.Sprites, 2);
    // Screen centre (32, 32) is the world origin; the red sprite spans x -16..0 and y 0..16 (rows 16..31).
    EXPECT_EQ(At(28, 28), Red32);
    EXPECT_EQ(At(36, 36), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(20, 40), Black32);
}

TEST_F(SpriteDrawTest, AFlippedSpriteMirrorsItsPicture) {
    // Red on the left half, green on the right.
    auto texture = std::make_shared<Texture2D>(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            texture->SetPixel32(x, y, x < 4 ? Color32(255, 0, 0, 255) : Color32(0, 255, 0, 255));
    Ref<SpriteRenderer> renderer = GameObject::Create("Pair")->AddComponent<SpriteRenderer>();
    // A quarter pixel per unit makes the 8 x 4 texture 32 x 16 units, so it covers columns 16 to
    // 47 and rows 24 to 39. Column 20 is in the left half, red in the texture and green once
    // flipped.
    renderer->SetSprite(Sprite::Create(texture, {0.5f, 0.5f}, 0.25f));
    renderer->SetFlipX(true);

    target->DrawFrame(Black);

    EXPECT_EQ(At(20, 32), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(44, 32), Red32);
}

} // namespace

// A tall picture drawn over a phone-sized screen: the software renderer's textured triangles this size read past
// the texture unless they are cut.
class LargePictureTest : public video_test::VideoTest {
protected:
    LargePictureTest() : VideoTest(540, 960) { canvas = MakeCanvas("Canvas"); }
    Ref<Canvas> canvas;
};

TEST_F(LargePictureTest, ABackgroundTallerThanTheScreenDrawsWhole) {
    // Twice the screen in both directions, so the picture is drawn at half size and its colours
    // meet halfway down the screen.
    auto texture = std::make_shared<Texture2D>(1080, 1920);
    texture->SetName("Background");
    for (int y = 0; y < 1920; ++y)
        for (int x = 0; x < 1080; ++x)
            texture->SetPixel32(x, y, y < 960 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255));
    Ref<RawImage> raw = MakeRect("Bg", canvas->gameObject(), {0, 0, 540, 960})->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(texture);

    const video::DrawStats stats = target->DrawFrame(Black);

    // An uncut image would be a quad of two triangles; more than two shows that it was divided.
    EXPECT_GT(stats.Triangles, 2);
    // Texture row 0 is the bottom of the picture.
    EXPECT_EQ(At(270, 900), Red32);
    EXPECT_EQ(At(270, 60), Color32(0, 0, 255, 255));
    // Near two opposite corners, so a piece lost at the edge of the cut picture would show as
    // black.
    EXPECT_EQ(At(2, 958), Red32);
    EXPECT_EQ(At(537, 2), Color32(0, 0, 255, 255));
}
