#pragma once
// Small vector steps shared by the character and its camera.
#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace filiz {

/// Moves `value` toward `target` by the fraction rate·dt, limited to 0..1.
template <class T>
[[nodiscard]] T LerpAtRate(T value, T target, float rate, float dt) {
    return value + (target - value) * std::clamp(rate * dt, 0.0f, 1.0f);
}

[[nodiscard]] inline float SquaredLength(engine::Vec3 v) {
    return glm::dot(v, v);
}

[[nodiscard]] inline engine::Vec3 SafeNormalize(engine::Vec3 v) {
    const float l = glm::length(v);
    return l > 1e-5f ? v / l : engine::Vec3(0);
}

/// Degrees between two directions; 0 when either is zero.
[[nodiscard]] inline float AngleBetween(engine::Vec3 a, engine::Vec3 b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return 0;
    return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * engine::kRadToDeg;
}

/// Drops the height and limits each of x and z to -1..1.
[[nodiscard]] inline engine::Vec3 FlattenAndLimit(engine::Vec3 v) {
    return {std::clamp(v.x, -1.0f, 1.0f), 0.0f, std::clamp(v.z, -1.0f, 1.0f)};
}

/// Turns `current` toward `target` by at most `maxRadians`, and changes its length by at most `maxLength`.
[[nodiscard]] engine::Vec3 RotateTowards(engine::Vec3 current, engine::Vec3 target, float maxRadians, float maxLength);

/// A critically damped spring toward `target` that settles in about `smoothTime` seconds and never overshoots it;
/// `velocity` is its state.
template <class T>
[[nodiscard]] T SmoothDamp(T current, T target, T& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const T change = current - target;
    const T temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    T result = target + (change + temp) * decay;
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = T(0);
    }
    return result;
}

}  // namespace filiz
