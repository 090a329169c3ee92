#pragma once
#include "engine/scene/scene.h"
#include "scenes/scene_list.h"

namespace filiz {

/// Greenholm, the city quarter: its streets, park, recycling yard, community garden and zero-waste house, played
/// with the level kit, where the run ends.
[[nodiscard]] engine::SceneDefinition GreenholmSceneDefinition(const SceneOptions& options);

}  // namespace filiz
