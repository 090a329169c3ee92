/*
 * Builds each piece of home furniture and room shell from a table and checks the mesh alone,
 * without a world. A row pairs a name with a function that makes the model and with the way it
 * rests; the parameterised test calls the function, checks the mesh for soundness and then holds
 * its bounds against that way of resting. The models share one convention: the underside at y = 0
 * and, for those that go against a wall, the back at z = 0 with the body towards -z. A last test
 * looks at the wall's door gap, which bounds cannot show.
 */
#include <gtest/gtest.h>

#include <functional>

#include "art/models/home/bathroom.h"
#include "art/models/home/hall.h"
#include "art/models/home/kitchen.h"
#include "art/models/home/living_room.h"
#include "art/models/home/openable_parts.h"
#include "art/models/home/room_shell.h"
#include "art/palette.h"
#include "mesh_checks.h"

namespace filiz {
namespace {

using engine::Mesh;

/// How a model is meant to be placed, which the rooms rely on when they put it against a wall.
enum class Rests { OnFloor, BackOnWall, Anywhere };

// One row of the table. The model is held as a function, so nothing is built until its own test
// runs, and a failure in the making is reported under that row's name.
struct HomeModelCase {
    const char* name;
    std::function<Mesh()> make;
    Rests rests;
};

const engine::Color kPaint = palette::kTeal;

// clang-format off
const HomeModelCase kHomeModels[] = {
    {"sofa", [] { return MakeSofa(2.2f, kPaint, 1); }, Rests::OnFloor},
    {"armchair", [] { return MakeArmchair(kPaint, 1); }, Rests::OnFloor},
    {"coffee table", [] { return MakeCoffeeTable(1); }, Rests::OnFloor},
    {"bookshelf", [] { return MakeBookshelf(2, 2, 1); }, Rests::BackOnWall},
    {"tv cabinet", [] { return MakeTvCabinet(1); }, Rests::BackOnWall},
    {"floor lamp", [] { return MakeFloorLamp(1); }, Rests::OnFloor},
    {"plant", [] { return MakePottedPlant(1.2f, 1); }, Rests::OnFloor},
    {"sunflower", [] { return MakeSunflowerStem(); }, Rests::OnFloor},
    {"counter", [] { return MakeCounterUnit(0.8f, kPaint, true, 1); }, Rests::BackOnWall},
    {"sink", [] { return MakeSinkUnit(1, kPaint, 1); }, Rests::BackOnWall},
    {"oven", [] { return MakeOvenUnit(1); }, Rests::BackOnWall},
    {"fridge", [] { return MakeFridge(1); }, Rests::BackOnWall},
    {"dish-washer", [] { return MakeDishWasher(); }, Rests::BackOnWall},
    {"utility sink", [] { return MakeUtilitySink(1); }, Rests::BackOnWall},
    {"wall cupboard", [] { return MakeWallCupboard(1.2f, kPaint, 1); }, Rests::BackOnWall},
    {"dining table", [] { return MakeDiningTable(1); }, Rests::OnFloor},
    {"chair", [] { return MakeChair(kPaint, 1); }, Rests::OnFloor},
    {"bath", [] { return MakeBath(1); }, Rests::BackOnWall},
    {"basin", [] { return MakeBasin(1); }, Rests::BackOnWall},
    {"toilet", [] { return MakeToilet(1); }, Rests::BackOnWall},
    {"shower", [] { return MakeShower(1.2f, 1.1f); }, Rests::BackOnWall},
    {"washing machine", [] { return MakeWashingMachine(1); }, Rests::BackOnWall},
    {"laundry basket", [] { return MakeLaundryBasket(1); }, Rests::OnFloor},
    {"wardrobe", [] { return MakeWardrobe(kPaint, 1); }, Rests::BackOnWall},
    {"shoe bench", [] { return MakeShoeBench(1); }, Rests::BackOnWall},
    {"side table", [] { return MakeSideTable(1); }, Rests::BackOnWall},
    {"coat rack", [] { return MakeCoatRack(1); }, Rests::Anywhere},
    {"wall", [] { return MakeWall(6, {{1, 2.2f, 0, 2.2f}, {3, 4.5f, 0.9f, 2.4f}}, {kPaint, kPaint}); }, Rests::OnFloor},
    {"plank floor", [] { return MakePlankFloor(4, 3, palette::kWood, 1); }, Rests::Anywhere},
    {"door leaf", [] { return MakeDoorLeaf(kDoorWidth, kDoorHeight, kPaint); }, Rests::OnFloor},
    {"oven door", [] { return MakeOvenDoor(kOvenDoorWidth, kOvenDoorHeight); }, Rests::OnFloor},
    {"drawer", [] { return MakeDrawer(0.5f, 0.2f, 0.5f, kPaint); }, Rests::Anywhere},
};
// clang-format on

class HomeModels : public ::testing::TestWithParam<HomeModelCase> {};

TEST_P(HomeModels, AreSoundAndRestWhereTheRoomsPutThem) {
    const Mesh mesh = GetParam().make();
    // A plain box has twelve triangles, so a model must be more than that. The assert ends the
    // test here, before an empty mesh is measured.
    ASSERT_GT(mesh.TriangleCount(), 12u);
    EXPECT_EQ(testing::SoundnessProblems(mesh), "");
    const engine::Bounds b = mesh.ComputeBounds();
    // Wall units are held to y = 0 as well, even the wall cupboard: its origin is at its own
    // underside, and the height it hangs at is no part of the mesh.
    if (GetParam().rests != Rests::Anywhere) {
        EXPECT_NEAR(b.min.y, 0, 0.02f) << "should stand on y = 0";
    }
    // A unit from z = -0.6 to 0 passes both limits; the same unit turned round, from 0 to 0.6,
    // fails both.
    if (GetParam().rests == Rests::BackOnWall) {
        // Its back at the wall and its body in front: a unit that reaches behind z = 0 sinks into the wall.
        EXPECT_LE(b.max.z, 0.02f);
        EXPECT_LT(b.min.z, -0.15f);
    }
}

INSTANTIATE_TEST_SUITE_P(All, HomeModels, ::testing::ValuesIn(kHomeModels),
                         [](const ::testing::TestParamInfo<HomeModelCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in a test's
                             // name, so "tv cabinet" becomes "tv_cabinet" and "dish-washer"
                             // becomes "dish_washer". Two rows must not come out alike after this.
                             std::string name = info.param.name;
                             // The cast matters because isalnum is undefined for a negative char.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(HomeModels, AWallLeavesItsDoorwayOpenToTheFloor) {
    // No face of the wall may cross the gap of a door between 1 and 2.2 metres along it, below the lintel.
    const Mesh wall = MakeWall(6, {{1, 2.2f, 0, kDoorHeight}}, {palette::kWall, palette::kWall});
    // The centimetre of margin leaves out the frame's own corners, which lie right on x = 1, x =
    // 2.2 and the lintel's height.
    for (const engine::Vertex& v : wall.vertices)
        EXPECT_FALSE(v.position.x > 1.01f && v.position.x < 2.19f && v.position.y < kDoorHeight - 0.01f)
            << v.position.x << ", " << v.position.y;
}

}  // namespace
}  // namespace filiz
