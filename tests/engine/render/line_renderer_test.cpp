/*
 * Bends an L-shaped line with legs of 4 and 1 and checks that rounding keeps the ends in place and
 * stays inside the corner.
 */
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"

using namespace engine;

TEST(LineRenderer, RoundedCornersFlowWithinTheirLegs) {
    World world;
    auto& line = world.CreateObject("Line").AddComponent<LineRenderer>();
    line.positions = {{0, 0, 0}, {4, 0, 0}, {4, 0, 1}};
    EXPECT_EQ(line.DrawnPoints(), line.positions) << "sharp without a radius";

    line.cornerRadius = 1;
    const std::vector<Vec3> drawn = line.DrawnPoints();
    // Guarantees at least four points, so the indexing below stays in range.
    ASSERT_GT(drawn.size(), line.positions.size());
    EXPECT_EQ(drawn.front(), line.positions.front());
    EXPECT_EQ(drawn.back(), line.positions.back());
    // The short leg gives half its length at most, so the arc begins 0.5 m before the corner.
    EXPECT_NEAR(drawn[1].x, 3.5f, 1e-5f);
    EXPECT_NEAR(drawn[drawn.size() - 2].z, 0.5f, 1e-5f);
    // The arc must cut inside the corner, and no point may lie farther from it than the line's
    // start, 4 away.
    for (const Vec3& p : drawn) {
        EXPECT_LE(p.x, 4 + 1e-5f);
        EXPECT_GE(p.z, -1e-5f);
        EXPECT_LT(glm::distance(p, Vec3(4, 0, 0)), 4.01f);
    }
}
