/*
 * Holds the geometry and the random draws, together with the VexaMathUtils methods that forward to
 * them or scan a list for its extremes. Draws come from the engine's shared generator, so each one
 * moves the sequence on for other users of it. A weighted draw takes a number below the total and
 * subtracts weights in list order until it turns negative.
 */
#include "engine/base/Exception.h"
#include "engine/base/Random.h"
#include "engine/scene/Camera.h"
#include "framework/core/VexaMath.h"
#include "framework/core/VexaMathUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

engine::Vector3 VexaMath::GetWorldPos(const engine::Vector3& screenPos) {
    const auto camera = engine::Camera::main();
    if (!camera)
        throw engine::NullReferenceException();
    const engine::Ray ray = camera->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f});
    // Solves origin.z + t * direction.z = 0 for t: an origin at z = -10 with direction.z = 1 gives
    // t = 10. The ray must not run parallel to the plane.
    return ray.GetPoint(-ray.origin.z / ray.direction.z);
}

float VexaMath::Distance(const engine::Vector3& p1, const engine::Vector3& p2) {
    return engine::Vector3::Distance(p1, p2);
}

float VexaMath::Distance(const std::vector<engine::Vector3>& points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Distance(points[i - 1], points[i]);
    return length;
}

float VexaMath::Atan2(const engine::Vector3& p1, const engine::Vector3& p2) {
    return std::atan2(p2.y - p1.y, p2.x - p1.x) * 180.0f / 3.1415927f;
}

int VexaMath::RandomRange(int iMin, int iMax) {
    return engine::Random::Range(iMin, iMax);
}

float VexaMath::RandomFloatRange(float iMin, float iMax) {
    return engine::Random::Range(iMin, iMax);
}

int VexaMath::WeightRandom(const std::vector<int>& list) {
    // A 64-bit total, so that large weights cannot wrap round to a negative sum.
    std::int64_t total = 0;
    for (const int weight : list)
        total += weight;
    std::int64_t r = 0;
    // The distribution requires its lower bound not to exceed its upper one, so it is skipped
    // without a positive total; r then stays 0.
    if (total > 0)
        r = std::uniform_int_distribution<std::int64_t>(0, total - 1)(engine::Random::Generator());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // With weights {2, 0, 3} the draw is 0 to 4: 0 and 1 pick index 0, and 2 to 4 pick index
        // 2. A weight of 0 leaves r as it was, so index 1 is not picked.
        r -= list[i];
        if (r < 0)
            return static_cast<int>(i);
    }
    return -1;
}

int VexaMath::WeightRandom(const std::vector<float>& list) {
    float total = 0.0f;
    for (const float weight : list)
        total += weight;
    return WeightPick(list, engine::Random::Range(0.0f, total));
}

int VexaMath::WeightPick(const std::vector<float>& list, float r) {
    int lastPositive = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        r -= list[i];
        if (r < 0.0f)
            return static_cast<int>(i);
        // Remembered for a draw that never turns negative: {0.5, 1.5, 0} with r = 2 ends at
        // exactly 0 and picks index 1, not the zero weight after it.
        if (list[i] > 0.0f)
            lastPositive = static_cast<int>(i);
    }
    return lastPositive;
}

int VexaMathUtils::GetRandNumber(int iMin, int iMax) {
    return VexaMath::RandomRange(iMin, iMax);
}

float VexaMathUtils::Distance(const engine::Vector3& p1, const engine::Vector3& p2) {
    return VexaMath::Distance(p1, p2);
}

float VexaMathUtils::Distance(const std::vector<engine::Vector3>& points) {
    return VexaMath::Distance(points);
}

int VexaMathUtils::GetMaxValue(const std::vector<int>& a) {
    // max_element returns end() for an empty list, which must not be dereferenced.
    if (a.empty())
        throw engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
    return *std::max_element(a.begin(), a.end());
}

int VexaMathUtils::GetMinValue(const std::vector<int>& a, int defaultMinValue) {
    (void)defaultMinValue;
    if (a.empty())
        throw engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
    return *std::min_element(a.begin(), a.end());
}
