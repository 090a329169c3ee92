#include <gtest/gtest.h>

#include "art/models/town/town_hill.h"
#include "art/models/town/town_square.h"
#include "mesh_checks.h"

namespace filiz {
namespace {

TEST(TownModels, AreSoundAndStandOnTheGround) {
    struct Case {
        const char* name;
        engine::Mesh mesh;
        float height;  ///< metres, roughly
    };
    const Case cases[] = {
        {"fountain", MakeFountain(3), 2.3f}, {"planter", MakePlanter(3), 0.9f}, {"bollard", MakeBollard(3), 0.82f}};
    for (const Case& c : cases) {
        EXPECT_EQ(testing::SoundnessProblems(c.mesh), "") << c.name;
        const engine::Bounds b = c.mesh.ComputeBounds();
        EXPECT_NEAR(b.min.y, 0, 0.01f) << c.name;
        EXPECT_NEAR(b.max.y, c.height, 0.3f) << c.name;
    }
    // The fountain's rim is as wide as it says, for whoever places a collider round it.
    const engine::Bounds f = MakeFountain(5).ComputeBounds();
    EXPECT_NEAR(f.Size().x, 2 * kFountainRadius, 0.1f);
}

TEST(TownHill, HasAFlatTopAPathUpAndMeetsTheGroundAtItsFoot) {
    const HillShape hill{.centre = {100, 0}, .height = 7, .topRadius = 15, .footRadius = 42, .pathFoot = {58, 0}};
    EXPECT_FLOAT_EQ(HillHeight(hill, 100, 0), 7);
    EXPECT_FLOAT_EQ(HillHeight(hill, 110, 10), 7);  // within the flat top
    EXPECT_FLOAT_EQ(HillHeight(hill, 58, 0), 0);
    EXPECT_FLOAT_EQ(HillHeight(hill, 150, 0), 0);
    // Rising steadily from the foot, never steeper than a child walks up.
    float last = 0;
    for (float x = 58; x <= 85; x += 0.5f) {
        const float h = HillHeight(hill, x, 0);
        EXPECT_GE(h, last);
        EXPECT_LT(h - last, 0.5f * std::tan(glm::radians(30.0f)));
        last = h;
    }
    EXPECT_TRUE(OnHillPath(hill, 70, 0.5f));
    EXPECT_FALSE(OnHillPath(hill, 70, 3));
    EXPECT_FALSE(OnHillPath(hill, 110, 0));  // the path ends once on the top

    const engine::Mesh mesh = MakeTownHill(hill, 2, 1);
    EXPECT_EQ(testing::SoundnessProblems(mesh), "");
    for (const engine::Vertex& v : mesh.vertices) {
        ASSERT_NEAR(v.position.y, HillHeight(hill, v.position.x, v.position.z), 1e-3f);
        ASSERT_GT(v.normal.y, 0.5f) << "every face looks up";
    }
}

}  // namespace
}  // namespace filiz
