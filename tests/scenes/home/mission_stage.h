#pragma once
// The stage for one water mission in the real home (see scenes/common/level_stage.h); `home` is the built home.
#include "scenes/common/level_stage.h"
#include "scenes/home/home_layout.h"
#include "scenes/home/water_missions.h"

namespace filiz::testing {

struct HomeLevel {
    using Plan = HomePlan;
    using Objects = HomeObjects;
    using Context = HomeMissionContext;
    static constexpr const char* kScene = "MainScene";
    static std::shared_ptr<Plan> MakePlan() { return PlanHome(1); }
    static Objects Build(engine::World& world, const Plan& plan) { return BuildHome(world, plan); }
    static LevelKitSettings Kit(const Plan& plan) {
        return {.start = plan.playerStart,
                .startYaw = plan.playerStartYaw,
                .indoors = true,
                .levelType = LevelType::Water_Missions};
    }
    static void AfterBuild(engine::World&) {}
};

class MissionStage : public LevelStage<HomeLevel> {
protected:
    using LevelStage<HomeLevel>::Load;
    HomeObjects& home = objects;
};

}  // namespace filiz::testing
