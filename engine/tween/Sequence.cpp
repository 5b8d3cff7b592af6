/*
 * Plays child tweens and callbacks from one list sorted by start time. The builder methods check
 * CanBuild, insert an item and lengthen the duration, then return the sequence for chaining.
 * Playback arrives through RenderTo, which compares the new time with m_Position to choose a
 * direction and moves each child with Goto. Fired marks callbacks as spent until Rewind clears
 * them for another pass.
 */
#include "engine/tween/Sequence.h"

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::tween {

SequencePtr Sequence::Create() {
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Add(sequence);
    return sequence;
}

Sequence::Sequence() : Tween(0.0f) {
    m_Ease = Ease::Linear;
}

// Works only while a shared_ptr owns the sequence, as Create arranges.
SequencePtr Sequence::Self() {
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

// A null tween skips the tween checks, which is how intervals and callbacks use it; builders that
// take a tween reject null beforehand.
bool Sequence::CanBuild(const TweenPtr& tween, const char* what) const {
    const char* fault = nullptr;
    if (m_Started || Elapsed() > 0.0f)
        fault = "the sequence has started";
    else if (!IsActive())
        fault = "the sequence is dead";
    else if (tween && !tween->IsActive())
        fault = "the tween is dead";
    else if (tween && (tween->InSequence() || tween.get() == this))
        fault = "the tween is placed already";
    else if (tween && (tween->m_Started || tween->Elapsed() > 0.0f))
        fault = "the tween has started";
    if (!fault)
        return true;
    Log::Error(std::string("Sequence ") + what + " refused: " + fault + ".");
    return false;
}

void Sequence::Place(float seconds, const TweenPtr& tween) {
    // Folds the tween's delay and loops into the item. Placed at 2 with delay 0.5, duration 1 and
    // 3 loops, it gets Start 2.5 and Length 3, so it ends at 5.5. The delay is then zeroed because
    // Start already holds it.
    Item item;
    item.Start = std::max(0.0f, seconds) + tween->Delay();
    const int loops = tween->LoopCount() < 0 ? 1 : tween->LoopCount();
    item.Length = tween->Duration() * static_cast<float>(loops);
    tween->m_Delay = 0.0f;
    tween->m_Loops = loops;
    tween->m_InSequence = true;
    item.Child = tween;
    // Stored without the delay, so a joined tween lines up with the requested place and applies
    // its own delay.
    m_LastPlaced = std::max(0.0f, seconds);
    // upper_bound puts an equal start after the existing ones, preserving the order of placement.
    const auto at = std::upper_bound(m_Items.begin(), m_Items.end(), item.Start,
                                     [](float start, const Item& other) { return start < other.Start; });
    m_Items.insert(at, std::move(item));
    // Starting from m_End keeps a trailing interval that no item covers. All items are scanned
    // because the new one need not finish last.
    float end = m_End;
    for (const Item& placed : m_Items)
        end = std::max(end, placed.Start + placed.Length);
    SetDuration(end);
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
    if (!tween)
        Log::Error("Sequence Append refused: no tween.");
    else if (CanBuild(tween, "Append")) {
        Place(Duration(), tween);
        m_End = Duration();
    }
    return Self();
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
    if (!tween)
        Log::Error("Sequence Join refused: no tween.");
    else if (CanBuild(tween, "Join")) {
        Place(m_LastPlaced, tween);
        m_End = Duration();
    }
    return Self();
}

SequencePtr Sequence::Insert(float seconds, const TweenPtr& tween) {
    if (!tween)
        Log::Error("Sequence Insert refused: no tween.");
    else if (CanBuild(tween, "Insert")) {
        Place(std::isfinite(seconds) ? seconds : 0.0f, tween);
        m_End = Duration();
    }
    return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    // A zero, negative or non-finite interval is ignored without a log entry.
    if (CanBuild(nullptr, "AppendInterval") && std::isfinite(seconds) && seconds > 0.0f) {
        m_End = Duration() + seconds;
        SetDuration(m_End);
    }
    return Self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(Duration(), std::move(callback));
}

SequencePtr Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (!CanBuild(nullptr, "InsertCallback"))
        return Self();
    Item item;
    item.Start = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    item.Callback = std::move(callback);
    const auto at = std::upper_bound(m_Items.begin(), m_Items.end(), item.Start,
                                     [](float start, const Item& other) { return start < other.Start; });
    m_Items.insert(at, std::move(item));
    // The list is sorted, so the last item has the latest start; a callback beyond the end extends
    // the timeline.
    if (m_Items.back().Start > Duration())
        SetDuration(m_Items.back().Start);
    return Self();
}

void Sequence::RenderTo(float local, bool callbacks) {
    // Equality counts as forward, so a first render at 0 still fires callbacks placed at 0.
    const bool forward = local >= m_Position;
    m_Position = local;
    // Holds the sequence while its items run, so a callback that drops the last handle cannot free it.
    const SequencePtr self = Self();
    if (forward) {
        for (Item& item : m_Items) {
            // Sorted starts let the loop stop at the first item not yet reached. Activity is
            // checked again for each item because a callback may end the sequence.
            if (item.Start > local || !IsActive())
                break;
            if (!item.Child) {
                if (!item.Fired) {
                    // Set before the call, so a callback that renders the sequence again cannot
                    // fire itself twice. It is set even when callbacks are off, which uses the
                    // item up until Rewind.
                    item.Fired = true;
                    if (callbacks && item.Callback)
                        item.Callback();
                }
                continue;
            }
            const float target = std::clamp(local - item.Start, 0.0f, item.Length);
            // A child already at its target is left alone, but one that has not started goes
            // through even at target 0, so that it starts.
            if (item.Child->LinkLost() || (item.Child->m_Started && target == item.Child->Elapsed()))
                continue;
            item.Child->Goto(target, callbacks);
        }
        return;
    }
    // Going back runs in reverse order, so when two children drive the same property the earlier
    // one writes last. Children never started are skipped, and those starting after local are
    // clamped to 0.
    for (auto it = m_Items.rbegin(); it != m_Items.rend() && IsActive(); ++it) {
        if (!it->Child || !it->Child->m_Started || it->Child->LinkLost())
            continue;
        const float target = std::clamp(local - it->Start, 0.0f, it->Length);
        if (target != it->Child->Elapsed())
            it->Child->Goto(target, false);
    }
}

void Sequence::Rewind() {
    RenderTo(0.0f, false);
    // Must follow the render: if m_Position is already 0, RenderTo takes the forward branch and
    // marks callbacks at 0 as fired.
    for (Item& item : m_Items)
        item.Fired = false;
}

void Sequence::Deactivate() {
    Tween::Deactivate();
    for (Item& item : m_Items)
        if (item.Child)
            item.Child->Deactivate();
}

} // namespace engine::tween
