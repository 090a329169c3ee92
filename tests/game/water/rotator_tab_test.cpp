/*
 * Turns a tap handle between its starting rotation and TargetRotation in frames of 0.02 seconds,
 * and records what its state event reports. A use, a direct call or a write to switch_Mode only
 * asks for a turn; the turning happens in the frames that follow. When a turn ends, the mode goes
 * back to None, previousMode keeps the finished one and the event is raised. The next use reads
 * previousMode to choose the direction, so the tests depend on the order of requests and finished
 * turns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/world.h"
#include "game/message_panel_stage.h"
#include "game/water/common/rotator_tab.h"

using namespace engine;
using namespace filiz;

namespace {

float AngleBetween(Quat a, Quat b) {
    return 2.0f * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)) * kRadToDeg;
}

struct TapFixture : ::testing::Test {
    World world;
    GameObject* handle = nullptr;
    RotatorTab* tap = nullptr;
    std::vector<bool> told;  ///< isOpen of every state change, in order
    const Quat closed = EulerToQuat({0, 30, 0});
    // A quarter turn from closed, so half a turn is 45 degrees.
    const Quat open = EulerToQuat({0, 120, 0});

    void SetUp() override {
        handle = &world.CreateObject("Tap handle");
        handle->transform().SetRotation(closed);
        tap = &handle->AddComponent<RotatorTab>();
        tap->TargetRotation = open;
        tap->OnTabStateChanged.ConnectForever([this](RotatorTab* sender, bool isOpen) {
            EXPECT_EQ(sender, tap);
            told.push_back(isOpen);
        });
        world.Step(0.02f);
    }
    /// Steps until the next state change and says how many seconds of frames it took; -1 after `limit` seconds.
    float UntilTold(float limit = 5) {
        // Only changes that come after this call count; one recorded earlier does not end the
        // wait.
        const size_t before = told.size();
        for (int frame = 1; frame <= static_cast<int>(limit / 0.02f); ++frame) {
            world.Step(0.02f);
            if (told.size() > before) return static_cast<float>(frame) * 0.02f;
        }
        return -1;
    }
    [[nodiscard]] Quat Rotation() const { return handle->transform().rotation(); }
};

}  // namespace

TEST_F(TapFixture, UsesToggleOpenShutOpenAndAQuarterTurnAt90DegreesASecondTakesASecondAndLandsExactly) {
    tap->InteractAction(nullptr);
    // One second is 50 frames, and the tolerance allows two frames either way.
    EXPECT_NEAR(UntilTold(), 1.0f, 0.041f);
    EXPECT_EQ(told, (std::vector<bool>{true}));
    // Compared without tolerance: the turn has to end on the target itself, not just near it.
    EXPECT_EQ(Rotation(), open);
    EXPECT_TRUE(tap->isTabOpen);
    EXPECT_FALSE(tap->isRotating);
    EXPECT_EQ(tap->switch_Mode, RotatorMode::None);
    EXPECT_EQ(tap->previousMode, RotatorMode::Rotate);

    tap->InteractAction(nullptr);
    EXPECT_NEAR(UntilTold(), 1.0f, 0.041f);
    EXPECT_EQ(Rotation(), closed);
    EXPECT_FALSE(tap->isTabOpen);

    tap->InteractAction(nullptr);
    UntilTold();
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
}

TEST_F(TapFixture, HalfWayTheHandleHasTurnedHalfAndAUseThenAsksForTheSameTurnAgain) {
    tap->InteractAction(nullptr);
    for (int i = 0; i < 25; ++i) world.Step(0.02f);
    EXPECT_TRUE(tap->isRotating);
    // 25 frames are half a second, or 45 degrees at 90 a second. One frame turns 1.8 degrees, so
    // the tolerance covers one frame.
    EXPECT_NEAR(AngleBetween(Rotation(), closed), 45.0f, 2.0f);

    tap->InteractAction(nullptr);  // reads the last finished turn: none, so open once more
    EXPECT_EQ(tap->switch_Mode, RotatorMode::Rotate);
    UntilTold();
    // The handle is open by now, so a request that had survived would have ended at once and been
    // told in the next frame.
    EXPECT_EQ(UntilTold(1), -1) << "the request made during the turn was dropped when it ended";
    EXPECT_EQ(told, (std::vector<bool>{true}));
}

TEST_F(TapFixture, RequestsForTheStateItIsInEndAtOnceAndTellItAgain) {
    // Closing a closed handle: told in the very next frame, and the toggle now reads a closing.
    tap->SetCloseTab();
    EXPECT_NEAR(UntilTold(), 0.02f, 1e-4f);
    EXPECT_EQ(told, (std::vector<bool>{false}));
    EXPECT_EQ(tap->previousMode, RotatorMode::BaseMode);
    tap->InteractAction(nullptr);
    // The last finished turn was a closing, so this use asks for an opening.
    EXPECT_EQ(tap->switch_Mode, RotatorMode::Rotate);
    UntilTold();

    tap->SetOpenTab();
    EXPECT_NEAR(UntilTold(), 0.02f, 1e-4f);
    EXPECT_EQ(told, (std::vector<bool>{false, true, true}));
}

TEST_F(TapFixture, ALockedHandleIgnoresUsesButStillTurnsForItsMission) {
    tap->SetInteractMode(false);
    tap->InteractAction(nullptr);
    EXPECT_EQ(tap->switch_Mode, RotatorMode::None);
    // A full turn takes one second, so silence for 1.5 seconds means that none was started.
    EXPECT_EQ(UntilTold(1.5f), -1);

    tap->SetOpenTab();
    UntilTold();
    tap->switch_Mode = RotatorMode::BaseMode;  // as a mission writes it
    UntilTold();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(TapFixture, AListenerMayAskForTheNextTurnFromItsHandlerAndItStartsTheNextFrame) {
    Connection back = tap->OnTabStateChanged.Connect([this](RotatorTab*, bool isOpen) {
        // Asks only after an opening. Without the condition the report of the closing would ask
        // for another closing, which ends at once and reports again, without end.
        if (isOpen) tap->switch_Mode = RotatorMode::BaseMode;
    });
    tap->SetOpenTab();
    UntilTold();
    // A request made during the turn is dropped at its end, but this one survives, so the mode
    // must be cleared before the event is raised.
    EXPECT_EQ(tap->switch_Mode, RotatorMode::BaseMode);
    EXPECT_FALSE(tap->isRotating);
    world.Step(0.02f);
    EXPECT_TRUE(tap->isRotating);
    UntilTold();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(Rotation(), closed);
}

TEST_F(TapFixture, ATargetEqualToTheStartReportsOpenAfterEveryTurn) {
    tap->TargetRotation = closed;
    tap->InteractAction(nullptr);
    UntilTold();
    tap->InteractAction(nullptr);
    UntilTold();
    // The second use asks for a closing and is still told as open: the report compares the
    // rotation with the target and does not go by the mode.
    EXPECT_EQ(told, (std::vector<bool>{true, true}));
}

TEST_F(TapFixture, AHandleHiddenMidTurnFinishesTheTurnOnceItIsShownAgain) {
    tap->InteractAction(nullptr);
    // Ten frames turn about 18 of the 90 degrees, so the handle is hidden well before the end.
    for (int i = 0; i < 10; ++i) world.Step(0.02f);
    handle->SetActive(false);
    for (int i = 0; i < 10; ++i) world.Step(0.02f);
    EXPECT_TRUE(told.empty());
    handle->SetActive(true);
    // Being above 0 also rules out the -1 of a turn that never ended.
    EXPECT_GT(UntilTold(), 0.0f);
    EXPECT_EQ(told, (std::vector<bool>{true}));
    EXPECT_EQ(Rotation(), open);
}

TEST(RotatorTabPrompt, FollowsItsLocalizedTextAndShowsItWhenTargeted) {
    filiz::testing::TestWords words({{"tr", {{"tap.turn", "Musluğu çevir"}}}, {"en", {{"tap.turn", "Turn the tap"}}}});
    World world;
    filiz::testing::MessagePanelStage panel(world);
    RotatorTab& plain = world.CreateObject("Plain").AddComponent<RotatorTab>();
    GameObject& object = world.CreateObject("Kitchen tap");
    // The object stays inactive until its text entry is set, so the entry is already there when
    // the component becomes active.
    object.SetActive(false);
    RotatorTab& tap = object.AddComponent<RotatorTab>();
    tap.interactTextLocalized = LocalizedString("tap.turn");
    object.SetActive(true);
    EXPECT_EQ(plain.GetInteractionText(), "Rotate") << "no entry keeps the default";
    EXPECT_EQ(tap.GetInteractionText(), "Musluğu çevir");
    Localization::Current().SetSelectedLocale("en");
    // No frame runs between the change of language and this read, so the prompt follows at once.
    EXPECT_EQ(tap.GetInteractionText(), "Turn the tap");
    world.Step(0.02f);
    // Interact shows the prompt on the panel; turning the handle is left to InteractAction.
    tap.Interact();
    EXPECT_EQ(panel.Shown(), "Turn the tap");
}
