#pragma once
#include "engine/scene/scene.h"
#include "scenes/scene_list.h"

namespace filiz {

/// The home: a hall, a living room, a kitchen and a bathroom with a laundry corner, walked with the level kit.
[[nodiscard]] engine::SceneDefinition MainSceneDefinition(const SceneOptions& options);

}  // namespace filiz
