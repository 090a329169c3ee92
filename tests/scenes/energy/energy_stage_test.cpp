/*
 * Checks the town on the shared stage with no missions in it: day at first, and the child on the
 * ground.
 */
#include "scenes/energy/energy_stage.h"

#include "game/core/world_controller.h"

namespace filiz::testing {
namespace {

using Energy = EnergyStage;

TEST_F(Energy, TheTownLoadsByDayWithItsClockOfDayAndNight) {
    Load(std::vector<Builder>{});
    EXPECT_NE(objects.root->GetComponent<WorldController>(), nullptr);
    EXPECT_FALSE(objects.lighting->night());
    const engine::Vec3 child = Child().transform().position();
    // Compared with the ground under the child, wherever it stands.
    EXPECT_NEAR(child.y, plan_->GroundHeight(child.x, child.z), 0.15f);
}

}  // namespace
}  // namespace filiz::testing
