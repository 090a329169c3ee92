/*
 * Loads the garden with no mission builders and checks that the child and the gathered mission
 * places rest on the ground, and that there are enough animals, fires and plots.
 */
#include "scenes/school/garden_stage.h"

#include "engine/terrain/terrain.h"

namespace filiz::testing {
namespace {

using Garden = GardenStage;

TEST_F(Garden, TheChildStandsOnTheGroundAndEveryMissionPlaceIsOnIt) {
    Load(std::vector<Builder>{});
    const engine::Vec3 child = Child().transform().position();
    // The child is held to the plan's ground height, the places below to the built terrain, with a
    // tighter margin.
    EXPECT_NEAR(child.y, plan_->GroundHeight(child.x, child.z), 0.15f);
    std::vector<engine::GameObject*> places = {objects.school, objects.safeMeadow, objects.burntGround,
                                               objects.plantingSpot, objects.beeTable};
    for (auto* list : {&objects.animals, &objects.fires, &objects.plots})
        places.insert(places.end(), list->begin(), list->end());
    for (engine::GameObject* place : places) {
        // A null place ends the test here, before it is dereferenced below.
        ASSERT_NE(place, nullptr);
        const engine::Vec3 at = place->transform().position();
        EXPECT_NEAR(at.y, objects.terrain->GroundPoint(at).y, 0.05f) << place->name;
    }
    EXPECT_GE(objects.animals.size(), 5u);
    EXPECT_GE(objects.fires.size(), 3u);
    EXPECT_GE(objects.plots.size(), 12u);
}

}  // namespace
}  // namespace filiz::testing
