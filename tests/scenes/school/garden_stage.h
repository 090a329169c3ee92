#pragma once
// The stage for the school garden's missions (see scenes/common/level_stage.h): the garden,
// the kit and the missions, and the navigation baked as the scene bakes it.
#include "scenes/common/level_stage.h"
#include "scenes/school/garden_layout.h"
#include "scenes/school/garden_missions.h"
#include "scenes/school/school_scene.h"

namespace filiz::testing {

struct GardenLevel {
    using Plan = GardenPlan;
    using Objects = GardenObjects;
    using Context = GardenMissionContext;
    static constexpr const char* kScene = "SchoolScene";
    static std::shared_ptr<Plan> MakePlan() { return PlanGarden(1); }
    static Objects Build(engine::World& world, const Plan& plan) { return BuildGarden(world, plan); }
    static LevelKitSettings Kit(const Plan& plan) {
        return {.start = plan.playerStart,
                .startYaw = plan.playerStartYaw,
                .indoors = false,
                .levelType = LevelType::Colors_Of_Life};
    }
    static void AfterBuild(engine::World& world) { BakeLevelNavigation(world, ConfigureGardenNavigation); }
};

using GardenStage = LevelStage<GardenLevel>;

}  // namespace filiz::testing
