#pragma once
#include "engine/scene/scene.h"

namespace filiz {

/// The reference scene of the benchmark: one lit plane under the sun, seen by one camera.
inline constexpr const char* kLitPlaneScene = "LitPlane";
/// A garden-sized terrain: rolling hills round a pond, some three hundred trees and meadows of grass, seen from
/// a child's eye.
inline constexpr const char* kTerrainGardenScene = "TerrainGarden";

void AddBenchScenes(engine::SceneCatalog& catalog);

}  // namespace filiz
