#pragma once
#include "engine/scene/scene.h"
#include "scenes/scene_list.h"

namespace filiz {

/// The energy town's street: the first corner of the world, by day and by night, with the score counter, clock and
/// message panel over it. Its missions come with the energy town.
[[nodiscard]] engine::SceneDefinition EnergySceneDefinition(const SceneOptions& options);

}  // namespace filiz
