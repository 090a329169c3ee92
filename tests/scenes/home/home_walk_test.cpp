// The child in the home with real physics: sprinting through every doorway, a door swung onto it, and the follow
// camera along the walls of every room, turned all the way round.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/core/game_manager.h"
#include "game/player/v_third_person_camera.h"
#include "game/player/v_third_person_controller.h"
#include "input_events.h"
#include "scenes/common/player_rig.h"
#include "scenes/home/home_layout.h"

namespace filiz {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60;

class HomeWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plan_ = PlanHome(1); }
    static void TearDownTestSuite() { plan_.reset(); }

    void SetUp() override {
        engine::Prefs::Install(nullptr);
        world_.input().SetScreenSize({1280, 720});
        objects_ = BuildHome(world_, *plan_);
        world_.CreateObject("Game manager").AddComponent<GameManager>();
        rig_ = BuildPlayerRig(world_, {.position = plan_->playerStart, .yaw = plan_->playerStartYaw});
        ShowCharacter(rig_, CharacterKind::Boy);
        child_ = rig_.boy;
        // Every door open, as a child walking the house leaves them.
        for (GameObject* o : objects_.openables) {
            auto* animator = o->GetComponent<engine::Animator>();
            animator->Play(animator->controller()->states[1].name);
        }
        Frames(60);
    }
    void TearDown() override { engine::Prefs::Install(nullptr); }

    engine::PhysicsWorld& physics() { return world_.System<engine::PhysicsWorld>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_.Step(kFrame);
    }
    void Key(engine::Key key, bool down) { world_.input().Push(testing::KeyEvent(key, down)); }
    void Turn(float dx) {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::MouseMotion;
        e.delta = {dx, 0};
        world_.input().Push(e);
    }
    /// Stands the child at `at` facing `yaw`, with the camera behind it.
    void Place(Vec3 at, float yaw) {
        child_->transform().SetPositionAndRotation(at, engine::EulerToQuat({0, yaw, 0}));
        child_->GetComponent<engine::Rigidbody>()->SetVelocity(Vec3(0));
        rig_.followCamera->SetMainTarget(&child_->transform());
    }
    /// Whether a standing child fits at `at` without touching anything solid.
    bool Fits(Vec3 at) {
        std::array<engine::Collider*, 4> found{};
        const uint32_t solid = ~((1u << kCharacterLayer) | (1u << kCameraCushionLayer));
        for (float h : {0.45f, 0.8f, 1.15f})
            if (physics().OverlapSphere(at + Vec3(0, h, 0), kCharacterRadius + 0.05f, found, solid,
                                        engine::TriggerQuery::Ignore) > 0)
                return false;
        return true;
    }

    static std::shared_ptr<HomePlan> plan_;
    engine::World world_;
    HomeObjects objects_;
    PlayerRig rig_;
    GameObject* child_ = nullptr;
};
std::shared_ptr<HomePlan> HomeWalk::plan_;

TEST_F(HomeWalk, AtTheStartTheCameraStandsInTheHallBehindTheChild) {
    // At a high frame rate, as in a window; the front door is right behind the camera, under the wall over it.
    Place(plan_->playerStart, plan_->playerStartYaw);
    for (int i = 0; i < 430; ++i) world_.Step(1 / 144.0f);
    const engine::Bounds& hall = plan_->Room(HomeRoom::Hall).floor;
    const Vec3 c = rig_.camera->transform().position();
    EXPECT_GT(c.z, hall.min.z + 0.1f) << "the camera stands in the front wall";
    EXPECT_LT(c.y, hall.max.y - 0.1f);
    EXPECT_LT(c.z, child_->transform().position().z - 1.0f) << "the camera stands too close behind the child";
}

TEST_F(HomeWalk, SprintsThroughEveryDoorwayWithoutAHopOrASnag) {
    int crossings = 0;
    for (const HomeDoorway& d : plan_->doorways) {
        for (float way : {1.0f, -1.0f}) {
            const Vec3 across = (d.alongX ? Vec3(0, 0, 1) : Vec3(1, 0, 0)) * way;
            const float yaw = glm::degrees(std::atan2(across.x, across.z));
            const Vec3 from = d.centre - across * 2.2f;
            if (!Fits(from) || !Fits(d.centre + across * 2.2f)) continue;
            ++crossings;
            Place(from, yaw);
            Frames(20);
            Key(engine::Key::W, true);
            Key(engine::Key::LeftShift, true);
            float top = 0;
            bool leftTheGround = false;
            for (int i = 0; i < 120 && glm::dot(child_->transform().position() - d.centre, across) < 1.5f; ++i) {
                Frames(1);
                top = std::max(top, child_->transform().position().y);
                leftTheGround |= !PlayerRig::Controller(*child_).isGrounded;
            }
            Key(engine::Key::W, false);
            Key(engine::Key::LeftShift, false);
            const std::string where = fmt::format("doorway at {}, {} going {}", d.centre.x, d.centre.z, way);
            EXPECT_GT(glm::dot(child_->transform().position() - d.centre, across), 1.4f) << where << ": snagged";
            EXPECT_LT(top, 0.02f) << where << ": hopped over the seam";
            EXPECT_FALSE(leftTheGround) << where;
            Frames(30);
        }
    }
    EXPECT_GE(crossings, static_cast<int>(plan_->doorways.size()));
}

TEST_F(HomeWalk, TheCameraStaysOutOfTheWallsAndKeepsTheChildInViewInEveryRoom) {
    const auto& camera = *rig_.camera->GetComponent<engine::Camera>();
    // What the picture must not reach into or see through: the cushions are invisible, the walls are not.
    const uint32_t blockers = rig_.followCamera->cullingLayerv2 & ~(1u << kCameraCushionLayer);
    // The near plane's half diagonal, and a little more: a wall that close shows through.
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float eye = camera.nearClipPlane * tanHalf * std::sqrt(1 + camera.aspect() * camera.aspect()) * 1.2f;
    // What hangs from the ceilings has no collider, and the camera must not pass into it either.
    std::vector<engine::Bounds> hanging;
    for (const HomePiece& piece : plan_->pieces) {
        if (piece.support != HomePiece::Support::Ceiling) continue;
        engine::Bounds b = piece.mesh->ComputeBounds();
        b.min += piece.position;
        b.max += piece.position;
        hanging.push_back(b);
    }
    auto inHanging = [&hanging, eye](Vec3 c) {
        return std::any_of(hanging.begin(), hanging.end(), [&](const engine::Bounds& b) {
            return glm::all(glm::greaterThan(c, b.min - Vec3(eye))) && glm::all(glm::lessThan(c, b.max + Vec3(eye)));
        });
    };
    int spots = 0;
    for (const HomeRoomArea& room : plan_->rooms) {
        const engine::Bounds& f = room.floor;
        const float inset = kCharacterRadius + 0.15f;
        // Spots along each wall and in the corners, where the camera has the least room.
        std::vector<Vec3> along;
        for (float t = 0; t <= 1.001f; t += 0.25f) {
            const float x = f.min.x + inset + t * (f.Size().x - 2 * inset);
            const float z = f.min.z + inset + t * (f.Size().z - 2 * inset);
            along.push_back({x, 0, f.min.z + inset});
            along.push_back({x, 0, f.max.z - inset});
            along.push_back({f.min.x + inset, 0, z});
            along.push_back({f.max.x - inset, 0, z});
        }
        for (const Vec3& at : along) {
            if (!Fits(at)) continue;
            ++spots;
            Place(at, 0);
            Frames(20);
            bool inWall = false;
            int hidden = 0, outOfView = 0;
            for (int i = 0; i < 150; ++i) {
                Turn(16);
                Frames(1);
                const Vec3 c = rig_.camera->transform().position();
                std::array<engine::Collider*, 1> found{};
                inWall |= physics().OverlapSphere(c, eye, found, blockers, engine::TriggerQuery::Ignore) > 0;
                inWall |= inHanging(c);
                const Vec3 head = child_->transform().position() + Vec3(0, 1.35f, 0);
                if (physics().Linecast(c, head, blockers, engine::TriggerQuery::Ignore)) ++hidden;
                // With its back to a wall and the camera turned to the room, the child has the camera right over
                // its head, and no camera on a boom sees more of it; from a little further off the top of its head
                // is in the picture, and from further still its chest too.
                const float boom = rig_.followCamera->distance;
                for (auto [height, from] : {std::pair{1.4f, 0.8f}, std::pair{0.8f, 2.0f}}) {
                    const Vec3 v = camera.WorldToViewportPoint(child_->transform().position() + Vec3(0, height, 0));
                    if (boom >= from && (v.z < camera.nearClipPlane || v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1))
                        ++outOfView;
                }
            }
            const std::string where = fmt::format("{} at {:.1f}, {:.1f}", room.name, at.x, at.z);
            EXPECT_FALSE(inWall) << where << ": the camera stands in a wall";
            // A thin edge (an open door's, a shelf's top) may cross the line for a few frames of a whole turn.
            EXPECT_LE(hidden, 7) << where << ": something stands between the camera and the child";
            EXPECT_EQ(outOfView, 0) << where << ": the child leaves the picture";
        }
    }
    EXPECT_GT(spots, 40);
}

TEST_F(HomeWalk, ADoorSwingingOntoTheChildNeitherSweepsItAwayNorShutsItIn) {
    // The child stands in a door's swing, against the shut leaf or in the way of the open one, and the door is
    // used: it passes the child by, and the child walks through the doorway, or away from it, as it wanted to.
    int swings = 0;
    for (size_t i = 0; i < plan_->movingParts.size(); ++i) {
        const HomeMovingPart& part = plan_->movingParts[i];
        if (part.kind != HomeOpenableKind::Door && part.kind != HomeOpenableKind::SideDoor) continue;
        ++swings;
        auto* animator = objects_.openables[i]->GetComponent<engine::Animator>();
        const auto& states = animator->controller()->states;
        const engine::Quat frame = engine::EulerToQuat({0, part.yaw, 0});
        const Vec3 along = frame * Vec3(1, 0, 0);
        // The side the leaf swings to, and its middle when shut.
        const Vec3 opensTo = glm::normalize(frame * engine::EulerToQuat({0, part.openTurn, 0}) * Vec3(1, 0, 0));
        const Vec3 middle = part.hinge + along * (part.size.x / 2);
        const std::string door = part.name;

        // Shut, the child against it on the side it opens to; opened, it must not sweep the child into the
        // corner behind it: the child walks straight through the doorway.
        animator->Play(states[2].name);
        Frames(60);
        const Vec3 against = middle + opensTo * (kCharacterRadius + 0.05f);
        Place(against, glm::degrees(std::atan2(-opensTo.x, -opensTo.z)));
        Frames(10);
        animator->Play(states[1].name);
        Frames(60);
        Key(engine::Key::W, true);
        Frames(90);
        Key(engine::Key::W, false);
        EXPECT_GT(glm::dot(middle - child_->transform().position(), opensTo), 1.0f)
            << door << ": the opening leaf swept the child away from the doorway";

        // Open, the child where the leaf passes as it shuts; shut, the child walks back out into the room.
        const Vec3 inTheWay = part.hinge + opensTo * (part.size.x * 0.6f) + along * 0.5f;
        Place(inTheWay, glm::degrees(std::atan2(opensTo.x, opensTo.z)));
        Frames(10);
        animator->Play(states[2].name);
        Frames(60);
        Key(engine::Key::W, true);
        Frames(60);
        Key(engine::Key::W, false);
        EXPECT_GT(glm::dot(child_->transform().position() - inTheWay, opensTo), 1.0f)
            << door << ": the child could not walk away from the door that shut on it";
        // Clear of it, the shut leaf stops the child again.
        Place(child_->transform().position(), glm::degrees(std::atan2(-opensTo.x, -opensTo.z)));
        Key(engine::Key::W, true);
        Frames(90);
        Key(engine::Key::W, false);
        EXPECT_GT(glm::dot(child_->transform().position() - middle, opensTo), 0.2f)
            << door << ": the child walked through the shut door";
    }
    EXPECT_EQ(swings, 3);
}

}  // namespace
}  // namespace filiz
