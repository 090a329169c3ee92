// The pause screen as a level has it: Escape or the touch button slides it in and freezes the child, the board
// opens over it and fills from the database, and however the panels are closed a walking child has the cursor.
#include "scenes/common/pause_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/storage/document_database.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/accounts/score_show_manager.h"
#include "game/accounts/user_data.h"
#include "game/core/game_manager.h"
#include "game/menus/screen_animation.h"
#include "game/player/v_third_person_camera.h"
#include "game/player/v_third_person_controller.h"
#include "game/player/v_third_person_input.h"
#include "scenes/common/leaderboard_panel.h"
#include "scenes/common/level_kit.h"
#include "scenes/common/mission_closeup.h"

namespace filiz {
namespace {

using engine::Key;
using engine::Vec2;
using engine::Vec3;

// Holds one world that is stepped by hand. The kit, the board and the close-up are empty until
// Load runs, so a test calls Load before touching them. What the level must find at its start,
// such as a window size, score records or another scene, is set before that call.
class Pause : public ::testing::Test {
protected:
    engine::World world;
    LevelKit kit;
    LeaderboardPanel board;
    MissionCloseUp* closeUp = nullptr;

    void SetUp() override {
        // The two stores are reached through static calls and not through the world, so records or
        // settings left by one test could be read by the next. They are replaced on both sides of
        // a test.
        engine::Prefs::Install(nullptr);
        engine::Documents::Install(nullptr);
    }
    void TearDown() override {
        // GoogleTest runs this before it destroys the fixture, so the world is still alive while
        // the stores are replaced.
        engine::Documents::Install(nullptr);
        engine::Prefs::Install(nullptr);
    }

    /// The run's services, then a level with a floor, the kit and a mission's close-up, as the game builds them.
    void Load(bool touch = false) {
        // The device's touch support and the stored input mode are set together, and before the
        // level is built, so that nothing in the level starts with one saying touch and the other
        // saying keys.
        world.input().SetTouchSupported(touch);
        engine::Prefs::Current().SetInt(vThirdPersonInput::kModeKey, touch ? 1 : 0);
        // Built straight into the world, outside the level's own builder, because the board
        // belongs to the run. The main menu test relies on it outliving the level.
        board = BuildLeaderboardPanel(world);
        // This runs inside LoadSceneNow and fills the fixture's own kit and closeUp, so both are
        // ready once that call returns.
        world.catalog().Add({"Level", nullptr, [this](engine::World& w, const std::shared_ptr<void>&) {
                                 engine::GameObject& floor = w.CreateObject("Floor");
                                 // The box is one metre thick and centred at -0.5, so its top lies
                                 // at y = 0, the height of the start position. It reaches 20 m
                                 // from the origin each way.
                                 floor.transform().SetPosition({0, -0.5f, 0});
                                 floor.AddComponent<engine::BoxCollider>(Vec3(40, 1, 40));
                                 kit = BuildLevelKit(w, {.start = {0, 0, 0}});
                                 // The close-up takes its rig, guide and canvas from the kit, so
                                 // the kit has to be built first.
                                 closeUp = &BuildMissionCloseUp(w, kit.rig, kit.guide, *kit.canvas,
                                                                {.position = {4, 2, 0}, .lookAt = {4, 0.8f, 2}});
                             }});
        ASSERT_TRUE(world.LoadSceneNow("Level"));
        Seconds(1.5);  // the child settles and the listener and the touch button find their targets
    }

    // Measures by the world's clock and not by a number of steps, so the clock must go on running
    // under an open pause panel or this loop would not end. It may overshoot by up to one step of
    // 1/60 s.
    void Seconds(double s) {
        const double until = world.time().time + s;
        while (world.time().time < until) world.Step(1.0f / 60);
    }
    void Escape() {
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::KeyDown;
        e.key = Key::Escape;
        // Down and up are both queued before the next step, so one call is one short press and the
        // key is not still held when the next call comes.
        world.input().Push(e);
        e.type = engine::InputEvent::Type::KeyUp;
        world.input().Push(e);
        Seconds(0.7);  // past the slide
    }
    // The press goes straight to the button and would work even on a covered one. The check for a
    // reachable point is therefore what ties a click to what a person could do. A failed assertion
    // returns from here without pressing, and the calling test runs on, marked as failed.
    void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        world.System<engine::UiSystem>().ForceLayout();
        ASSERT_TRUE(world.System<engine::UiSystem>().ReachablePoint(button->gameObject()))
            << button->gameObject().name << " is hidden or covered";
        button->Press();
        Seconds(0.7);
    }
    /// Metres the child covers in a second of holding W.
    float Walk() {
        // The distance is the straight line over the ground between start and end. Height is left
        // out, so settling on the floor does not count, and the direction the camera faces does
        // not matter.
        const Vec3 from = GameManager::Instance->Player->position();
        engine::InputEvent e;
        e.type = engine::InputEvent::Type::KeyDown;
        e.key = Key::W;
        world.input().Push(e);
        Seconds(1.0);
        e.type = engine::InputEvent::Type::KeyUp;
        world.input().Push(e);
        // The child comes to rest before the end is read, and the next step of a test starts with
        // W released.
        Seconds(0.3);
        const Vec3 to = GameManager::Instance->Player->position();
        return glm::length(Vec2(to.x - from.x, to.z - from.z));
    }
    [[nodiscard]] bool Captured() { return world.input().CursorCaptured(); }
    // Looked up through the current player each time, so it is the controller of whichever child
    // is shown.
    [[nodiscard]] vThirdPersonController& Controller() {
        return *GameManager::Instance->Player->gameObject().GetComponent<vThirdPersonController>();
    }
    [[nodiscard]] engine::Rect CardOnScreen() {
        // The rectangle is read just after a forced layout, so it belongs to the present state of
        // the slide. The panel slides off to the left: a card 400 wide at x = -400 has its right
        // edge at 0 and counts as closed, while x of 0 or more means its left edge is on the
        // screen.
        world.System<engine::UiSystem>().ForceLayout();
        return engine::RequireRect(kit.pause.screen->gameObject()).ScreenRect();
    }
    [[nodiscard]] bool BoardOpen() const { return board.canvas->activeSelf(); }
};

TEST_F(Pause, EscapeSlidesThePanelInAndOutAndFreezesTheChildMeanwhile) {
    Load();
    ASSERT_EQ(world.FindObjectOfType<ScreenAnimation>(), kit.pause.screen) << "the touch button's search finds it";
    ASSERT_TRUE(Captured()) << "the follow camera captures the cursor at its start";
    EXPECT_LE(CardOnScreen().Max().x, 0.0f) << "closed after wake";

    Escape();
    EXPECT_TRUE(kit.pause.screen->IsOpen());
    EXPECT_GE(CardOnScreen().x, 0.0f);
    EXPECT_FALSE(Captured());
    EXPECT_TRUE(Controller().forceStop);
    EXPECT_FALSE(kit.rig.followCamera->enabled());
    // W is really held here, so this proves that the stop works and not only that the flag is set.
    // The small allowance is far below the half metre asked of a free child further down.
    EXPECT_LT(Walk(), 0.05f) << "the child stands still under the open panel";

    Escape();
    EXPECT_FALSE(kit.pause.screen->IsOpen());
    EXPECT_LE(CardOnScreen().Max().x, 0.0f);
    EXPECT_TRUE(Captured());
    EXPECT_FALSE(Controller().forceStop);
    EXPECT_TRUE(kit.rig.followCamera->enabled());
    EXPECT_GT(Walk(), 0.5f);
}

TEST_F(Pause, ACloseUpThatLeavesByEscapeKeepsItAndOneThatDoesNotLetsThePauseOpen) {
    Load();
    closeUp->Enter();
    // A few frames let the close-up take over before the key arrives.
    Seconds(0.1);
    Escape();
    EXPECT_FALSE(closeUp->IsIn()) << "the close-up took the press";
    EXPECT_FALSE(kit.pause.screen->IsOpen()) << "and the same press did not open the pause";
    EXPECT_TRUE(Captured());

    closeUp->escapeLeaves = false;
    closeUp->Enter();
    Seconds(0.1);
    Escape();
    EXPECT_TRUE(closeUp->IsIn());
    EXPECT_TRUE(kit.pause.screen->IsOpen());
    Escape();
    EXPECT_FALSE(kit.pause.screen->IsOpen());
    // Two things can keep the cursor free, the panel and the close-up. Closing one must not
    // capture it while the other is still there, and it comes back only after Leave below.
    EXPECT_FALSE(Captured()) << "the close-up still plays, with the cursor free";
    closeUp->Leave();
    Seconds(0.1);
    EXPECT_TRUE(Captured());
    EXPECT_GT(Walk(), 0.5f);

    // A mission that ends its close-up by itself under the open pause does not capture the cursor under it.
    closeUp->Enter();
    Seconds(0.1);
    // escapeLeaves is still false from above, so this press opens the pause and the close-up stays
    // in. Leave then comes first and the panel closes last, the reverse of the order just tested.
    Escape();
    closeUp->Leave();
    Seconds(0.1);
    EXPECT_TRUE(kit.pause.screen->IsOpen());
    EXPECT_FALSE(Captured());
    Escape();
    EXPECT_TRUE(Captured());
    EXPECT_GT(Walk(), 0.5f);
}

TEST_F(Pause, TheBoardFillsFromTheDatabaseOverTheOpenPanelAndEscapeClosesItFirst) {
    engine::DocumentDatabase& db = engine::Documents::Current();
    // The records are out of order so that sorting shows. "Çağrı" must be cut after three letters,
    // not three bytes, which would leave "Ça". "Su" is shorter than the cut and is shown whole
    // before the stars. Zero is still a result and keeps its row, while -3 loses it.
    const std::vector<std::pair<std::string, float>> records = {
        {"Zeynep", 71.5f}, {"Çağrı", 96.5f}, {"<b>Ece", 90.25f}, {"Su", 0}, {"Kaan", -3},
    };
    for (const auto& [name, result] : records) {
        UserData record{name, result, 2};
        db.Set(kScoreCollection, name, record.ToFields(), [](engine::TaskResult<engine::NoValue>) {});
    }
    // The writes finish before the level loads, so the board opened later finds all five records.
    db.WaitAndDeliver();
    Load();

    Escape();
    Click(kit.pause.leaderboard);
    ASSERT_TRUE(BoardOpen());
    std::vector<std::string> shown;
    for (engine::Transform* row : board.rows->children()) {
        auto* entry = row->gameObject().GetComponent<ScoreEntry>();
        // The column also holds the "Empty" note, which has no ScoreEntry and is passed over.
        if (!entry) continue;
        EXPECT_FALSE(entry->usernameText->rich) << "a name is never read as markup";
        shown.push_back(entry->rankText->text + " " + entry->usernameText->text + " " + entry->timeText->text);
    }
    // Best first, a negative result left out; the first three carry medals.
    EXPECT_EQ(shown, (std::vector<std::string>{"1 Çağ***** 96.50s", "2 <b>***** 90.25s", "3 Zey***** 71.50s",
                                               "4 Su***** 0.00s"}));
    // Five records were stored but only four have a row, since -3 is left out, so a total taken
    // from the rows would read 4. Only the digit is looked for, which leaves the wording free to
    // change.
    EXPECT_NE(world.Find("Total")->GetComponent<engine::Text>()->text.find('5'), std::string::npos)
        << "every record counts as a player";
    EXPECT_EQ(board.rows->children().front()->gameObject().name, "Empty");
    EXPECT_FALSE(board.rows->children().front()->gameObject().activeSelf()) << "no empty note beside rows";

    Escape();
    EXPECT_FALSE(BoardOpen()) << "Escape closes the board on top";
    EXPECT_TRUE(kit.pause.screen->IsOpen()) << "and only the board";
    // The one child that stays is the "Empty" note, which stood first in the column above.
    EXPECT_TRUE(board.rows->children().size() == 1) << "its rows are gone";
    Escape();
    EXPECT_FALSE(kit.pause.screen->IsOpen());
    EXPECT_TRUE(Captured());
    EXPECT_GT(Walk(), 0.5f);
}

TEST_F(Pause, HoweverThePanelsAreClosedAWalkingChildHasTheCursor) {
    // "esc" is the key; the rest are the buttons on screen, clicked only where a person could reach them.
    const std::vector<std::vector<std::string>> orders = {
        {"esc", "resume"},
        {"esc", "cross"},
        {"esc", "veil"},
        {"esc", "board", "close", "esc"},
        {"esc", "board", "corner", "resume"},
        {"esc", "board", "esc", "board", "close", "cross"},
        {"closeup", "esc", "board", "close", "esc", "back"},
        {"closeup", "esc", "board", "esc", "esc", "back"},
    };
    // The level is loaded once and the orders follow one another in it, so each must leave
    // everything closed. A panel or a stop left over from one order would upset the next.
    Load();
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        for (const std::string& step : order) {
            if (step == "esc") {
                Escape();
            } else if (step == "closeup") {
                closeUp->escapeLeaves = false;
                closeUp->Enter();
                Seconds(0.1);
            } else {
                // The whole map is filled for each button step, so "PauseVeil" must be found even
                // when another button is meant, as for "back" with the pause already closed.
                const std::map<std::string, engine::Button*> buttons = {
                    {"resume", kit.pause.resume},
                    {"cross", kit.pause.close},
                    {"veil", world.Find("PauseVeil")->GetComponent<engine::Button>()},
                    {"board", kit.pause.leaderboard},
                    {"close", board.close},
                    {"corner", board.closeCorner},
                    {"back", closeUp->backButton.Get()},
                };
                // A step name that is not in the map throws, so a misspelt order fails instead of
                // being skipped.
                Click(buttons.at(step));
            }
        }
        EXPECT_FALSE(kit.pause.screen->IsOpen());
        EXPECT_FALSE(BoardOpen());
        EXPECT_FALSE(closeUp->IsIn());
        EXPECT_TRUE(Captured());
        EXPECT_GT(Walk(), 0.5f);
    }
}

TEST_F(Pause, OnATouchDeviceTheMenuButtonTogglesThePanelAndTheCursorStaysFree) {
    Load(true);
    ASSERT_NE(world.Find("MenuButton"), nullptr);
    auto* menu = world.Find("MenuButton")->GetComponent<engine::Button>();
    Click(menu);
    EXPECT_TRUE(kit.pause.screen->IsOpen());
    EXPECT_TRUE(Controller().forceStop);
    Click(kit.pause.leaderboard);
    Click(board.close);
    Click(kit.pause.resume);
    EXPECT_FALSE(kit.pause.screen->IsOpen());
    EXPECT_FALSE(Controller().forceStop);
    // With the panels closed the desktop tests expect a captured cursor. On a touch device it
    // stays free at the same point.
    EXPECT_EQ(world.input().CursorLock(), engine::CursorLockMode::None);
    // The panel was opened by this button but closed by Resume. A toggle that counted its own
    // presses would now try to close it, so the button has to go by the panel's real state.
    Click(menu);
    EXPECT_TRUE(kit.pause.screen->IsOpen()) << "and it opens again";
}

TEST_F(Pause, TheMainMenuButtonLeavesForTheMenuWithTheCursorFreeAndExitAsksToQuit) {
    // Added before Load so that the button has a scene to go to. One bare object is enough, as
    // only the scene's name, the cursor and the board are checked after the change.
    world.catalog().Add(
        {"MainMenu", nullptr, [](engine::World& w, const std::shared_ptr<void>&) { w.CreateObject("Menu"); }});
    Load();
    Escape();
    kit.pause.exit->Press();
    // Exit only raises a request. The world keeps stepping afterwards, which is why the main menu
    // button can still be tried in the same test.
    world.Step(1.0f / 60);
    EXPECT_TRUE(world.input().QuitRequested());
    Click(kit.pause.mainMenu);
    // The kit and the close-up belong to the level just left, so the checks from here on use only
    // the world and the board.
    EXPECT_EQ(world.ActiveScene().name, "MainMenu");
    EXPECT_FALSE(Captured());
    EXPECT_TRUE(ScoreShowManager::Instance) << "the run's board lives on";
    EXPECT_FALSE(BoardOpen());
}

TEST_F(Pause, AClosedPanelStaysOutOfSightWhenTheWindowGrows) {
    world.input().SetScreenSize({800, 600});
    Load();
    // One full opening and closing puts the card where its slide leaves it, worked out for the 800
    // by 600 window, before the sizes change.
    Escape();
    Escape();
    // The first size changes the shape of the window, the second makes it much larger and the
    // third comes back down, so a closed position has to hold in both directions.
    for (Vec2 size : {Vec2(2560, 1080), Vec2(3840, 2160), Vec2(1280, 720)}) {
        world.input().SetScreenSize(size);
        Seconds(0.1);
        EXPECT_LE(CardOnScreen().Max().x, 0.0f) << size.x << "x" << size.y;
    }
    Escape();
    EXPECT_GE(CardOnScreen().x, 0.0f) << "and it still opens onto the screen";
}

}  // namespace
}  // namespace filiz
