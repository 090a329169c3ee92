#include "game/player/motion_math.h"

#include <glm/gtc/quaternion.hpp>

namespace filiz {

engine::Vec3 RotateTowards(engine::Vec3 current, engine::Vec3 target, float maxRadians, float maxLength) {
    const float lc = glm::length(current), lt = glm::length(target);
    if (lc < 1e-6f || lt < 1e-6f) return target;
    const engine::Vec3 a = current / lc, b = target / lt;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float length = lc + std::clamp(lt - lc, -maxLength, maxLength);
    if (angle <= maxRadians) return b * length;
    engine::Vec3 axis = glm::cross(a, b);
    // Opposite directions have no plane of their own: turn about the upright across them, so that a character
    // turning right round stays on its feet rather than turning through the vertical.
    if (glm::length(axis) < 1e-6f) {
        axis = engine::kUp - a * glm::dot(a, engine::kUp);
        if (glm::length(axis) < 1e-3f) axis = glm::cross(a, engine::kRight);
    }
    const engine::Quat turn = glm::angleAxis(maxRadians, glm::normalize(axis));
    return glm::normalize(turn * a) * length;
}

}  // namespace filiz
