#pragma once
// The stage for the city's missions (see scenes/common/level_stage.h): the quarter,
// the kit and the missions, and the navigation baked as the scene bakes it.
#include "scenes/city/city_layout.h"
#include "scenes/city/city_missions.h"
#include "scenes/city/greenholm_scene.h"
#include "scenes/common/level_stage.h"

namespace filiz::testing {

struct CityLevel {
    using Plan = CityPlan;
    using Objects = CityObjects;
    using Context = CityMissionContext;
    static constexpr const char* kScene = "Greenholm";
    static std::shared_ptr<Plan> MakePlan() { return PlanCity(1); }
    static Objects Build(engine::World& world, const Plan& plan) { return BuildCity(world, plan); }
    static LevelKitSettings Kit(const Plan& plan) {
        return {.start = plan.playerStart,
                .startYaw = plan.playerStartYaw,
                .indoors = false,
                .levelType = LevelType::Waste_Rangers};
    }
    static void AfterBuild(engine::World& world) { BakeLevelNavigation(world, ConfigureCityNavigation); }
};

using CityStage = LevelStage<CityLevel>;

}  // namespace filiz::testing
