#pragma once
// An outdoor level as its layout tests see it: planned once for the suite from seed 1, built into a fresh world for
// each test with real physics, and its navigation mesh baked as the level bakes it when a test asks.
//   class CityLayout : public testing::PlannedLevel<&PlanCity, &BuildCity, &ConfigureCityNavigation> {};
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace filiz::testing {

template <auto PlanLevel, auto BuildLevel, auto ConfigureNavigation>
class PlannedLevel : public ::testing::Test {
protected:
    using Plan = typename std::invoke_result_t<decltype(PlanLevel), uint64_t>::element_type;
    using Objects = std::invoke_result_t<decltype(BuildLevel), engine::World&, const Plan&>;

    static void SetUpTestSuite() { plan_ = PlanLevel(1); }
    static void TearDownTestSuite() { plan_.reset(); }

    void SetUp() override {
        objects_ = BuildLevel(world_, *plan_);
        world_.Step(0.02f);
    }
    engine::PhysicsWorld& physics() { return world_.System<engine::PhysicsWorld>(); }
    engine::NavigationSystem& Bake() {
        auto& navigation = world_.System<engine::NavigationSystem>();
        ConfigureNavigation(navigation.settings);
        navigation.BakeNow();
        return navigation;
    }
    /// The ground under a point, as the child's feet find it; -100 where there is none.
    float GroundAt(float x, float z) {
        for (const engine::RaycastHit& hit :
             physics().RaycastAll({x, 30, z}, {0, -1, 0}, 60, engine::kAllLayers, engine::TriggerQuery::Ignore))
            if (hit.collider->gameObject().name == "Ground") return hit.point.y;
        return -100;
    }

    static inline std::shared_ptr<Plan> plan_;
    engine::World world_;
    Objects objects_;
};

}  // namespace filiz::testing
