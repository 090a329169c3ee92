#pragma once
// The close-ups' components take the main camera when they wake or are enabled. One that woke before its
// close-up's camera came on holds a camera that no longer draws; it looks through the main camera instead.
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace filiz {

/// `taken` while it is on, else the world's main camera (null when there is none).
[[nodiscard]] inline engine::Camera* ViewCamera(const engine::Ref<engine::Camera>& taken, engine::World& world) {
    if (engine::Camera* camera = taken.Get(); camera && camera->isActiveAndEnabled()) return camera;
    return engine::Camera::main(world);
}

}  // namespace filiz
