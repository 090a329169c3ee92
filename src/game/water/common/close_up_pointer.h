#pragma once
// What the close-ups' pointer tools share: the camera they look through and the interface in front of it.
#include "engine/core/object.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace filiz {

/// `taken` while it still draws, else null: a score that flies from it starts from the main camera's view then.
[[nodiscard]] engine::Camera* DrawingCamera(const engine::Ref<engine::Camera>& taken);

/// The close-ups' components take the main camera when they wake or are enabled. One that woke before its
/// close-up's camera came on holds a camera that no longer draws; it looks through the main camera of the moment
/// instead. `taken` while it is on, else the world's main camera (null when there is none).
[[nodiscard]] engine::Camera* ViewCamera(const engine::Ref<engine::Camera>& taken, engine::World& world);

/// The pointer, or on a touch device the first finger, is over an element of the interface, such as the
/// close-up's back button: a press there is the interface's, not the scene's.
[[nodiscard]] bool PointerOnInterface(engine::World& world, bool touchDevice);

}  // namespace filiz
