/*
 * Steps a tween along its own timeline and turns each position into a written value. Goto is the
 * centre: it takes an absolute time, handles delay, start, loops and completion, and hands a
 * position within one loop to RenderTo. Tweener eases that position and passes it to a function,
 * and To builds such functions from a getter, a setter and an end value. User callbacks run in the
 * middle of a step and may kill the tween, so m_Active is tested again after them.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Log.h"
#include "engine/scene/Math.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::tween {

// NaN, infinite and negative durations become 0, which finishes on the first step past the delay.
Tween::Tween(float duration) : m_Duration(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f) {}

// Answers true, after logging, when the caller must give up because a sequence drives this tween.
bool Tween::Refuse(const char* what) const {
    if (!m_InSequence)
        return false;
    Log::Warning(std::string("A tween inside a sequence is driven by the sequence; ") + what + " is ignored.");
    return true;
}

TweenPtr Tween::SetEase(Ease ease) {
    m_Ease = ease;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    m_Delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    m_Loops = loops < 0 ? -1 : std::max(loops, 1);
    m_LoopType = type;
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool unscaledTime) {
    m_Unscaled = unscaledTime;
    return shared_from_this();
}

TweenPtr Tween::SetLink(const Ref<Object>& target) {
    // Kept apart from m_Link so that a lost link differs from no link. Linking to null therefore
    // reads as lost at once.
    m_HasLink = true;
    m_Link = target;
    return shared_from_this();
}

TweenPtr Tween::OnStart(std::function<void()> callback) {
    m_OnStart = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnUpdate(std::function<void()> callback) {
    m_OnUpdate = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> callback) {
    m_OnComplete = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnKill(std::function<void()> callback) {
    m_OnKill = std::move(callback);
    return shared_from_this();
}

void Tween::Deactivate() {
    if (!m_Active)
        return;
    // Cleared before the callback, so a Kill made from on-kill returns at once; the exchange also
    // empties the member, so it cannot run twice.
    m_Active = false;
    if (auto onKill = std::exchange(m_OnKill, nullptr))
        onKill();
}

void Tween::Kill(bool complete) {
    // The active test comes first, so killing a dead tween gives no warning.
    if (!m_Active || Refuse("Kill"))
        return;
    // With a lost link there is no jump to the end, which would write to a destroyed object.
    if (complete && !LinkLost()) {
        // An endless tween completes at the end of the loop it is in.
        if (m_Loops < 0)
            m_Loops = m_Loop + 1;
        // Delay 1, duration 2 and 3 loops end at 7 seconds. An endless tween in its loop 3 has
        // just been given 4 loops.
        const float end = m_Delay + m_Duration * static_cast<float>(LoopCount());
        Goto(std::max(end, m_Elapsed), true);
    }
    // A completing Goto has usually deactivated the tween already.
    if (m_Active)
        Deactivate();
}

void Tween::Pause() {
    if (!Refuse("Pause"))
        m_Playing = false;
}

void Tween::Play() {
    if (!Refuse("Play"))
        m_Playing = true;
}

// With duration 2, local 0.5 in an odd yoyo loop maps to 1.5.
float Tween::Mapped(int loop, float local) const {
    return m_LoopType == LoopType::Yoyo && loop % 2 == 1 ? m_Duration - local : local;
}

// Total is absolute, not a step. With delay 1, duration 2 and 3 loops, total 4.5 gives t 3.5, loop
// 1 and local 1.5, which yoyo shows as 0.5.
void Tween::Goto(float total, bool callbacks) {
    m_Elapsed = total;
    if (!m_Started) {
        if (total < m_Delay)
            return;
        m_Started = true;
        Begin();
        if (callbacks && m_OnStart)
            m_OnStart();
        if (!m_Active)
            return;
    }
    // Once started, a total inside the delay shows the very start rather than a negative time.
    const float t = std::max(0.0f, total - m_Delay);
    const int loops = LoopCount();
    int loop = 0;
    float local = m_Duration;
    bool finished = false;
    // A zero duration finishes at once, even with endless loops, and never reaches the division
    // below.
    if (m_Duration <= 0.0f) {
        finished = true;
    } else if (loops > 0 && t >= m_Duration * static_cast<float>(loops)) {
        // The end belongs to the last loop at full length, not to a loop after it. Two yoyo loops
        // thus finish back at the start value.
        loop = loops - 1;
        finished = true;
    } else {
        loop = static_cast<int>(std::floor(t / m_Duration));
        local = std::clamp(t - static_cast<float>(loop) * m_Duration, 0.0f, m_Duration);
    }
    // Before leaving a loop its edge is shown, so a long step does not skip the end value. Loops
    // jumped over entirely are not rendered: going from loop 0 to 3 shows the end of 0, then the
    // place in 3.
    if (loop != m_Loop) {
        const bool forward = loop > m_Loop;
        RenderTo(Mapped(m_Loop, forward ? m_Duration : 0.0f), callbacks);
        if (!m_Active)
            return;
        if (forward && m_LoopType == LoopType::Restart)
            Rewind();
        m_Loop = loop;
    }
    RenderTo(Mapped(loop, local), callbacks);
    if (!m_Active)
        return;
    if (callbacks && m_OnUpdate)
        m_OnUpdate();
    if (!finished) {
        // Lets a tween that was moved back from its end complete again.
        m_Finished = false;
        return;
    }
    if (m_Finished || !m_Active)
        return;
    m_Finished = true;
    // A top-level tween reads as dead in its own on-complete; one in a sequence lives as long as the sequence.
    if (!m_InSequence)
        Deactivate();
    if (callbacks && m_OnComplete)
        m_OnComplete();
}

// The manager's list shares ownership, so the tween keeps running even when the caller drops the
// handle.
TweenPtr Tweener::Create(float duration, std::function<void()> begin, std::function<void(float)> apply) {
    auto tween = std::make_shared<Tweener>(duration, std::move(begin), std::move(apply));
    TweenManager::Add(tween);
    return tween;
}

Tweener::Tweener(float duration, std::function<void()> begin, std::function<void(float)> apply)
    : Tween(duration), m_Begin(std::move(begin)), m_Apply(std::move(apply)) {}

void Tweener::Begin() {
    if (m_Begin)
        m_Begin();
}

void Tweener::RenderTo(float local, bool) {
    if (!m_Apply)
        return;
    const float duration = Duration();
    // A zero duration counts as full progress, so the end value is still written.
    m_Apply(Evaluate(ease(), duration > 0.0f ? local / duration : 1.0f));
}

namespace {

float Blend(float a, float b, float e) {
    return a + (b - a) * e;
}
int Blend(int a, int b, float e) {
    // The difference is taken in double, where two distant ints cannot overflow. From 0 to 3 at
    // 0.5 gives 1.5, written as 2.
    return static_cast<int>(std::llround(static_cast<double>(a) + (static_cast<double>(b) - a) * e));
}
std::int64_t Blend(std::int64_t a, std::int64_t b, float e) {
    const long double value = static_cast<long double>(a) + (static_cast<long double>(b) - a) * e;
    return static_cast<std::int64_t>(std::llround(value));
}
Vector2 Blend(const Vector2& a, const Vector2& b, float e) {
    return Vector2::LerpUnclamped(a, b, e);
}
Vector3 Blend(const Vector3& a, const Vector3& b, float e) {
    return Vector3::LerpUnclamped(a, b, e);
}
// Nothing is clamped here, so an overshooting ease can carry channels past their end values.
Color Blend(const Color& a, const Color& b, float e) {
    return {Blend(a.r, b.r, e), Blend(a.g, b.g, e), Blend(a.b, b.b, e), Blend(a.a, b.a, e)};
}

} // namespace

// The type_identity_t parameters leave T to be deduced from end alone, so lambdas can be passed as
// getter and setter.
template <class T>
TweenPtr To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter, T end,
            float duration) {
    struct Values {
        std::function<T()> Getter;
        std::function<void(T)> Setter;
        T Start{};
        T End{};
    };
    // Shared by both lambdas: the first stores Start when the tween starts, the second reads it at
    // each step. Without a getter Start stays T{}.
    auto values = std::make_shared<Values>(Values{std::move(getter), std::move(setter), T{}, end});
    return Tweener::Create(
        duration,
        [values] {
            if (values->Getter)
                values->Start = values->Getter();
        },
        [values](float eased) {
            if (values->Setter)
                values->Setter(Blend(values->Start, values->End, eased));
        });
}

// The template body is visible only here, so a further value type needs its own instantiation and
// a Blend overload.
template TweenPtr To<float>(std::function<float()>, std::function<void(float)>, float, float);
template TweenPtr To<int>(std::function<int()>, std::function<void(int)>, int, float);
template TweenPtr To<std::int64_t>(std::function<std::int64_t()>, std::function<void(std::int64_t)>, std::int64_t,
                                   float);
template TweenPtr To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template TweenPtr To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template TweenPtr To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

// A tween inside a sequence refuses the kill with a warning; only the handle is dropped then.
void KillAndClear(TweenPtr& tween) {
    if (tween && tween->IsActive())
        tween->Kill();
    tween.reset();
}

} // namespace engine::tween
