#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine::tween {

// Tweens and callbacks placed on one timeline. A sequence runs like any tween (delay, loops, link, callbacks);
// its own time runs linearly, the eases belong to the tweens in it. A tween placed in it leaves the running
// tweens, starts when the timeline reaches it (its delay shifts it, its loops lengthen it; endless loops count as
// one) and reads start values then. Callbacks and the tweens' own callbacks run when the timeline passes them
// going forward, in the order of their places; a yoyo loop going back only moves the values.
//
// Building is refused with an error log once the sequence has started, and for a missing, dead or already placed
// tween.
class Sequence final : public Tween {
public:
    static SequencePtr Create();

    Sequence();

    // At the end of the timeline.
    SequencePtr Append(const TweenPtr& tween);
    // At the place of the last tween placed (appended, joined or inserted).
    SequencePtr Join(const TweenPtr& tween);
    // At `seconds` from the start of the timeline.
    SequencePtr Insert(float seconds, const TweenPtr& tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(std::function<void()> callback);
    SequencePtr InsertCallback(float seconds, std::function<void()> callback);

protected:
    void RenderTo(float local, bool callbacks) override;
    void Rewind() override;
    void Deactivate() override;

private:
    struct Item {
        float Start = 0.0f;
        float Length = 0.0f;
        TweenPtr Child;
        std::function<void()> Callback;
        bool Fired = false;
    };

    bool CanBuild(const TweenPtr& tween, const char* what) const;
    void Place(float seconds, const TweenPtr& tween);
    SequencePtr Self();

    std::vector<Item> m_Items; // by start, then in the order placed
    float m_End = 0.0f;        // where the next append goes
    float m_LastPlaced = 0.0f;
    float m_Position = 0.0f;
};

} // namespace engine::tween
