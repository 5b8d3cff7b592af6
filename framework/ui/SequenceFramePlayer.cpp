/*
 * Shows sprites one after another in a coroutine, then starts a fade-out; the component merely
 * hands its fields to that coroutine.
 */
#include "framework/ui/SequenceFramePlayer.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Waits.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kFadeSeconds = 0.4f;

// The parameters are taken by value, so a running animation keeps its own sprite list and frame
// rate and never reads the player's fields.
engine::Task<void> PlayFrames(engine::Ref<SequenceFramePlayer> player, engine::Ref<engine::Image> image,
                              std::vector<std::shared_ptr<engine::Sprite>> sprites, float framesPerSecond) {
    // Undoes the transparency left by an earlier run's fade.
    if (image)
        image->SetColor(engine::Color::white());
    for (const auto& sprite : sprites) {
        if (!player || !image)
            co_return;
        image->SetSprite(sprite);
        // A rate of 10 waits 0.1 seconds per sprite; the test also avoids dividing by zero.
        if (framesPerSecond > 0.0f)
            co_await engine::Delay(1.0f / framesPerSecond);
    }
    if (player && image)
        engine::tween::Fade(engine::Ref<engine::Graphic>(image), 0.0f, kFadeSeconds);
}

} // namespace

void SequenceFramePlayer::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<SequenceFramePlayer>("SequenceFramePlayer")
        .Property(
            "framesPerSecond", [](const SequenceFramePlayer& self) { return self.framesPerSecond; },
            [](SequenceFramePlayer& self, float value) { self.framesPerSecond = value; });
}

engine::Task<void> SequenceFramePlayer::PlayAnimation() {
    return PlayFrames(engine::Ref<SequenceFramePlayer>(this), _image, sprites, framesPerSecond);
}
