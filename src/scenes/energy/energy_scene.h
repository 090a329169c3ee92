#pragma once
#include "engine/scene/scene.h"
#include "scenes/scene_list.h"

namespace filiz {

/// The energy town: its streets, square, café, school and hill, played with the level kit, by day and by night.
[[nodiscard]] engine::SceneDefinition EnergySceneDefinition(const SceneOptions& options);

}  // namespace filiz
