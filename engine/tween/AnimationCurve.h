#pragma once

#include <initializer_list>
#include <vector>

namespace engine::tween {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per second) arriving at and leaving the key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A value over time through keyframes: cubic Hermite between neighbouring keys with their tangents, held at the
// first and last value outside the keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 with no keys.
    float Evaluate(float time) const;
    // Keeps the keys in time order; a key at a time already taken replaces it. Returns its index.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return m_Keys; }
    int length() const { return static_cast<int>(m_Keys.size()); }

private:
    std::vector<Keyframe> m_Keys;
};

} // namespace engine::tween
