#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine::tween {

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

enum class LoopType : int {
    Restart = 0, // every loop runs from the start again
    Yoyo = 1,    // odd loops run backwards
};

// Something that runs over time, stepped once per frame by the TweenManager: a value tween or a sequence.
//
// A new tween starts on the next frame. It waits its delay, then starts (start values are read, on-start runs),
// then runs its loops; after each step on-update runs, and when the last loop ends on-complete runs and the tween
// dies. Scaled tweens follow the game's time scale (0 freezes them); unscaled ones follow real time. A tween
// linked to a scene object dies without another step once the object is destroyed.
//
// The handle (a shared pointer) stays valid; IsActive() reads false once the tween has ended or was killed.
// Settings return the same handle so that they chain. Settings of a tween inside a sequence are read when it is
// added; the sequence then drives it, and its own control calls are refused with a warning.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenPtr SetEase(Ease ease);
    // Seconds before the start; negative counts as 0.
    TweenPtr SetDelay(float seconds);
    // Loop count; -1 (any negative) loops for ever, 0 counts as 1.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: real (unscaled) time; false: game time.
    TweenPtr SetUpdate(bool unscaledTime);
    // Ties the tween's life to a scene object or component.
    TweenPtr SetLink(const Ref<Object>& target);
    TweenPtr OnStart(std::function<void()> callback);
    TweenPtr OnUpdate(std::function<void()> callback);
    TweenPtr OnComplete(std::function<void()> callback);
    // Runs once when the tween ends for any reason: completed, killed, dropped with its linked object or by a
    // failure. After a completion it runs before on-complete.
    TweenPtr OnKill(std::function<void()> callback);

    // Ends the tween. With complete, it first jumps to its end (the end of the current loop when it loops for
    // ever), running the callbacks on the way, on-complete included.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    bool IsActive() const { return m_Active; }
    // Active and not paused (also while waiting for its delay).
    bool IsPlaying() const { return m_Active && m_Playing; }
    // Seconds of one loop.
    float Duration() const { return m_Duration; }
    float Delay() const { return m_Delay; }
    int Loops() const { return m_Loops; }
    Ease ease() const { return m_Ease; }
    bool IsUnscaled() const { return m_Unscaled; }
    // Seconds run since the tween began, delay included.
    float Elapsed() const { return m_Elapsed; }

protected:
    explicit Tween(float duration);

    // Reads start values, once, when the tween first starts.
    virtual void Begin() {}
    // Shows the state `local` seconds into one loop, local in [0, Duration()].
    virtual void RenderTo(float local, bool callbacks) = 0;
    // Back to the start of a loop before a restart, without callbacks.
    virtual void Rewind() {}
    virtual void Deactivate();
    void SetDuration(float duration) { m_Duration = duration; }
    bool InSequence() const { return m_InSequence; }

private:
    friend class Sequence;
    friend class TweenManager;

    // Moves to `total` seconds since the tween began (delay included).
    void Goto(float total, bool callbacks);
    // Loops counted once; inside a sequence endless loops count as one.
    int LoopCount() const { return m_Loops < 0 ? -1 : (m_Loops == 0 ? 1 : m_Loops); }
    float Mapped(int loop, float local) const;
    bool LinkLost() const { return m_HasLink && !m_Link; }
    bool Refuse(const char* what) const;

    float m_Duration = 0.0f;
    float m_Delay = 0.0f;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    Ease m_Ease = DefaultEase;
    bool m_Unscaled = false;
    bool m_HasLink = false;
    Ref<Object> m_Link;
    std::function<void()> m_OnStart;
    std::function<void()> m_OnUpdate;
    std::function<void()> m_OnComplete;
    std::function<void()> m_OnKill;

    bool m_Active = true;
    bool m_Playing = true;
    bool m_Started = false;
    bool m_Finished = false;
    bool m_InSequence = false;
    float m_Elapsed = 0.0f;
    int m_Loop = 0;
};

// A tween whose eased progress is handed to a function: what every value and path tween is made of.
class Tweener final : public Tween {
public:
    // begin runs once at the start; apply gets the eased progress (0 to 1, beyond for back eases) at each step.
    static TweenPtr Create(float duration, std::function<void()> begin, std::function<void(float eased)> apply);

    Tweener(float duration, std::function<void()> begin, std::function<void(float)> apply);

protected:
    void Begin() override;
    void RenderTo(float local, bool callbacks) override;

private:
    std::function<void()> m_Begin;
    std::function<void(float)> m_Apply;
};

// Tweens a value from what `getter` reads at the start to `end` over `duration` seconds, writing it through
// `setter` at each step. T is float, int, std::int64_t, Vector2, Vector3 or Color; integers are written rounded
// (halves away from zero).
template <class T>
TweenPtr To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter, T end,
            float duration);

// Kills the tween if it still runs (without completing it) and drops the handle: the usual step before a handle
// takes a new tween.
void KillAndClear(TweenPtr& tween);

} // namespace engine::tween
