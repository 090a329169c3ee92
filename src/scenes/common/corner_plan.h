#pragma once
// Where everything in the first corner of the world goes: a street with a kerb and pavements, a house in a fenced
// garden, lamps, a little park across the road, neighbours, and hills, trees and clouds beyond so no edge shows.
// Planning makes every mesh and takes about a second, so it runs off the main thread; building the objects from
// the plan is quick.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "scenes/common/level_layout.h"

namespace filiz {

struct CornerButterfly {
    engine::MeshPtr body;
    engine::MeshPtr wing;  ///< the right wing; the left is drawn mirrored
    engine::Vec3 home{0};  ///< the flowers it circles
};

struct CornerPlan {
    std::vector<LevelPiece> pieces;
    std::vector<engine::Vec3> lampLights;  ///< where each lamp's light hangs
    std::vector<CornerButterfly> butterflies;
    std::vector<engine::Vec3> chimneys;  ///< tops of the chimneys, where smoke rises
    engine::Vec3 playerStart{0};         ///< on the pavement in front of the garden gate
    engine::Vec3 gate{0};                ///< the gap in the fence where the garden path starts
    engine::Vec3 doorstep{0};            ///< in front of the house door
    engine::Bounds playArea;             ///< what hedges, fences and houses close in
    /// Mesh triangles in the plan, counting every copy.
    [[nodiscard]] size_t TriangleCount() const;
};

/// The corner for a seed: the same seed always gives the same corner.
[[nodiscard]] std::shared_ptr<CornerPlan> PlanFirstCorner(uint64_t seed);

}  // namespace filiz
