/*
 * Converts between Euler angles, quaternions and look directions, and adds small float helpers and
 * a box that grows. EulerToQuat and QuatToEuler depend on the same order of turns, so a change to
 * one needs the matching change in the other. Bounds::Transformed builds its result by feeding
 * turned corners to Encapsulate.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat EulerToQuat(Vec3 d) {
    const Quat qx = glm::angleAxis(d.x * kDegToRad, kRight);
    const Quat qy = glm::angleAxis(d.y * kDegToRad, kUp);
    const Quat qz = glm::angleAxis(d.z * kDegToRad, kForward);
    return qy * qx * qz;
}

static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // Adding 360 to a tiny negative angle such as -1e-9 rounds to exactly 360 in float; this
    // brings it back to 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vec3 QuatToEuler(Quat q) {
    // Inverse of Ry * Rx * Rz. With m the rotation matrix (column-major, m[c][r]):
    // m[2][1] = -sin(x); yaw and roll follow from the remaining terms.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can leave the term just outside [-1, 1], where asin gives NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0;
    float z = 0;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and only their
        // combination can be read. Yaw takes all of it: (90, 30, 10) reads back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // An `up` parallel to `f` gives a zero cross product, which cannot be normalized, so an axis
    // well away from `f` replaces it.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.x) < 0.9f ? kRight : kUp, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float MoveTowards(float c, float t, float d) {
    return std::abs(t - c) <= d ? t : c + (t > c ? d : -d);
}
int RoundToEven(float v) {
    return static_cast<int>(std::nearbyint(v));
}

void Bounds::Encapsulate(Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}
void Bounds::Encapsulate(const Bounds& b) {
    Encapsulate(b.min);
    Encapsulate(b.max);
}
Bounds Bounds::Transformed(const Mat4& m) const {
    // Starts at a real corner, because a default box would pull the origin into the result.
    Bounds out{Vec3(m * Vec4(min, 1)), Vec3(m * Vec4(min, 1))};
    for (int i = 1; i < 8; ++i) {
        // The bits of `i` pick the corner: 5 is max.x, min.y, max.z.
        const Vec3 c{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
        out.Encapsulate(Vec3(m * Vec4(c, 1)));
    }
    return out;
}

}  // namespace engine
