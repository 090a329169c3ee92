/*
 * Works the furniture components in a live World and checks three results of each interaction: the
 * `open` flag, the animator state and the log line. HingeStates supplies a controller whose clips
 * turn a child named "Hinge", so the tests that animate create that child under the animated
 * object. The first test goes the whole way from key event through PlayerInteractableChecker to
 * the door. The second looks at the localized prompt alone, and the last calls InteractAction
 * directly on five kinds of furniture. A component's fields are set before the world steps or
 * before it is enabled again, because that is when they take effect.
 */
#include "game/player/openable_furniture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "../message_panel_stage.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/player/player_interactable_checker.h"

using namespace engine;
using namespace filiz;
using filiz::testing::MessagePanelStage;
using filiz::testing::TestWords;

namespace {

/// A panel on a hinge: the opening state swings it to 90 degrees in a second, the closing one back.
ControllerPtr HingeStates(const FurnitureStates& states) {
    // Makes a one-second clip with two keys about the y axis. The track's rotation starts as an
    // empty QuatCurve, not nullopt, because the next line writes through that optional; the two
    // nullopt channels leave the hinge's other transform values unanimated.
    auto swing = [](std::string name, float from, float to) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = 1;
        BoneTrack track{"Hinge", std::nullopt, QuatCurve{}, std::nullopt};
        track.rotation->keys = {{0, EulerToQuat({0, from, 0})}, {1, EulerToQuat({0, to, 0})}};
        clip->tracks.push_back(track);
        return ClipPtr(clip);
    };
    auto controller = std::make_shared<AnimatorController>();
    // Both keys are at 0 degrees here, so this state holds the panel shut without moving it.
    controller->states.push_back({"Closed", swing("Closed", 0, 0), 1, {}});
    controller->states.push_back({states.opening, swing(states.opening, 0, 90), 1, {}});
    controller->states.push_back({states.closing, swing(states.closing, 90, 0), 1, {}});
    return controller;
}

// One half of a key press. Callers push the down and the up separately, so the key stays held for
// the steps between them.
InputEvent E(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    e.key = engine::Key::E;
    return e;
}

// Both tables share one key, so a change of locale changes the text and nothing else. The tests
// read the Turkish entry before they select a locale.
const std::map<std::string, std::map<std::string, std::string>> kWords = {
    {"tr", {{"door.prompt", "Kapıyı açmak için E"}}},
    {"en", {{"door.prompt", "Press E to open the door"}}},
};

}  // namespace

TEST(OpenableFurniture, ADoorOpensAndClosesThroughItsAnimatorAndShowsItsPrompt) {
    TestWords words(kWords);
    World world;
    std::optional<World::WakeScope> building(world);  // as a scene is built: settings first, then wake
    MessagePanelStage messages(world);

    GameObject& door = world.CreateObject("Door");
    door.transform().SetPosition({0, 0, 1});
    // The layer has to agree with the checker's mask below, which is the single bit 1 <<
    // kInteractableLayer; on another layer the door would not be found.
    door.layer = kInteractableLayer;
    door.AddComponent<BoxCollider>(Vec3(1, 2, 0.1f));
    GameObject& hinge = world.CreateObject("Hinge", &door.transform());
    auto& animator = door.AddComponent<Animator>(HingeStates(opencloseDoor::kStates));
    auto& rule = door.AddComponent<opencloseDoor>();
    // The rule drives whichever animator it is handed, so the reference has to be in place before
    // the wake scope ends.
    rule.openandclose = animator;
    rule.localizedInteractionText = LocalizedString("door.prompt");
    rule.open = true;  // the scene's setting gives way to the closed start

    GameObject& character = world.CreateObject("Boy");
    auto& checker = character.AddComponent<PlayerInteractableChecker>();
    checker.detectionCenter = character.transform();
    checker.interactableLayer = 1u << kInteractableLayer;
    // Ends the wake scope: the components wake here, with the settings made above already in
    // place.
    building.reset();

    world.Step(0.02f);
    EXPECT_FALSE(rule.open);
    EXPECT_EQ(messages.Shown(), "Kapıyı açmak için E");
    EXPECT_TRUE(rule.CanInteract());

    LogCapture log;
    world.input().Push(E(InputEvent::Type::KeyDown));
    world.Step(0.02f);
    EXPECT_TRUE(rule.open);
    EXPECT_TRUE(log.Contains("you are opening the door", LogLevel::Info));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Opening"));
    world.input().Push(E(InputEvent::Type::KeyUp));
    // Ten steps of 0.02 s are a fifth of the one-second swing, which would be 18 degrees at a
    // steady rate. The wide bounds leave room for easing and for the step already taken, and still
    // catch a door that jumps straight to either end.
    for (int i = 0; i < 10; ++i) world.Step(0.02f);
    const float halfway = hinge.transform().localEulerAngles().y;
    EXPECT_GT(halfway, 5.0f);
    EXPECT_LT(halfway, 60.0f);

    // A second press before the swing ends closes it again, from the closing state's start.
    world.input().Push(E(InputEvent::Type::KeyDown));
    world.Step(0.02f);
    EXPECT_FALSE(rule.open);
    EXPECT_TRUE(log.Contains("you are closing the door", LogLevel::Info));
    const AnimatorStateInfo closing = animator.GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(closing.IsName("Closing"));
    // One step is 0.02 of the clip. Had the closing begun at the point matching the half-open
    // door, the time would read about 0.8.
    EXPECT_LT(closing.normalizedTime, 0.05f);
    world.input().Push(E(InputEvent::Type::KeyUp));
    // 1.2 seconds, longer than the closing clip, so the hinge has reached its last key.
    for (int i = 0; i < 60; ++i) world.Step(0.02f);
    EXPECT_NEAR(glm::angle(hinge.transform().localRotation()), 0.0f, 1e-3f);
}

TEST(OpenableFurniture, ThePromptFollowsTheLocaleAndIsEmptyWithoutAnEntry) {
    TestWords words(kWords);
    World world;
    auto& rule = world.CreateObject("Door").AddComponent<opencloseDoor>();
    rule.localizedInteractionText = LocalizedString();
    // The component is already awake when its key changes, so it is switched off and on to pick up
    // the new one.
    rule.SetEnabled(false);
    rule.SetEnabled(true);
    EXPECT_EQ(rule.GetInteractionText(), "");
    rule.localizedInteractionText = LocalizedString("door.prompt");
    rule.SetEnabled(false);
    rule.SetEnabled(true);
    EXPECT_EQ(rule.GetInteractionText(), "Kapıyı açmak için E");
    // No toggle this time: an enabled component follows the locale by itself.
    Localization::Current().SetSelectedLocale("en");
    EXPECT_EQ(rule.GetInteractionText(), "Press E to open the door");

    // Disabled, it stops listening.
    rule.SetEnabled(false);
    Localization::Current().SetSelectedLocale("tr");
    EXPECT_EQ(rule.GetInteractionText(), "Press E to open the door");
}

TEST(OpenableFurniture, EachMemberPlaysItsOwnStatesOnItsOwnAnimator) {
    // One kind of furniture. `make` is a function because each type has its own name for the
    // animator field; it returns the base class, so the loop below can treat them alike.
    struct Case {
        std::function<OpenableFurniture&(GameObject&, Animator&)> make;
        const char* opening;
        const char* closing;
        const char* openingLog;
    };
    const Case cases[] = {
        {[](GameObject& o, Animator& a) -> OpenableFurniture& {
             auto& c = o.AddComponent<ClosetopencloseDoor>();
             c.Closetopenandclose = a;
             return c;
         },
         "ClosetOpening", "ClosetClosing", "you are opening the door"},
        {[](GameObject& o, Animator& a) -> OpenableFurniture& {
             auto& c = o.AddComponent<OvenFlip>();
             c.openandcloseoven = a;
             return c;
         },
         "OpenOven", "ClosingOven", "you are opening the Window"},
        {[](GameObject& o, Animator& a) -> OpenableFurniture& {
             auto& c = o.AddComponent<BRGlassDoor>();
             c.openandclose = a;
             return c;
         },
         "BRGlassDoorOpen", "BRGlassDoorClose", "you are opening"},
        {[](GameObject& o, Animator& a) -> OpenableFurniture& {
             auto& c = o.AddComponent<opencloseDoor>();
             c.openandclose = a;
             return c;
         },
         "Opening", "Closing", "you are opening the door"},
        {[](GameObject& o, Animator& a) -> OpenableFurniture& {
             auto& c = o.AddComponent<opencloseDoor1>();
             c.openandclose1 = a;
             return c;
         },
         "Opening 1", "Closing 1", "you are opening the door"},
    };
    // A separate table object used for lookups, filled from the locale files among the test
    // assets.
    Localization shipped;
    ASSERT_TRUE(shipped.Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        World world;
        GameObject& piece = world.CreateObject("Piece");
        world.CreateObject("Hinge", &piece.transform());
        // HingeStates reads just the two state names, so the remaining fields can stay blank. The
        // animator must exist before `make`, which stores it in the component.
        auto& animator = piece.AddComponent<Animator>(HingeStates({c.opening, c.closing, "", "", nullptr}));
        OpenableFurniture& rule = c.make(piece, animator);
        // Its prompt is in every shipped language unless the scene gives another.
        for (const char* code : {"tr", "en"})
            EXPECT_TRUE(shipped.Find(code, rule.localizedInteractionText.key())) << code;
        // Lets the component start first: as the door test shows, starting sets `open` to false,
        // which would otherwise undo the action.
        world.Step(0.02f);
        LogCapture log;
        rule.InteractAction(nullptr);
        EXPECT_TRUE(log.Contains(c.openingLog, LogLevel::Info));
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName(c.opening));
        rule.InteractAction(nullptr);
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName(c.closing));
        // Two actions bring the flag back to closed, without waiting for the opening clip to end.
        EXPECT_FALSE(rule.open);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
}
