/*
 * Checks how opening and closing the pause panel drives the cursor, the follow camera and the
 * character controller. On opening, the listener notes what was already switched off; on closing,
 * it switches back on what it had switched off itself, and the cursor is captured again when the
 * child can walk on a device without touch. The listener learns of the controller and camera after
 * a short delay, so most tests let 0.3 s pass first. Later tests add a leaderboard, a different
 * wake order and a change of scene to the same flow.
 */
#include "game/menus/player_menu_listener.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/accounts/nick_name_holder.h"
#include "game/accounts/score_show_manager.h"
#include "game/core/cursor_keeper.h"
#include "game/core/game_manager.h"
#include "game/core/localization_title_setter.h"
#include "game/core/play_time.h"
#include "game/menus/screen_animation.h"
#include "game/player/motion_fixture.h"

using namespace engine;
using namespace filiz;

namespace {

/// A walking child with its follow camera, and the pause panel with its listener.
struct PauseListener : filiz::testing::MotionFixture {
    ScreenAnimation* panel = nullptr;
    PlayerMenuListener* listener = nullptr;

    void SetUp() override {
        // The base fixture goes first, since it provides the character handed to GameManager on
        // the next line.
        MotionFixture::SetUp();
        world.CreateObject("Game").AddComponent<GameManager>().Player = character->transform();
        GameObject& pause = world.CreateObject("Pause");
        pause.AddComponent<RectTransform>();
        panel = &pause.AddComponent<ScreenAnimation>();
        // The panel refuses to open without an end position, so no open event would reach the
        // listener.
        panel->EndPos = &world.CreateObject("Open").AddComponent<RectTransform>();
        panel->Key = engine::Key::Escape;
        listener = &pause.AddComponent<PlayerMenuListener>();
        world.input().SetCursorLock(CursorLockMode::Locked);
    }
    bool Captured() { return world.input().CursorLock() == CursorLockMode::Locked; }
};

// In these rows the cursor ends up captured exactly when the controller was on at opening and the
// device has no touch. Its state at opening does not decide it: the second row starts free and
// ends captured.
TEST_F(PauseListener, ClosingUndoesOnlyWhatOpeningChangedAndCapturesTheCursorForAWalkingChild) {
    struct Case {
        const char* what;
        bool lockedAtOpen;
        bool cameraOnAtOpen;
        bool controllerOnAtOpen;
        bool touch;
        bool capturedAfter;
    };
    const Case cases[] = {
        {"walking, cursor captured", true, true, true, false, true},
        {"walking, cursor free", false, true, true, false, true},
        {"a mission had switched both off", true, false, false, false, false},
        {"a mission had switched the camera off", true, false, true, false, true},
        {"a touch device", false, true, true, true, false},
    };
    Seconds(0.3f);
    ASSERT_EQ(listener->_input.Get(), cc) << "the controller is known after 0.2 s";
    ASSERT_EQ(listener->_camera.Get(), follow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.input().SetTouchSupported(c.touch);
        world.input().SetCursorLock(c.lockedAtOpen ? CursorLockMode::Locked : CursorLockMode::None);
        follow->SetEnabled(c.cameraOnAtOpen);
        cc->SetEnabled(c.controllerOnAtOpen);
        panel->SetOpen();
        EXPECT_FALSE(Captured());
        EXPECT_EQ(listener->isCursorLocked, c.lockedAtOpen);
        EXPECT_FALSE(follow->enabled());
        EXPECT_FALSE(cc->enabled());
        // The stop is forced just when the listener itself turns the controller off; one that a
        // mission had already switched off is left alone.
        EXPECT_EQ(cc->forceStop, c.controllerOnAtOpen);
        // These flags read the other way round from what one might expect: true means the part was
        // already off when the panel opened, so closing has nothing to restore. In the fourth row
        // isCameraOpen is true and isInputOpen is false, and closing brings back the controller
        // but not the camera.
        EXPECT_EQ(listener->isCameraOpen, !c.cameraOnAtOpen);
        EXPECT_EQ(listener->isInputOpen, !c.controllerOnAtOpen);
        Frames(3);
        EXPECT_FALSE(Captured()) << "free while the panel is open";

        panel->SetClose();
        EXPECT_EQ(follow->enabled(), c.cameraOnAtOpen);
        EXPECT_EQ(cc->enabled(), c.controllerOnAtOpen);
        EXPECT_FALSE(cc->forceStop);
        // True is also the resting value of both flags, so closing leaves nothing behind for the
        // next opening to misread.
        EXPECT_TRUE(listener->isCameraOpen && listener->isInputOpen);
        EXPECT_FALSE(listener->isCursorLocked);
        EXPECT_EQ(Captured(), c.capturedAfter);
        // The rows share one world, so whatever a row left switched off is turned on again, and
        // the closing slide gets time to run before the next opening.
        follow->SetEnabled(true);
        cc->SetEnabled(true);
        Frames(30);
    }
}

TEST_F(PauseListener, TheKeyFreezesTheChildAndReleasesItMidSlide) {
    Seconds(0.3f);
    // W is held down through both presses of Escape, so the child must walk on after the release
    // without a new key press.
    Key(engine::Key::W, true);
    Seconds(0.5f);
    Tap(engine::Key::Escape);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(cc->forceStop);
    // Shorter than the slide, so the second Escape arrives while the panel is still moving in.
    Seconds(0.2f);
    EXPECT_TRUE(panel->IsSliding());
    EXPECT_EQ(cc->input, Vec3(0)) << "W is held, but the move input is frozen";
    Tap(engine::Key::Escape);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_TRUE(cc->enabled());
    EXPECT_FALSE(cc->forceStop);
    EXPECT_TRUE(Captured());
    const Vec3 releasedAt = character->transform().position();
    Seconds(0.5f);
    Key(engine::Key::W, false);
    EXPECT_GT(glm::length(character->transform().position() - releasedAt), 0.3f) << "and walks on";
}

// Pause and leaderboard both free the cursor, and whichever closes first must not capture it while
// the other is open. The board saves the mode it finds, which is None because the pause opened
// before it, so putting that mode back cannot by itself give the captured end state.
TEST_F(PauseListener, TheLeaderboardAndThePauseClosedInEitherOrderLeaveAWalkingChildCaptured) {
    GameObject& boardObject = world.CreateObject("Leaderboard");
    auto& board = boardObject.AddComponent<ScoreShowManager>();
    board.Canvas = world.CreateObject("Board canvas");
    GameObject& total = world.CreateObject("Players");
    total.AddComponent<Text>();
    board.totalEntriesText = &total.AddComponent<LocalizationTitleSetter>();
    Seconds(0.3f);
    for (const bool boardFirst : {true, false}) {
        SCOPED_TRACE(boardFirst ? "board closed first" : "pause closed first");
        panel->SetOpen();
        listener->ShowList();
        EXPECT_EQ(board.SavedMode, CursorLockMode::None) << "the board saw the cursor free";
        if (boardFirst) {
            board.ClearAndClose();
            board.LockCursor();
            EXPECT_FALSE(Captured()) << "the pause is still open";
            panel->SetClose();
        } else {
            panel->SetClose();
            EXPECT_FALSE(Captured()) << "the board is still open";
            board.ClearAndClose();
            board.LockCursor();
        }
        EXPECT_TRUE(Captured());
        Frames(30);
    }
}

TEST_F(PauseListener, BeforeTheControllerIsKnownAToggleFreezesNothing) {
    // Two frames are too few for the delayed lookup, which the next line confirms. Opening then
    // has no controller to freeze, and closing must not act as if it had one.
    Frames(2);
    ASSERT_FALSE(listener->_input);
    panel->OpenClose();
    EXPECT_TRUE(cc->enabled());
    EXPECT_FALSE(cc->forceStop);
    EXPECT_TRUE(listener->isInputOpen);
    panel->OpenClose();
    EXPECT_TRUE(cc->enabled());
}

TEST_F(PauseListener, TheCloseAtWakeChangesNothing) {
    // SetUp leaves the cursor locked; it is freed here so that a wrong capture during the wake
    // would show.
    world.input().SetCursorLock(CursorLockMode::None);
    {
        // The listener wakes first here, so it hears the panel's own close at wake.
        World::WakeScope scope(world);
        GameObject& pause = world.CreateObject("Second pause");
        pause.AddComponent<RectTransform>();
        pause.AddComponent<PlayerMenuListener>();
        pause.AddComponent<ScreenAnimation>();
    }
    EXPECT_FALSE(Captured()) << "a close with no open before it settles nothing";
    EXPECT_TRUE(cc->enabled());
    EXPECT_TRUE(follow->enabled());
}

TEST_F(PauseListener, GoingToTheMenuFromTheOpenPanelKeepsTheCursorFreeAndTheRunRecord) {
    // The menu scene has to be in the catalog before GoToMainMenu asks for it.
    world.catalog().Add({"MainMenu", nullptr, [](World& w, const std::shared_ptr<void>&) { w.CreateObject("Menu"); }});
    auto& holder = world.CreateObject("Run record").AddComponent<NickNameHolder>();
    holder.NickName = "Çağrı";
    holder.TotalWrongQuestCount = 2;
    TimeHolderISO::Shared().Time = 64;
    Seconds(0.3f);
    Tap(engine::Key::Escape);
    panel->GoToMainMenu();
    Frames(2);
    EXPECT_EQ(world.ActiveScene().name, "MainMenu");
    EXPECT_FALSE(Captured());
    // Settling once more after the change of scene checks that the pause left open behind it does
    // not lead to a late capture.
    CursorKeeper::Of(world).Settle();
    EXPECT_FALSE(Captured()) << "never captured in the menu";
    ASSERT_TRUE(NickNameHolder::Instance);
    EXPECT_EQ(NickNameHolder::Instance->NickName, "Çağrı");
    EXPECT_EQ(NickNameHolder::Instance->TotalWrongQuestCount, 2);
    EXPECT_GE(TimeHolderISO::Shared().Time, 64);
    // The shared time holder outlives this world, so it is put back to 0 for the tests that
    // follow.
    TimeHolderISO::Shared().Time = 0;
}

}  // namespace
