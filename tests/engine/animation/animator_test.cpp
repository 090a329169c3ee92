/*
 * Runs the Animator inside a real World and checks what it leaves on transforms and components.
 * The helpers build looping one-second clips by hand and wrap them in controllers; the tests put
 * these on a hero object, with child objects as bones where needed, and step the world. Footsteps
 * sits on the same object as the Animator and records event arguments and root motion. The first
 * step starts the animator, so the tests that measure movement take that step before they note
 * where the hero stands.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// Two equal keys a second apart give the clip its length while the hand keeps still, so a change
// in the hand's height can come only from blending between clips.
ClipPtr Hold(std::string name, float height) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->loop = true;
    BoneTrack hand{"Hand"};
    hand.position = Vec3Curve{{{0, Vec3(0, height, 0)}, {1, Vec3(0, height, 0)}}};
    clip->tracks.push_back(hand);
    return clip;
}

// A walk whose root bone goes forward one metre a second.
ClipPtr Walk() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "walk";
    clip->loop = true;
    BoneTrack root{"Root"};
    // At the loop point the curve drops from z = 1 back to 0. Root motion has to carry on forward
    // there and not take the metre back.
    root.position = Vec3Curve{{{0, Vec3(0)}, {1, Vec3(0, 0, 1)}}};
    clip->tracks.push_back(root);
    return clip;
}

ControllerPtr OneState(ClipPtr clip) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorStateDesc s;
    s.name = "Main";
    s.motion = std::move(clip);
    c->states.push_back(s);
    return c;
}

GameObject& Child(World& world, std::string name, GameObject& parent) {
    GameObject& o = world.CreateObject(std::move(name));
    o.transform().SetParent(&parent.transform(), false);
    return o;
}

// Only records: it adds up the animator's steps without moving the object. That lets the root
// motion test tell a hero moved by the Animator from one left to its components.
class Footsteps : public Component {
public:
    std::vector<std::string> feet;
    int moves = 0;
    Vec3 travelled{0};
    void OnAnimatorMove() override {
        ++moves;
        // The delta covers a single step, so it has to be added in every callback: 50 calls of
        // 0.02 m make up one metre.
        travelled += gameObject().GetComponent<Animator>()->deltaPosition();
    }

protected:
    void ExposeMethods(MethodList& methods) override {
        // An animation event finds its method through this name, so the text must match the one in
        // the clip. std::get throws if the event carries something other than a string.
        methods.Add("FootDown", [this](const MethodArg& arg) { feet.push_back(std::get<std::string>(arg)); });
    }
};

void Frames(World& world, float seconds) {
    // The small margin keeps a rounded sum from adding a frame: 0.25 s is 15 frames, even if the
    // fifteenth sum lands just under 0.25.
    for (float t = 0; t < seconds - 1e-6f; t += kFrame) world.Step(kFrame);
}

}  // namespace

TEST(Animator, AnimationEventsReachTheMethodByName) {
    auto clip = std::make_shared<AnimationClip>(*Hold("steps", 0));
    clip->events = {{0.25f, "FootDown", "left"}, {0.75f, "FootDown", "right"}, {0.9f, "Sneeze"}};
    World world;
    GameObject& hero = world.CreateObject("Hero");
    auto& steps = hero.AddComponent<Footsteps>();
    hero.AddComponent<Animator>(OneState(clip));
    LogCapture log;
    // One and a half turns of the loop: left at 0.25, right at 0.75, left again at 1.25. Sneeze,
    // which has no method, comes due once at 0.9 and would next at 1.9, hence a single error, and
    // it must not hold up the events after it.
    Frames(world, 1.5f);
    EXPECT_EQ(steps.feet, (std::vector<std::string>{"left", "right", "left"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Sneeze", LogLevel::Error));
}

TEST(Animator, CrossFadeTakesItsTimeOnTheChildBones) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorStateDesc low{"Low", Hold("low", 0)};
    AnimatorStateDesc high{"High", Hold("high", 2)};
    controller->states = {low, high};
    World world;
    GameObject& hero = world.CreateObject("Hero");
    GameObject& arm = Child(world, "Arm", hero);
    // The hand lies two levels below the Animator while its track says just "Hand", so the bone
    // has to be found by name further down than the direct children.
    GameObject& hand = Child(world, "Hand", arm);
    auto& animator = hero.AddComponent<Animator>(controller);
    world.Step(kFrame);
    EXPECT_NEAR(hand.transform().localPosition().y, 0, 1e-5f);

    animator.CrossFade("High", 0.5f);
    Frames(world, 0.25f);
    EXPECT_TRUE(animator.IsInTransition());
    // Half of the 0.5 s fade gives 0 + 2 * 0.5 = 1. One frame moves the hand 2 / 30 = 0.067, so a
    // fade that is a whole frame early or late fails.
    EXPECT_NEAR(hand.transform().localPosition().y, 1, 0.05f);
    Frames(world, 0.25f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("High"));
    EXPECT_NEAR(hand.transform().localPosition().y, 2, 1e-5f);
    EXPECT_NEAR(arm.transform().localPosition().y, 0, 1e-6f);  // a bone no clip names is left alone
}

TEST(Animator, RootMotionInStepWithPhysics) {
    struct Case {
        bool byComponents;
        float expectedX;
    };
    for (const Case& c : {Case{false, 1.0f}, Case{true, 0.0f}}) {
        World world;
        GameObject& hero = world.CreateObject("Hero");
        hero.transform().SetEulerAngles({0, 90, 0});  // facing +x
        GameObject& root = Child(world, "Root", hero);
        auto& steps = hero.AddComponent<Footsteps>();
        auto& animator = hero.AddComponent<Animator>(OneState(Walk()));
        animator.updateMode = AnimatorUpdateMode::AnimatePhysics;
        animator.applyRootMotion = true;
        animator.rootMotionByComponents = c.byComponents;
        world.Step(0.02f);  // starts, and takes its first step
        // Clears what the starting step added, so that the counts below cover exactly the measured
        // second.
        steps.moves = 0;
        steps.travelled = Vec3(0);
        const float start = hero.transform().position().x;
        for (int i = 0; i < 60; ++i) world.Step(kFrame);  // one second: 50 physics steps
        EXPECT_EQ(steps.moves, 50);
        EXPECT_NEAR(steps.travelled.x, 1, 1e-3f);  // forward, turned with the object
        // When components take over the root motion the Animator leaves the transform alone, and
        // as Footsteps does not move it either, x stays where it was. The callback and its delta
        // come in both cases.
        EXPECT_NEAR(hero.transform().position().x - start, c.expectedX, 1e-3f);
        EXPECT_NEAR(root.transform().localPosition().z, 0, 1e-6f);  // the bone stays in place
    }
}

TEST(Animator, RootMotionWalksARigidBodyOverTheFloor) {
    World world;
    GameObject& floor = world.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>(Vec3(40, 1, 40));
    GameObject& hero = world.CreateObject("Hero");
    // The floor's top is at y = 0 and the capsule's lowest point is at the hero's origin (0.8 -
    // 1.6 / 2), so the hero drops 2 cm and then rests at y = 0.
    hero.transform().SetPosition({0, 0.02f, 0});
    Child(world, "Root", hero);
    auto& body = hero.AddComponent<Rigidbody>();
    body.constraints = kFreezeRotation;
    // Slippery while walking, as the character's controller makes it, so that friction does not eat the stride.
    auto slippy = std::make_shared<PhysicMaterial>("slippy");
    slippy->dynamicFriction = slippy->staticFriction = 0;
    // With Minimum the zero wins whatever friction the floor's own material has.
    slippy->frictionCombine = MaterialCombine::Minimum;
    hero.AddComponent<CapsuleCollider>(0.3f, 1.6f, Vec3(0, 0.8f, 0)).material = slippy;
    auto& animator = hero.AddComponent<Animator>(OneState(Walk()));
    animator.updateMode = AnimatorUpdateMode::AnimatePhysics;
    animator.applyRootMotion = true;
    world.Step(0.02f);  // starts, and takes its first step
    const float start = hero.transform().position().z;
    Frames(world, 2.0f);
    // The tolerance is a little more than the 0.02 m walked in one physics step, so one step more
    // or less at the end does not matter.
    EXPECT_NEAR(hero.transform().position().z - start, 2.0f, 0.03f);
    EXPECT_NEAR(hero.transform().position().y, 0, 0.02f);
}
