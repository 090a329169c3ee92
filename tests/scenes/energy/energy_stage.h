#pragma once
// The stage for the energy town's missions (see scenes/common/level_stage.h): the town with its day and night,
// the kit and the missions, and the navigation baked as the scene bakes it.
#include "scenes/common/level_stage.h"
#include "scenes/energy/energy_missions.h"
#include "scenes/energy/energy_scene.h"
#include "scenes/energy/town_layout.h"

namespace filiz::testing {

struct EnergyLevel {
    using Plan = TownPlan;
    using Objects = TownObjects;
    using Context = EnergyMissionContext;
    static constexpr const char* kScene = "EnergyScene";
    static std::shared_ptr<Plan> MakePlan() { return PlanTown(1); }
    static Objects Build(engine::World& world, const Plan& plan) {
        Objects town = BuildTown(world, plan);
        WireTownDayAndNight(town);
        return town;
    }
    static LevelKitSettings Kit(const Plan& plan) {
        return {.start = plan.playerStart,
                .startYaw = plan.playerStartYaw,
                .indoors = false,
                .levelType = LevelType::Energy_Revolution};
    }
    static void AfterBuild(engine::World& world) { BakeLevelNavigation(world, ConfigureTownNavigation); }
};

using EnergyStage = LevelStage<EnergyLevel>;

}  // namespace filiz::testing
