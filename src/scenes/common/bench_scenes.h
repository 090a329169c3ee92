#pragma once
#include "engine/scene/scene.h"

namespace filiz {

/// The reference scene of the benchmark: one lit plane under the sun, seen by one camera.
inline constexpr const char* kLitPlaneScene = "LitPlane";

void AddBenchScenes(engine::SceneCatalog& catalog);

}  // namespace filiz
