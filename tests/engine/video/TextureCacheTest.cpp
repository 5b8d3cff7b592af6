#include "VideoTestSupport.h"

#include "engine/video/VideoTextures.h"

using namespace engine;

namespace {

class TextureCacheTest : public video_test::VideoTest {
protected:
    video::TextureCache& cache() { return target->drawer().textures(); }
};

TEST_F(TextureCacheTest, ATextureIsUploadedOnceUntilItsPixelsChange) {
    auto texture = std::make_shared<Texture2D>(8, 8);

    SDL_Texture* first = cache().Get(texture);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache().Get(texture), first);
    EXPECT_EQ(cache().uploadCount(), 1u);

    texture->SetPixel32(1, 1, Color32(255, 0, 0, 255));
    EXPECT_EQ(cache().Get(texture), first);
    EXPECT_EQ(cache().uploadCount(), 2u);

    // New pixels of another size need a new device texture.
    ASSERT_TRUE(texture->LoadImage(Texture2D(4, 2).EncodeToPNG()));
    EXPECT_NE(cache().Get(texture), nullptr);
    EXPECT_EQ(cache().uploadCount(), 3u);
}

TEST_F(TextureCacheTest, TheCopyOfATextureThatDiedIsReleased) {
    auto kept = std::make_shared<Texture2D>(4, 4);
    auto dropped = std::make_shared<Texture2D>(4, 4);
    cache().Get(kept);
    cache().Get(dropped);
    ASSERT_EQ(cache().size(), 2u);

    dropped.reset();
    cache().Collect();

    EXPECT_EQ(cache().size(), 1u);
}

TEST_F(TextureCacheTest, ATextureLargerThanTheRendererTakesIsScaledDownWithAWarning) {
    cache().SetMaximumSize(16);
    auto texture = std::make_shared<Texture2D>(64, 32);
    texture->SetName("Poster");

    SDL_Texture* device = cache().Get(texture);
    ASSERT_NE(device, nullptr);
    int width = 0, height = 0;
    SDL_QueryTexture(device, nullptr, nullptr, &width, &height);

    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 8);
    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Warning, "'Poster'"), 1u);
}

} // namespace
