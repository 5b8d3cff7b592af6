#pragma once

#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

// Plays a list of sprites on an image widget as a frame animation, then fades the widget out.
class SequenceFramePlayer : public engine::Behaviour {
public:
    SequenceFramePlayer() = default;
    SequenceFramePlayer(const SequenceFramePlayer& other) = default;

    static void RegisterComponentType();

    // Shows each sprite for 1 / framesPerSecond seconds of game time on an opaque white image, then starts a
    // 0.4-second fade to transparent without waiting for it. Completes when the last frame's time is over; a
    // frame rate of 0 or less shows the frames without waiting. The task ends early when the player or its image
    // goes.
    engine::Task<void> PlayAnimation();

    void VisitReferences(engine::ReferenceVisitor& visit) override { visit("_image", _image); }

    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    float framesPerSecond = 10.0f;
    engine::Ref<engine::Image> _image;
};
