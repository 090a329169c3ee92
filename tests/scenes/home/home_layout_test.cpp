#include "scenes/home/home_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "art/kit/operations.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace filiz {
namespace {

using engine::Bounds;
using engine::GameObject;
using engine::Vec3;
using Support = HomePiece::Support;

constexpr float kCharacterRadius = 0.3f;   ///< the character's capsule, metres
constexpr float kCharacterHeight = 1.45f;  ///< a child

Bounds PieceBounds(const HomePiece& p) {
    return p.mesh->ComputeBounds().Transformed(kit::Pose(p.position, {0, p.yaw, 0}));
}

/// The home planned once and built into a world with real physics, doors shut as the scene starts.
class Home : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plan_ = PlanHome(1); }
    static void TearDownTestSuite() { plan_.reset(); }

    void SetUp() override {
        objects_ = BuildHome(world_, *plan_);
        world_.Step(0.02f);
    }
    engine::PhysicsWorld& physics() { return world_.System<engine::PhysicsWorld>(); }
    /// Whether a standing character's capsule can be carried from `a` to `b` without touching anything solid.
    bool CapsulePasses(Vec3 a, Vec3 b) {
        const Vec3 low = a + Vec3(0, kCharacterRadius + 0.06f, 0),
                   high = a + Vec3(0, kCharacterHeight - kCharacterRadius, 0);
        const Vec3 d = b - a;
        // The camera's cushions stop the camera alone.
        const uint32_t solid = engine::kAllLayers & ~(1u << kCameraCushionLayer);
        return !physics().CapsuleCast(low, high, kCharacterRadius, glm::normalize(d), glm::length(d), solid,
                                      engine::TriggerQuery::Ignore);
    }
    void OpenEverything() {
        for (GameObject* o : objects_.openables) {
            auto* animator = o->GetComponent<engine::Animator>();
            animator->Play(animator->controller()->states[1].name);
        }
        for (int i = 0; i < 40; ++i) world_.Step(1 / 30.0f);
    }

    static std::shared_ptr<HomePlan> plan_;
    engine::World world_;
    HomeObjects objects_;
};
std::shared_ptr<HomePlan> Home::plan_;

TEST_F(Home, HasFourRoomsThatTheDoorwaysJoinIntoOneHouse) {
    std::set<HomeRoom> reached{HomeRoom::Hall};
    for (int pass = 0; pass < 4; ++pass)
        for (const HomeDoorway& d : plan_->doorways)
            if (reached.count(d.from) || reached.count(d.to)) reached.insert({d.from, d.to});
    EXPECT_EQ(plan_->rooms.size(), 4u);
    EXPECT_EQ(reached.size(), 4u);
    for (const HomeDoorway& d : plan_->doorways) EXPECT_GE(d.width, 2 * kCharacterRadius + 0.4f);
}

TEST_F(Home, TheCharacterWalksThroughEveryOpenDoorwayButNotThroughAShutDoor) {
    for (const HomeDoorway& d : plan_->doorways) {
        const Vec3 across = d.alongX ? Vec3(0, 0, 1.2f) : Vec3(1.2f, 0, 0);
        EXPECT_FALSE(CapsulePasses(d.centre - across, d.centre + across)) << "a shut door lets the character through";
    }
    OpenEverything();
    for (const HomeDoorway& d : plan_->doorways) {
        const Vec3 across = d.alongX ? Vec3(0, 0, 1.2f) : Vec3(1.2f, 0, 0);
        // Straight through the middle, and a little off it, as a child seldom aims at the exact centre.
        for (float off : {0.0f, -0.12f, 0.12f}) {
            const Vec3 side = d.alongX ? Vec3(off, 0, 0) : Vec3(0, 0, off);
            EXPECT_TRUE(CapsulePasses(d.centre + side - across, d.centre + side + across))
                << "doorway at " << d.centre.x << ", " << d.centre.z << " offset " << off;
        }
    }
}

TEST_F(Home, FromTheStartTheCharacterHasRoomToTurnAndTheFloorBelow) {
    const Vec3 start = plan_->playerStart;
    EXPECT_TRUE(CapsulePasses(start, start + Vec3(0, 0, 1.5f)));
    EXPECT_TRUE(CapsulePasses(start, start + Vec3(0.8f, 0, 0)));
    EXPECT_TRUE(CapsulePasses(start, start + Vec3(-0.8f, 0, 0)));
    // Every room's middle stands on that room's one floor collider, at floor height.
    for (const HomeRoomArea& room : plan_->rooms) {
        const Vec3 middle{room.floor.Center().x, 1.0f, room.floor.Center().z};
        int floors = 0;
        for (const engine::RaycastHit& hit :
             physics().RaycastAll(middle, {0, -1, 0}, 2, engine::kAllLayers, engine::TriggerQuery::Ignore)) {
            if (hit.collider->gameObject().name != room.name + " floor") continue;
            ++floors;
            EXPECT_NEAR(hit.point.y, 0, 0.01f) << room.name;
        }
        EXPECT_EQ(floors, 1) << room.name;
        // And under a ceiling that the camera cannot rise through.
        const auto up = physics().Raycast(middle, {0, 1, 0}, 5, engine::kAllLayers & ~(1u << kCameraCushionLayer),
                                          engine::TriggerQuery::Ignore);
        ASSERT_TRUE(up) << room.name;
        EXPECT_NEAR(up->point.y, room.floor.max.y, 0.01f) << room.name;
    }
}

TEST_F(Home, WallsStopEveryWayOutOfTheHouse) {
    // From points spread over each room, rays in every direction meet a collider before leaving the house: walls,
    // windows and the front door are all solid.
    int rays = 0;
    for (const HomeRoomArea& room : plan_->rooms) {
        for (float fx : {0.15f, 0.5f, 0.85f})
            for (float fz : {0.15f, 0.5f, 0.85f})
                for (float height : {0.3f, 1.2f, 2.0f})
                    for (int k = 0; k < 16; ++k) {
                        const float a = k * 2 * engine::kPi / 16;
                        const Vec3 from{glm::mix(room.floor.min.x, room.floor.max.x, fx), height,
                                        glm::mix(room.floor.min.z, room.floor.max.z, fz)};
                        const auto hit = physics().Raycast(from, {std::cos(a), 0, std::sin(a)}, 40, engine::kAllLayers,
                                                           engine::TriggerQuery::Ignore);
                        ++rays;
                        ASSERT_TRUE(hit) << room.name << " leaks from " << from.x << ", " << from.y << ", " << from.z;
                        const Vec3 p = hit->point;
                        EXPECT_TRUE(p.x >= plan_->bounds.min.x - 0.01f && p.x <= plan_->bounds.max.x + 0.01f &&
                                    p.z >= plan_->bounds.min.z - 0.01f && p.z <= plan_->bounds.max.z + 0.01f);
                    }
    }
    EXPECT_GT(rays, 1000);
}

TEST_F(Home, NothingFloatsAndNothingSinksIntoTheFloor) {
    for (const HomePiece& p : plan_->pieces) {
        const Bounds b = PieceBounds(p);
        if (p.support == Support::Floor) {
            EXPECT_NEAR(b.min.y, 0, 0.02f) << p.name << " should stand on the floor";
        }
        if (p.support != Support::Ground) {
            EXPECT_GE(b.min.y, -0.005f) << p.name << " sinks into the floor";
        }
        if (p.support == Support::Ceiling) {
            EXPECT_LE(b.max.y, plan_->bounds.max.y + 0.11f) << p.name;
        }
    }
    // What stands on furniture or a sill has its foot within another piece that rises from below it.
    for (const HomePiece& p : plan_->pieces) {
        if (p.support != Support::Furniture) continue;
        const Bounds b = PieceBounds(p);
        const Vec3 foot{b.Center().x, b.min.y, b.Center().z};
        bool held = false;
        for (const HomePiece& q : plan_->pieces) {
            if (&q == &p || q.support == Support::Ground || q.support == Support::Ceiling) continue;
            const Bounds c = PieceBounds(q);
            held |= foot.x > c.min.x && foot.x < c.max.x && foot.z > c.min.z && foot.z < c.max.z &&
                    foot.y > c.min.y + 0.05f && foot.y < c.max.y + 0.02f;
        }
        EXPECT_TRUE(held) << p.name << " floats at " << foot.x << ", " << foot.y << ", " << foot.z;
    }
    // Standing furniture is inside a room and clear of the walls' middle lines.
    for (const HomePiece& p : plan_->pieces) {
        if (p.support != Support::Floor) continue;
        if (p.name.find("wall") != std::string::npos || p.name.find("door") != std::string::npos) continue;
        const Bounds b = PieceBounds(p);
        EXPECT_TRUE(b.min.x >= plan_->bounds.min.x && b.max.x <= plan_->bounds.max.x &&
                    b.min.z >= plan_->bounds.min.z && b.max.z <= plan_->bounds.max.z)
            << p.name;
    }
}

TEST_F(Home, EveryMovingPartTurnsOrSlidesFromItsHingeAndOpensTheRightWay) {
    std::map<HomeOpenableKind, int> kinds;
    for (size_t i = 0; i < plan_->movingParts.size(); ++i) {
        const HomeMovingPart& part = plan_->movingParts[i];
        ++kinds[part.kind];
        const Bounds local = part.mesh->ComputeBounds();
        const bool turns = part.openTurn != 0;
        EXPECT_NE(turns, glm::length(part.openSlide) > 0) << part.name << " must either turn or slide";
        if (turns && part.hingeAxis.y > 0.5f) {
            // A vertical hinge lies on the leaf's edge: the leaf reaches out along +x from it, not around it.
            EXPECT_NEAR(local.min.x, 0, 0.03f) << part.name;
            EXPECT_GT(local.max.x, 0.4f) << part.name;
        }
        if (turns && part.hingeAxis.x > 0.5f) {
            EXPECT_NEAR(local.min.y, 0, 0.03f) << part.name;
        }
        // The part starts shut, then its far side moves towards the side it opens to.
        GameObject* hinge = objects_.openables[i];
        engine::Transform* leaf = hinge->transform().Find("Leaf");
        ASSERT_NE(leaf, nullptr);
        const Vec3 far = part.boxCentre * 2.0f;
        auto farEdge = [&] { return leaf->TransformPoint(far); };
        const float shut = glm::length(farEdge() - part.openToward);
        EXPECT_NEAR(glm::length(leaf->position() - part.hinge), 0, 1e-3f) << part.name;
        auto* animator = hinge->GetComponent<engine::Animator>();
        const auto [opening, closing] = OpenCloseStates(part.kind);
        animator->Play(opening);
        for (int f = 0; f < 40; ++f) world_.Step(1 / 30.0f);
        EXPECT_LT(glm::length(farEdge() - part.openToward), shut - 0.15f) << part.name << " opens the wrong way";
        // Closing again from the start brings it back where it was, the hinge never having moved.
        animator->Play(closing);
        for (int f = 0; f < 40; ++f) world_.Step(1 / 30.0f);
        EXPECT_NEAR(glm::length(farEdge() - part.openToward), shut, 0.01f) << part.name;
        EXPECT_NEAR(glm::length(leaf->position() - part.hinge), 0, 1e-3f) << part.name;
    }
    // All five kinds of openable furniture are here.
    EXPECT_EQ(kinds.size(), 5u);
    for (HomeOpenableKind kind : {HomeOpenableKind::Door, HomeOpenableKind::SideDoor, HomeOpenableKind::Closet,
                                  HomeOpenableKind::GlassDoor, HomeOpenableKind::OvenDoor})
        EXPECT_NE(objects_.Openable(*plan_, kind), nullptr);
}

TEST_F(Home, OpenablesAreFoundOnTheInteractableLayerAndTheMirrorWatchesItsZone) {
    const uint32_t mask = 1u << HomeBuildOptions{}.interactableLayer;
    for (size_t i = 0; i < plan_->movingParts.size(); ++i) {
        engine::Collider* found[8];
        const Vec3 at = objects_.openables[i]->transform().TransformPoint(plan_->movingParts[i].boxCentre);
        const int n = physics().OverlapSphere(at, 0.3f, found, mask, engine::TriggerQuery::Collide);
        bool hit = false;
        for (int k = 0; k < n; ++k) hit |= &found[k]->gameObject() == objects_.openables[i];
        EXPECT_TRUE(hit) << plan_->movingParts[i].name;
    }
    // The mirror's camera is off while nobody stands at it, draws into its own picture, and looks at the zone.
    auto* camera = objects_.mirror->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->enabled());
    EXPECT_NE(camera->targetTexture, 0u);
    const Vec3 zone = plan_->mirror.zone.Center();
    EXPECT_GT(glm::dot(objects_.mirror->transform().forward(), zone - objects_.mirror->transform().position()), 0.5f);
    engine::Collider* found[8];
    const int n =
        physics().OverlapSphere({zone.x, 1.0f, zone.z}, 0.2f, found, engine::kAllLayers, engine::TriggerQuery::Collide);
    bool inZone = false;
    for (int k = 0; k < n; ++k) inZone |= &found[k]->gameObject() == objects_.mirror && found[k]->isTrigger;
    EXPECT_TRUE(inZone);
}

TEST(HomePlan, IsTheSameForTheSameSeed) {
    const auto a = PlanHome(7), b = PlanHome(7);
    ASSERT_EQ(a->pieces.size(), b->pieces.size());
    EXPECT_EQ(a->TriangleCount(), b->TriangleCount());
    EXPECT_EQ(a->pieces[20].mesh->vertices.front().color, b->pieces[20].mesh->vertices.front().color);
}

}  // namespace
}  // namespace filiz
