#pragma once
#include "engine/scene/scene.h"
#include "scenes/scene_list.h"

namespace filiz {

/// The school garden: its meadow, pond, wood and bee garden, played with the level kit on a spring day.
[[nodiscard]] engine::SceneDefinition SchoolSceneDefinition(const SceneOptions& options);

}  // namespace filiz
