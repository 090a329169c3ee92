#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "game/player/interactable.h"
#include "game/player/just_interactor.h"
#include "game/player/player_interactable_checker.h"

using namespace engine;
using namespace filiz;

namespace {

/// A usable object that writes every notice it receives into a shared trace.
class Probe : public Component, public IInteractable {
public:
    Probe(std::vector<std::string>& trace, bool usable = true) : trace_(&trace), usable_(usable) {}
    [[nodiscard]] bool CanInteract() const override { return usable_; }
    void Interact() override { Note("Interact"); }
    void OnInteractExit() override { Note("Exit"); }
    void InteractAction(GameObject* player) override { Note("Action(" + (player ? player->name : "none") + ")"); }
    [[nodiscard]] std::string GetInteractionText() const override { return gameObject().name; }

private:
    void Note(const std::string& what) { trace_->push_back(gameObject().name + "." + what); }
    std::vector<std::string>* trace_;
    bool usable_;
};

InputEvent Key(InputEvent::Type type, engine::Key key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    return e;
}

struct CheckerFixture : ::testing::Test {
    World world;
    std::vector<std::string> trace;
    GameObject* character = nullptr;
    PlayerInteractableChecker* checker = nullptr;

    void SetUp() override {
        character = &world.CreateObject("Character");
        GameObject& chest = world.CreateObject("Chest", &character->transform());
        chest.transform().SetLocalPosition({0, 1, 0});
        checker = &character->AddComponent<PlayerInteractableChecker>();
        checker->detectionCenter = chest.transform();
        checker->detectionRadius = 1.5f;
        checker->interactableLayer = 1u << kInteractableLayer;
    }
    /// A usable ball of the given radius whose origin is at `position`.
    GameObject& Usable(const std::string& name, Vec3 position, float radius = 0.2f, bool canInteract = true) {
        GameObject& o = Solid(name, position, radius);
        o.AddComponent<Probe>(trace, canInteract);
        return o;
    }
    /// A collider on the interactable layer with nothing to use on it.
    GameObject& Solid(const std::string& name, Vec3 position, float radius = 0.2f) {
        GameObject& o = world.CreateObject(name);
        o.layer = kInteractableLayer;
        o.transform().SetPosition(position);
        o.AddComponent<SphereCollider>(radius);
        return o;
    }
    void MoveTo(Vec3 p) { character->transform().SetPosition(p); }
    /// One frame; the trace holds only what happened in it.
    std::vector<std::string> Frame() {
        trace.clear();
        world.Step(0.02f);
        return trace;
    }
    void PressE() { world.input().Push(Key(InputEvent::Type::KeyDown, engine::Key::E)); }
    void ReleaseE() { world.input().Push(Key(InputEvent::Type::KeyUp, engine::Key::E)); }
};

using Trace = std::vector<std::string>;

}  // namespace

TEST_F(CheckerFixture, TheNearestIsTargetedAndThePreviousHearsOnceThatItIsNoLonger) {
    Usable("A", {1, 1, 0});
    Usable("B", {3, 1, 0});
    EXPECT_EQ(Frame(), (Trace{"A.Interact"}));
    EXPECT_EQ(Frame(), (Trace{"A.Interact"}));

    // Straight from A to B in one frame: the exit notice comes first.
    MoveTo({2.6f, 0, 0});
    EXPECT_EQ(Frame(), (Trace{"A.Exit", "B.Interact"}));

    MoveTo({20, 0, 0});
    EXPECT_EQ(Frame(), (Trace{"B.Exit"}));
    EXPECT_EQ(Frame(), Trace{});
    EXPECT_EQ(checker->Hitcount(), 0);
}

TEST_F(CheckerFixture, TheObjectsOriginDecidesNotItsSurfaceAndATieKeepsTheNearerSurface) {
    // A wide ball whose surface is nearer than the small one's but whose origin lies farther.
    Usable("Wide", {0, 1, 1.4f}, 1.3f);
    Usable("Small", {0.9f, 1, 0});
    EXPECT_EQ(Frame(), (Trace{"Small.Interact"}));

    // Two origins equally far: the first slot, which the overlap gives to the nearer surface, wins.
    MoveTo({10, 0, 0});
    Usable("Big", {10, 1, 1.0f}, 0.6f);
    Usable("Tiny", {10, 1, -1.0f}, 0.1f);
    EXPECT_EQ(Frame(), (Trace{"Small.Exit", "Big.Interact"}));
}

TEST_F(CheckerFixture, OnlyTheThreeNearestCollidersAreWeighedSoNothingIsUsedBehindAWall) {
    // What stands between the player and an object is nearer, and fills the search's slots.
    Usable("Oven", {1.2f, 1, 0});
    Solid("Wall1", {0.5f, 1, 0.3f});
    Solid("Wall2", {0.5f, 1, -0.3f});
    EXPECT_EQ(Frame(), (Trace{"Oven.Interact"}));
    Solid("Wall3", {0.5f, 1, 0});
    EXPECT_EQ(Frame(), (Trace{"Oven.Exit"}));
    EXPECT_EQ(checker->Hitcount(), 3);
}

TEST_F(CheckerFixture, EUsesTheTargetWithTheCharacterAndDoesNothingWithNothingInRange) {
    Usable("Door", {1, 1, 0});
    MoveTo({20, 0, 0});
    PressE();
    EXPECT_EQ(Frame(), Trace{});
    ReleaseE();
    Frame();

    // Reaching the door on the frame E goes down: the prompt, then the action.
    MoveTo({0, 0, 0});
    PressE();
    EXPECT_EQ(Frame(), (Trace{"Door.Interact", "Door.Action(Character)"}));
    // Held, it does not repeat.
    EXPECT_EQ(Frame(), (Trace{"Door.Interact"}));
}

TEST_F(CheckerFixture, AnEWrittenIntoATextFieldUsesNothing) {
    Usable("Door", {1, 1, 0});
    world.input().SetTextFocus(true);
    PressE();
    EXPECT_EQ(Frame(), (Trace{"Door.Interact"}));
}

TEST_F(CheckerFixture, AnUnusableObjectIsStillFoundPromptedAndUsed) {
    Usable("Locked", {1, 1, 0}, 0.2f, /*canInteract=*/false);
    PressE();
    EXPECT_EQ(Frame(), (Trace{"Locked.Interact", "Locked.Action(Character)"}));
}

TEST_F(CheckerFixture, TheButtonUsesTheNearestWithoutAPromptAndKeepsTheRememberedTarget) {
    Usable("A", {1, 1, 0});
    Frame();
    trace.clear();
    checker->Interact();
    EXPECT_EQ(trace, (Trace{"A.Action(Character)"}));

    // The remembered target still hears that it is left behind.
    MoveTo({20, 0, 0});
    EXPECT_EQ(Frame(), (Trace{"A.Exit"}));
    trace.clear();
    checker->Interact();
    EXPECT_EQ(trace, Trace{});
}

TEST_F(CheckerFixture, WithoutADetectionCentreItWarnsEachFrameAndTellsNoOne) {
    Usable("A", {1, 1, 0});
    Frame();
    checker->detectionCenter.Reset();
    MoveTo({20, 0, 0});
    LogCapture log;
    EXPECT_EQ(Frame(), Trace{});
    EXPECT_EQ(Frame(), Trace{});
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("Detection Center is not assigned.", LogLevel::Warning));
    checker->Interact();
    EXPECT_TRUE(trace.empty());
}

TEST_F(CheckerFixture, ATargetDestroyedMeanwhileIsSentNothing) {
    GameObject& a = Usable("A", {1, 1, 0});
    Frame();
    world.Destroy(a);  // at the end of the next frame
    EXPECT_EQ(Frame(), (Trace{"A.Interact"}));
    EXPECT_EQ(Frame(), Trace{});
    EXPECT_EQ(checker->CurrentTarget(), nullptr);
}

TEST(JustInteractor, HoversEveryFrameAndOnTheClickFrameOnlyUses) {
    World world;
    std::vector<std::string> trace;
    GameObject& eye = world.CreateObject("Eye");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    GameObject& hand = world.CreateObject("Hand");
    auto& pointer = hand.AddComponent<JustInteractor>();
    pointer.interactableLayer = 1u << kInteractableLayer;
    GameObject& screw = world.CreateObject("Screw");
    screw.layer = kInteractableLayer;
    screw.transform().SetPosition({0, 0, 5});
    screw.AddComponent<SphereCollider>(0.5f);
    screw.AddComponent<Probe>(trace, false);

    const Vec2 centre = world.System<RenderSystem>().TargetSize(0) * 0.5f;
    InputEvent move;
    move.type = InputEvent::Type::MouseMove;
    move.position = centre;
    world.input().Push(move);
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"Screw.Interact", "Screw.Interact"}));

    trace.clear();
    InputEvent click = move;
    click.type = InputEvent::Type::MouseDown;
    world.input().Push(click);
    world.Step(0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"Screw.Action(Hand)"}));

    // Off the object: nothing at all.
    trace.clear();
    move.position = {1, 1};
    world.input().Push(move);
    world.Step(0.02f);
    EXPECT_TRUE(trace.empty());
}
