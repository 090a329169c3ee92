#pragma once
// Vectors, rotations and matrices. Space is left-handed, y up, z forward, in metres and degrees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Rotation from Euler angles in degrees, applied about z, then x, then y.
Quat EulerToQuat(Vec3 degrees);
/// The Euler angles of a rotation, each read back in [0, 360).
Vec3 QuatToEuler(Quat q);
/// Rotation that turns +z to `forward` with +y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

float Clamp01(float v);
float Lerp(float a, float b, float t);
/// Moves `current` towards `target` by at most `maxDelta`.
float MoveTowards(float current, float target, float maxDelta);
/// Rounds to the nearest integer, a half to the even neighbour.
int RoundToEven(float v);

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
    [[nodiscard]] Vec3 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] Vec3 Size() const { return max - min; }
    void Encapsulate(Vec3 p);
    void Encapsulate(const Bounds& b);
    [[nodiscard]] Bounds Transformed(const Mat4& m) const;
};

}  // namespace engine
