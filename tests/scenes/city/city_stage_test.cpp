/*
 * Loads the city with an empty list of mission builders and checks that the child and the mission
 * places rest at the plan's ground height.
 */
#include "scenes/city/city_stage.h"

namespace filiz::testing {
namespace {

using City = CityStage;

TEST_F(City, TheChildStandsOnTheGroundAndEveryMissionPlaceIsOnIt) {
    Load(std::vector<Builder>{});
    const engine::Vec3 child = Child().transform().position();
    EXPECT_NEAR(child.y, plan_->GroundHeight(child.x, child.z), 0.15f);
    std::vector<engine::GameObject*> places = {objects.corkBoard, objects.zeroWasteDoor};
    for (auto* list : {&objects.litter, &objects.bins, &objects.compostHeaps})
        places.insert(places.end(), list->begin(), list->end());
    for (engine::GameObject* place : places) {
        ASSERT_NE(place, nullptr);
        const engine::Vec3 at = place->transform().position();
        EXPECT_NEAR(at.y, plan_->GroundHeight(at.x, at.z), 0.05f) << place->name;
    }
    // Litter and quiz rooms have a least number and may grow; the bins and compost heaps must
    // match exactly.
    EXPECT_GE(objects.litter.size(), 10u);
    EXPECT_EQ(objects.bins.size(), 5u);
    EXPECT_EQ(objects.compostHeaps.size(), 3u);
    EXPECT_GE(objects.quizRooms.size(), 4u);
}

}  // namespace
}  // namespace filiz::testing
