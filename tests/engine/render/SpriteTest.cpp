/*
 * Checks how sprites are cut from a texture and how an atlas hands them out by name. Sprite tests
 * compare pixel rectangles, pivots and sizes in units, and a table of bad arguments must be
 * refused with exceptions. Atlas tests share three named sprites and also cover late binding,
 * where a request for a tag goes to a registered handler that passes the atlas back through a
 * callback.
 */
#include "engine/render/Sprite.h"
#include "engine/base/Exception.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::shared_ptr<Texture2D> Sheet() {
    auto texture = std::make_shared<Texture2D>(256, 128);
    texture->SetName("sheet");
    return texture;
}

TEST(Sprite, ASpriteCutFromATextureKeepsItsRectanglePivotAndScale) {
    // The pivot is given as a fraction of the rectangle and kept in pixels from its corner: 0.25
    // of 128 is 32, and 1.0 of 64 is 64. The size is 128 / 200 by 64 / 200 units.
    const std::shared_ptr<Sprite> sprite = Sprite::Create(Sheet(), {64, 32, 128, 64}, {0.25f, 1.0f}, 200.0f);

    EXPECT_EQ(sprite->name(), "sheet");
    EXPECT_EQ(sprite->rect(), Rect(64, 32, 128, 64));
    EXPECT_EQ(sprite->textureRect(), sprite->rect());
    EXPECT_EQ(sprite->pivot(), Vector2(32, 64));
    EXPECT_EQ(sprite->normalizedPivot(), Vector2(0.25f, 1.0f));
    EXPECT_EQ(sprite->size(), Vector2(0.64f, 0.32f));
    EXPECT_EQ(sprite->texture()->width(), 256);
}

TEST(Sprite, AWholeTextureSpriteCoversTheTexture) {
    // Without a rectangle the sprite takes the whole texture, and without a scale it uses 100
    // pixels per unit.
    const std::shared_ptr<Sprite> sprite = Sprite::Create(Sheet(), {0.5f, 0.5f});
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 256, 128));
    EXPECT_EQ(sprite->pivot(), Vector2(128, 64));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.0f);
}

struct BadSpriteCase {
    const char* Name;
    Rect Area;
    float PixelsPerUnit;
};

class BadSpriteTable : public ::testing::TestWithParam<BadSpriteCase> {};

TEST_P(BadSpriteTable, ARectangleOutsideTheTextureOrAZeroScaleIsRefused) {
    EXPECT_THROW(Sprite::Create(Sheet(), GetParam().Area, {0.5f, 0.5f}, GetParam().PixelsPerUnit), ArgumentException);
}

// Each row breaks one rule by the smallest step. In the first, 200 + 57 = 257 is one pixel past
// the width of 256.
INSTANTIATE_TEST_SUITE_P(Sprite, BadSpriteTable,
                         ::testing::Values(BadSpriteCase{"PastTheRightEdge", {200, 0, 57, 10}, 100},
                                           BadSpriteCase{"BelowTheBottom", {0, -1, 10, 10}, 100},
                                           BadSpriteCase{"Empty", {0, 0, 0, 10}, 100},
                                           BadSpriteCase{"ZeroPixelsPerUnit", {0, 0, 10, 10}, 0}),
                         [](const ::testing::TestParamInfo<BadSpriteCase>& info) {
                             // GoogleTest puts this string into the test name, so the names in the
                             // table must be unique and hold letters, digits or underscores.
                             return std::string(info.param.Name);
                         });

TEST(Sprite, ASpriteNeedsATexture) {
    EXPECT_THROW(Sprite::Create(nullptr, {0.5f, 0.5f}), ArgumentNullException);
}

class SpriteAtlasTest : public ::testing::Test {
protected:
    SpriteAtlasTest() {
        const std::shared_ptr<Texture2D> texture = Sheet();
        for (const char* name : {"ui_Common_icon_1", "ui_Common_icon_2", "ui_Common_btn_1"}) {
            // The three sprites share one texture and one rectangle, so only their names tell them
            // apart.
            std::shared_ptr<Sprite> sprite = Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f});
            sprite->SetName(name);
            atlas.Add(sprite);
        }
    }

    engine::testing::World world;
    SpriteAtlas atlas{"Common"};
};

TEST_F(SpriteAtlasTest, SpritesAreFoundByNameInTheOrderTheyWereAdded) {
    EXPECT_EQ(atlas.spriteCount(), 3);
    ASSERT_TRUE(atlas.GetSprite("ui_Common_icon_2"));
    EXPECT_EQ(atlas.GetSprite("ui_Common_icon_2")->name(), "ui_Common_icon_2");
    // Two lookups give the same object, so callers may compare sprites by pointer.
    EXPECT_EQ(atlas.GetSprite("ui_Common_icon_2"), atlas.GetSprite("ui_Common_icon_2"));
    EXPECT_EQ(atlas.GetSprite("ui_Common_icon_9"), nullptr);
    EXPECT_TRUE(atlas.CanBindTo(atlas.GetSprite("ui_Common_btn_1")));

    std::vector<std::shared_ptr<Sprite>> sprites;
    EXPECT_EQ(atlas.GetSprites(sprites), 3);
    EXPECT_EQ(sprites[2]->name(), "ui_Common_btn_1");
}

TEST_F(SpriteAtlasTest, ADuplicateNameIsRefusedAndTheFirstSpriteKept) {
    const std::shared_ptr<Sprite> first = atlas.GetSprite("ui_Common_icon_1");
    std::shared_ptr<Sprite> twin = Sprite::Create(Sheet(), {0.5f, 0.5f});
    twin->SetName("ui_Common_icon_1");

    // A refused sprite, whether a duplicate or null, is reported by a false result and one logged
    // error, not by an exception. The two calls account for the two errors counted below.
    EXPECT_FALSE(atlas.Add(twin));
    EXPECT_FALSE(atlas.Add(nullptr));

    EXPECT_EQ(atlas.GetSprite("ui_Common_icon_1"), first);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 2u);
}

TEST_F(SpriteAtlasTest, ALateBoundRequestReachesTheHandlerWithItsTag) {
    // With no handler registered nobody can supply the atlas, and the request returns false.
    EXPECT_FALSE(SpriteAtlasManager::RequestAtlas("Common", [](std::shared_ptr<SpriteAtlas>) {}));
    // The handler passes on a shared pointer, so the fixture's atlas member is copied into a
    // shared one first.
    auto loaded = std::make_shared<SpriteAtlas>(atlas);
    const SpriteAtlasManager::RequestList::DelegateType handler(
        [loaded](const std::string& tag, const SpriteAtlasManager::AtlasCallback& callback) {
            if (tag == loaded->tag())
                callback(loaded);
        },
        "test handler");
    // The handler list is static and outlives the test, so the same delegate has to be removed
    // afterwards.
    SpriteAtlasManager::atlasRequested().Add(handler);
    std::shared_ptr<SpriteAtlas> received;

    // The handler calls back before RequestAtlas returns, so received is already set when it is
    // compared.
    EXPECT_TRUE(SpriteAtlasManager::RequestAtlas("Common", [&](std::shared_ptr<SpriteAtlas> a) { received = a; }));
    SpriteAtlasManager::atlasRequested().Remove(handler);

    EXPECT_EQ(received, loaded);
}

} // namespace
