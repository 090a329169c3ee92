#pragma once
#include "engine/scene/scene.h"
#include "scenes/scene_list.h"

namespace filiz {

/// The home's street: the first corner of the world with the score counter, clock and message panel over it.
[[nodiscard]] engine::SceneDefinition MainSceneDefinition(const SceneOptions& options);

}  // namespace filiz
