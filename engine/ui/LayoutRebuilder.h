#pragma once

#include "engine/scene/RectTransform.h"

namespace engine {

// Runs the layout step over a rectangle and its descendants: every enabled layout element computes its input
// (children first) and every enabled layout controller places its rectangles (parents first), the horizontal
// axis before the vertical one.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& layoutRoot);
    // Queues a rebuild of the rectangle for the next RebuildPending; a rectangle is queued once.
    static void MarkLayoutForRebuild(const Ref<RectTransform>& rect);
    // Rebuilds the queued rectangles that still exist, then empties the queue (canvases call it after each scene
    // update).
    static void RebuildPending();
    static std::size_t pendingCount();
    // Empties the queue (the test world's reset).
    static void Reset();
};

} // namespace engine
