#include "game/player/look_at_player.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace filiz {

namespace {

/// Closer than this, there is no direction to look in.
constexpr float kMinDistance = 0.00001f;

}  // namespace

void LookAtPlayer::Update() {
    const engine::Vec3 offset = player->position() - transform().position();
    const float distance = glm::length(offset);
    // Standing on the object gives no direction; it then settles to its unrotated orientation.
    const engine::Quat look =
        distance < kMinDistance ? engine::Quat(1, 0, 0, 0) : engine::LookRotation(offset / distance, engine::kUp);
    engine::Quat target = look;
    if (lookAtMode != LookAtMode::All) {
        const int axis = static_cast<int>(lookAtMode);
        engine::Vec3 angles = transform().eulerAngles();
        angles[axis] = engine::QuatToEuler(look)[axis];
        target = engine::EulerToQuat(angles);
    }
    const float fraction = std::clamp(kTurnRate * world().time().deltaTime, 0.0f, 1.0f);
    transform().SetRotation(glm::slerp(transform().rotation(), target, fraction));
}

}  // namespace filiz
