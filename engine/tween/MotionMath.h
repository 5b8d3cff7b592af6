#pragma once

#include "engine/scene/Math.h"

#include <limits>
#include <vector>

namespace engine::tween {

// The point at `t` along a uniform Catmull-Rom curve through `points` (the end points doubled as their own
// neighbours): t = i / (n - 1) is exactly point i, each stretch takes an equal share of t, and t outside [0, 1]
// runs on along the first or last stretch. The origin for no points, the point itself for one.
Vector3 CatmullRom(const std::vector<Vector3>& points, float t);

// Moves `current` toward `target` like a critically damped spring that takes about `smoothTime` seconds, never
// faster than maxSpeed, over `deltaTime` seconds; `velocity` carries the speed from call to call. It never
// passes the target. A deltaTime of 0 returns current unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = 1.0f / 60.0f);
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                   float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = 1.0f / 60.0f);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = 1.0f / 60.0f);

// A uniformly spread point of the unit disc, drawn from engine::Random.
Vector2 InsideUnitCircle();

} // namespace engine::tween
