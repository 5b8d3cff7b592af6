/*
 * Keeps keyframes sorted by time and interpolates between them. The constructor and both factories
 * feed their keys through AddKey, which keeps the times ascending and distinct. Evaluate depends
 * on that order for its binary search and for a span above zero.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <iterator>

namespace engine::tween {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys)
        AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // Equal times give slope 0, and AddKey then lets the second key replace the first, leaving a
    // constant valueEnd.
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return {{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return {{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time,
                               [](const Keyframe& k, float time) { return k.time < time; });
    if (at != m_Keys.end() && at->time == key.time)
        *at = key;
    else
        at = m_Keys.insert(at, key);
    return static_cast<int>(std::distance(m_Keys.begin(), at));
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty())
        return 0.0f;
    if (time <= m_Keys.front().time)
        return m_Keys.front().value;
    if (time >= m_Keys.back().time)
        return m_Keys.back().value;
    // With the ends handled above, a finite time has a key on each side. Keys (0, 0) and (2, 10)
    // with flat tangents give t = 0.5 at time 1, weights of 0.5 each, and so 5.
    const auto next =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *std::prev(next);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Tangents are slopes per second while t runs from 0 to 1, hence the factor span.
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * a.value + (t3 - 2.0f * t2 + t) * span * a.outTangent +
           (-2.0f * t3 + 3.0f * t2) * b.value + (t3 - t2) * span * b.inTangent;
}

} // namespace engine::tween
