#pragma once
#include "engine/scene/scene.h"
#include "scenes/scene_list.h"

namespace filiz {

struct TownObjects;

/// Day and night for the town: the sky and light by the world controller on the town's root, the lamps and
/// windows with it.
void WireTownDayAndNight(const TownObjects& town);

/// The energy town: its streets, square, café, school and hill, played with the level kit, by day and by night.
[[nodiscard]] engine::SceneDefinition EnergySceneDefinition(const SceneOptions& options);

}  // namespace filiz
