/*
 * Runs the screens a player meets first (the splash sequence, the main menu, the choice of login
 * or intro, the hover menu) inside a real World that the tests step by hand. Each fixture builds
 * its objects in code, and the menus that must be visited again are registered as catalogue
 * scenes, so that a load builds them anew. Time passes only through World::Step, so a check placed
 * before a step sees what happened at once, and one after it sees what needed a frame.
 * Preferences, quests, the play time and the chosen level type are shared beyond one test, so the
 * tests that use them set them first.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_image.h"
#include "game/accounts/nick_name_holder.h"
#include "game/core/game_manager.h"
#include "game/core/level_type.h"
#include "game/core/play_time.h"
#include "game/core/scene_load_manager.h"
#include "game/menus/button_level_type_sender.h"
#include "game/menus/hover_handler.h"
#include "game/menus/hover_menu_controller.h"
#include "game/menus/main_menu_button_controller.h"
#include "game/menus/mission_reset_tool.h"
#include "game/menus/open_selection.h"
#include "game/menus/splash_controller.h"
#include "game/quests/quest_iso.h"
#include "menu_fixture.h"

using namespace engine;
using namespace filiz;

namespace {

// Eighths of a second add up exactly, so the sequence's moments fall on frame boundaries.
constexpr float kFrame = 0.125f;

// The controller sits on the cover object beside the image it fades, while the intro is a separate
// object that it switches off. The raw pointers belong to the world and are good for as long as it
// is.
struct SplashFixture : ::testing::Test {
    World world;
    UiImage* black = nullptr;
    GameObject* intro = nullptr;
    SplashController* splash = nullptr;

    // All wiring is done inside the wake scope, so the controller has its image and intro when the
    // test body begins. The image starts clear and lets clicks through; a black, blocking image
    // before the first frame is therefore the controller's work.
    void SetUp() override {
        World::WakeScope scope(world);
        intro = &world.CreateObject("Intro");
        GameObject& cover = world.CreateObject("Black");
        black = &cover.AddComponent<UiImage>();
        black->color = {0, 0, 0, 0};
        black->raycastTarget = false;
        splash = &cover.AddComponent<SplashController>();
        splash->blackImage = black;
        splash->IntroScreen = *intro;
    }
    /// Runs frames until `seconds` of real time have passed since the world began.
    void RunTo(double seconds) {
        while (world.time().unscaledTime < seconds) world.Step(kFrame);
    }
};

// The sequence has five parts: black to clear from 0 to 1 s, clear until 4 s, clear to black until
// 5 s, black until 8 s, and black to clear until 9 s. The cover catches clicks from the start
// until the very end, even while it is clear.
TEST_F(SplashFixture, FadesAwayHoldsGoesBlackDropsTheIntroAndFadesTheMenuIn) {
    EXPECT_EQ(black->color.a, 1) << "black at once, before any frame";
    EXPECT_TRUE(black->raycastTarget) << "the menu under it cannot be used yet";
    RunTo(0.5);
    // The bounds are wide on purpose: they ask for a fade that is under way near its middle, where
    // a jump to 0 or 1 would fail.
    EXPECT_GT(black->color.a, 0.3f);
    EXPECT_LT(black->color.a, 0.7f);
    RunTo(1);
    EXPECT_EQ(black->color.a, 0) << "clear at 1 s";
    RunTo(4);
    EXPECT_EQ(black->color.a, 0) << "held clear until 4 s";
    // This is one frame before 5 s (39 frames of 0.125 s), so the intro must last right up to the
    // black.
    RunTo(4.875);
    EXPECT_TRUE(intro->activeSelf());
    RunTo(5);
    EXPECT_EQ(black->color.a, 1) << "black again at 5 s";
    EXPECT_FALSE(intro->activeSelf()) << "the intro goes while the screen is black";
    RunTo(8);
    EXPECT_EQ(black->color.a, 1) << "held black until 8 s";
    RunTo(8.875);
    // The last fade runs evenly from 8 s to 9 s: after 0.875 s of it, 1 - 0.875 = 0.125 of the
    // black is left.
    EXPECT_NEAR(black->color.a, 0.125f, 1e-5f);
    EXPECT_TRUE(black->raycastTarget);
    EXPECT_TRUE(splash->IsPlaying());
    RunTo(9);
    EXPECT_EQ(black->color.a, 0) << "the menu is clear at 9 s";
    EXPECT_FALSE(black->raycastTarget) << "and can be used";
    EXPECT_FALSE(splash->IsPlaying());
}

TEST_F(SplashFixture, RunsInScaledTimeAndStartsOverWhenEnabledAgain) {
    // RunTo counts unscaled time while the sequence follows scaled time. At double speed, 2.5 s on
    // RunTo's clock bring the sequence to its 5 s mark, where the screen is black and the intro is
    // dropped.
    world.time().timeScale = 2;
    RunTo(2.5);  // 5 s of real time
    EXPECT_EQ(black->color.a, 1);
    EXPECT_FALSE(intro->activeSelf());
    intro->SetActive(true);
    // Switching the component off and on must drop the old run and begin at black again. The old
    // run stood at its 5 s mark; had it gone on, it would be in its black hold at the next check,
    // where the new run is already clear.
    splash->SetEnabled(false);
    splash->SetEnabled(true);
    EXPECT_EQ(black->color.a, 1);
    EXPECT_TRUE(black->raycastTarget);
    const double restart = world.time().unscaledTime;
    RunTo(restart + 0.5);
    EXPECT_EQ(black->color.a, 0) << "the new sequence's first fade, undisturbed by the old one";
    // 4.5 s at double speed are the full 9 s of the new sequence.
    RunTo(restart + 4.5);
    EXPECT_FALSE(black->raycastTarget);
    EXPECT_FALSE(splash->IsPlaying());
}

// The process id keeps test runs that go on side by side apart, and the test's name keeps the
// tests of one run apart. The folder is emptied first, because a process id can come round again
// and leave an old folder under the same name.
std::filesystem::path FreshFolder(const std::string& name) {
    auto p = std::filesystem::temp_directory_path() / ("filiz-menus-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

/// A menu scene with the loader, the level record, a reset tool and one level button per level type.
struct MainMenuFixture : ::testing::Test {
    World world;
    std::filesystem::path folder = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Indexed by the number of the level type. BuildMenu fills it again on each load, so the
    // pointers are good only while the menu built last is still the active scene.
    Button* buttons[5] = {};
    LogCapture log;

    // The preferences and the active level type are shared by the whole process, so both are put
    // into a known state before the scenes are registered. The menu itself is not loaded here;
    // each test loads it when it needs it.
    void SetUp() override {
        engine::Prefs::Install(nullptr);
        LevelCommunication::Shared().ActiveLevelType = LevelType::Water_Missions;
        world.catalog().Add({"MainMenu", nullptr, [this](World& w, const std::shared_ptr<void>&) { BuildMenu(w); }});
        // The target scenes hold one object each, since the tests only ask which scene became
        // active. The name is captured by value because the builder runs long after this loop has
        // ended.
        for (const char* n : {"MainScene", "EnergyScene", "SchoolScene"})
            world.catalog().Add({n, nullptr, [n](World& w, const std::shared_ptr<void>&) { w.CreateObject(n); }});
        // The loader is made outside the catalogue scenes and is still there after the menu has
        // been replaced. Its folder is set within the scope, so it points at the test's own folder
        // from the beginning.
        World::WakeScope scope(world);
        auto& loader = world.CreateObject("Loader").AddComponent<SceneLoadManager>();
        loader.persistentDataPath = folder;
        loader.showDebugOverlay = false;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Each button object gets its Button before the sender, because the sender binds to the Button
    // found on its own object. The loop covers all five types, including 3 and 4, which have no
    // scene of their own.
    void BuildMenu(World& w) {
        w.CreateObject("Level record").AddComponent<LevelCommunitionHolder>();
        GameObject& menu = w.CreateObject("Menu");
        auto& controller = menu.AddComponent<MainMenuButtonController>();
        controller.reset = &menu.AddComponent<MissionResetTool>();
        for (int type = 0; type < 5; ++type) {
            GameObject& o = w.CreateObject("Level " + std::to_string(type), &menu.transform());
            buttons[type] = &o.AddComponent<Button>();
            o.AddComponent<ButtonLevelTypeSender>().levelType = static_cast<LevelType>(type);
        }
    }
    // Looks the instance up on each call, since each loaded menu brings a new controller. It may
    // be called only while a menu is loaded; otherwise there is nothing to dereference.
    MainMenuButtonController& Controller() { return *MainMenuButtonController::Instance.Get(); }
    // The name the loader was last asked for. It changes at the press itself, before the scene is
    // active, so it tells a request from a finished load.
    std::string Requested() const { return SceneLoadManager::Instance->currentSceneName(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
};

// All three visits happen in one world, so a name or controller left over from the visit before
// would show up in the next one.
TEST_F(MainMenuFixture, EachLevelButtonStoresItsTypeAndStartsItsScene) {
    struct Case {
        int type;
        const char* scene;
    };
    for (const Case c : {Case{0, "MainScene"}, Case{1, "EnergyScene"}, Case{2, "SchoolScene"}}) {
        ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
        Frames(1);
        EXPECT_EQ(Controller().currentSceneName, "") << "each visit of the menu starts with no name";
        buttons[c.type]->Press();
        EXPECT_EQ(static_cast<int>(LevelCommunication::Shared().ActiveLevelType), c.type);
        EXPECT_EQ(Controller().currentSceneName, c.scene);
        EXPECT_EQ(Requested(), c.scene);
        // The press only starts the load; a second of frames gives it time to finish before the
        // active scene is checked.
        Frames(60);
        EXPECT_EQ(world.ActiveScene().name, c.scene);
        EXPECT_FALSE(MainMenuButtonController::Instance) << "the controller went with its menu";
    }
}

// Pressing type 3 or 4 stores the type but leaves the controller's scene name alone, and the
// request goes out with the name from the earlier press.
TEST_F(MainMenuFixture, TypesWithoutASceneRequestTheEarlierChoiceAgain) {
    ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
    Frames(1);
    // This press supplies the earlier choice. No frame runs after it, so its load is still pending
    // when the next two presses arrive.
    buttons[1]->Press();
    for (int type : {3, 4}) {
        // Cleared on each pass, so that the warning found below belongs to this press and not to
        // the one before.
        log.Clear();
        buttons[type]->Press();
        EXPECT_EQ(static_cast<int>(LevelCommunication::Shared().ActiveLevelType), type);
        EXPECT_EQ(Controller().currentSceneName, "EnergyScene");
        // The loader is still busy with the first request and names the repeated one as it refuses it.
        EXPECT_TRUE(log.Contains("A load of 'EnergyScene' was asked for", LogLevel::Warning));
    }
}

// The two quests start with different flags, one completed and one active, so that clearing only
// one kind of flag would be noticed. The empty entry between them must be passed over without
// stopping the reset of the second.
TEST_F(MainMenuFixture, RestartClearsQuestsAndScoreButKeepsThePlayTimeAndWrongAnswers) {
    QuestISO& first = QuestAssets::Quest("home.fruit");
    QuestISO& second = QuestAssets::Quest("home.tap");
    first.isCompleted = true;
    second.isActive = true;
    TimeHolderISO::Shared().Time = 123.5f;
    Prefs::Current().SetInt(GameManager::kScoreKey, 40);
    ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
    auto& record = world.CreateObject("Run record").AddComponent<NickNameHolder>();
    record.TotalWrongQuestCount = 3;
    Controller().reset->Quests = {&first, nullptr, &second};
    // A name other than the expected one is put in first, so that "MainScene" below can only come
    // from Restart.
    Controller().currentSceneName = "EnergyScene";
    Controller().Restart();
    EXPECT_FALSE(first.isActive || first.isCompleted || second.isActive || second.isCompleted);
    // The fallback is -1, so a 0 here means that a zero was stored and not that the key is
    // missing.
    EXPECT_EQ(Prefs::Current().GetInt(GameManager::kScoreKey, -1), 0);
    EXPECT_EQ(TimeHolderISO::Shared().Time, 123.5f);
    EXPECT_EQ(record.TotalWrongQuestCount, 3);
    EXPECT_EQ(Controller().currentSceneName, "MainScene");
    EXPECT_EQ(Requested(), "MainScene");
    // The time holder is shared with the tests that follow, so it is set back to zero.
    TimeHolderISO::Shared().Time = 0;
}

// While a controller is alive it keeps its place and a second one removes itself, object and all.
// When the menu is loaded again the old controller goes with its scene, and the new one takes the
// place.
TEST_F(MainMenuFixture, OneControllerPerMenuAndTheNextMenuTakesOver) {
    ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
    MainMenuButtonController* first = MainMenuButtonController::Instance.Get();
    ASSERT_NE(first, nullptr);
    // The id is kept because the pointer dangles once the menu is loaded again, and a new object
    // could even be given the same address.
    const ObjectId firstId = first->Id();
    GameObject& extra = world.CreateObject("Second menu");
    extra.AddComponent<MainMenuButtonController>();
    Frames(1);
    EXPECT_EQ(MainMenuButtonController::Instance.Get(), first);
    EXPECT_EQ(world.Find("Second menu"), nullptr) << "the newcomer removed its own object";
    ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
    ASSERT_NE(MainMenuButtonController::Instance.Get(), nullptr);
    EXPECT_NE(MainMenuButtonController::Instance->Id(), firstId) << "the new menu's controller counts";
}

TEST_F(MainMenuFixture, ExitAsksTheApplicationToQuit) {
    ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
    Controller().ExitGame();
    // The request is not visible in the frame it was made in; it shows after the next step.
    EXPECT_FALSE(world.input().QuitRequested());
    Frames(1);
    EXPECT_TRUE(world.input().QuitRequested());
}

// The step gives the sender its chance to look for a Button. Finding none must leave the reference
// empty and not break the frame.
TEST(LevelButton, WithoutAButtonOnItsObjectItBindsNothing) {
    World world;
    auto& sender = world.CreateObject("Label").AddComponent<ButtonLevelTypeSender>();
    world.Step(0.02f);
    EXPECT_FALSE(sender.myButton);
}

/// A menu scene as the game builds it: the run record (kept from the first menu on), the two panels, the choice.
struct LoginOrIntro : ::testing::Test {
    // Both pointers are set again by each load of the menu, so after a Visit they mean the panels
    // of that visit.
    GameObject* login = nullptr;
    GameObject* intro = nullptr;

    // The scene builder writes to the fixture through a reference, so one fixture can serve
    // several worlds in turn. Without the holder the menu lacks the run record on which the choice
    // depends.
    static void AddMenu(World& world, LoginOrIntro& test, bool withHolder) {
        world.catalog().Add({"MainMenu", nullptr, [&test, withHolder](World& w, const std::shared_ptr<void>&) {
                                 if (withHolder) w.CreateObject("Run record").AddComponent<NickNameHolder>();
                                 test.login = &w.CreateObject("Login");
                                 test.intro = &w.CreateObject("Intro");
                                 auto& choice = w.CreateObject("Choice").AddComponent<OpenSelection>();
                                 choice.LoginPanel = *test.login;
                                 choice.IntroPanel = *test.intro;
                             }});
        world.catalog().Add(
            {"MainScene", nullptr, [](World& w, const std::shared_ptr<void>&) { w.CreateObject("Home"); }});
    }
    // The step after the load lets the choice switch the panels before the test looks at them.
    void Visit(World& world) {
        ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
        world.Step(0.02f);
    }
};

TEST_F(LoginOrIntro, TheLoginShowsUntilRegistrationAndTheIntroOnEachLaterVisitOfThisLaunch) {
    {
        World world;
        AddMenu(world, *this, true);
        Visit(world);
        EXPECT_TRUE(login->activeSelf());
        EXPECT_FALSE(intro->activeSelf());
        // A nickname on the run record is what counts as registered. The menu scene creates
        // another record when it is loaded again, yet the name must still be found on the
        // instance.
        NickNameHolder::Instance->SetNickName("Çağrı");
        ASSERT_TRUE(world.LoadSceneNow("MainScene"));
        world.Step(0.02f);
        Visit(world);
        EXPECT_FALSE(login->activeSelf());
        EXPECT_TRUE(intro->activeSelf());
        EXPECT_EQ(NickNameHolder::Instance->NickName, "Çağrı");
    }
    // A second world stands for a new launch. The first one has been destroyed along with its
    // record, so the name is gone and the login must show again.
    World restarted;
    AddMenu(restarted, *this, true);
    Visit(restarted);
    EXPECT_TRUE(login->activeSelf()) << "a new launch asks again";
    EXPECT_FALSE(intro->activeSelf());
}

// With no record there is nothing to decide by. The error must name the component, and both panels
// stay active, just as the scene builder made them.
TEST_F(LoginOrIntro, WithoutTheRunRecordTheChoiceFailsAndSaysSo) {
    LogCapture log;
    World world;
    AddMenu(world, *this, false);
    Visit(world);
    EXPECT_TRUE(log.Contains("OpenSelection", LogLevel::Error));
    EXPECT_TRUE(login->activeSelf() && intro->activeSelf()) << "left as the scene made them";
}

/// An animator with the hover vocabulary: idle and hovered states switched by "IsInButton".
ControllerPtr HoverController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{HoverHandler::kInButton, ParameterType::Bool},
                     {HoverHandler::kEnterTrigger, ParameterType::Trigger},
                     {HoverHandler::kExitTrigger, ParameterType::Trigger}};
    AnimatorStateDesc idle{.name = HoverHandler::kIdleState};
    idle.transitions.push_back({.to = "Hovered", .conditions = {{HoverHandler::kInButton, ConditionMode::If}}});
    AnimatorStateDesc hovered{.name = "Hovered"};
    hovered.transitions.push_back(
        {.to = HoverHandler::kIdleState, .conditions = {{HoverHandler::kInButton, ConditionMode::IfNot}}});
    c->states = {idle, hovered};
    return c;
}

struct HoverFixture : menutest::MenuFixture {
    GameObject* menu = nullptr;
    std::vector<HoverHandler*> handlers;
    LogCapture log;

    // The image, the animator and the handler share one object. The pointer at (150, 140) is over
    // Start and at (150, 340) over Exit.
    HoverHandler& AddButton(const std::string& name, Vec2 position) {
        GameObject& o = Element(name, {0, 0}, position, {200, 80}, menu);
        o.AddComponent<UiImage>();
        o.AddComponent<Animator>(HoverController());
        return o.AddComponent<HoverHandler>();
    }
    void SetUp() override {
        menu = &Element("Menu", {0, 0}, {0, 0}, {1280, 720});
        menu->AddComponent<HoverMenuController>();
        handlers = {&AddButton("Start", {100, 100}), &AddButton("Exit", {100, 300})};
        // The menu's controller gathers its buttons when it starts, so this first frame must come
        // after both buttons have been added.
        Frames(1);
    }
};

TEST_F(HoverFixture, ThePointerDrivesTheBoolAndSwitchingTheMenuOffResetsEveryButton) {
    MoveMouse({150, 140});
    EXPECT_TRUE(handlers[0]->animator->GetBool(HoverHandler::kInButton));
    EXPECT_TRUE(log.Contains("[OnHoverEnter] Üzerinde durulan buton: Start", LogLevel::Info));
    MoveMouse({150, 340});
    EXPECT_FALSE(handlers[0]->animator->GetBool(HoverHandler::kInButton));
    EXPECT_TRUE(log.Contains("[OnHoverExit] Üzerinden ayrılan buton: Start", LogLevel::Info));
    EXPECT_TRUE(handlers[1]->animator->GetBool(HoverHandler::kInButton));
    // The bool changes at once, but the animator needs frames to reach the hovered state. Without
    // this wait the button could still be idle, and the reset below would prove nothing.
    Frames(30);
    ASSERT_TRUE(handlers[1]->animator->GetCurrentAnimatorStateInfo().IsName("Hovered"));
    handlers[1]->animator->SetTrigger(HoverHandler::kEnterTrigger);

    // No frame runs between this and the checks, so the reset has to happen while the menu is
    // being switched off. It covers the bool, the pending trigger and the state, which starts
    // again at time 0.
    menu->SetActive(false);
    for (HoverHandler* h : handlers) {
        EXPECT_FALSE(h->animator->GetBool(HoverHandler::kInButton)) << h->gameObject().name;
        EXPECT_FALSE(h->animator->GetBool(HoverHandler::kEnterTrigger));
        EXPECT_TRUE(h->animator->GetCurrentAnimatorStateInfo().IsName(HoverHandler::kIdleState));
        EXPECT_EQ(h->animator->GetCurrentAnimatorStateInfo().normalizedTime, 0);
    }
    EXPECT_TRUE(log.Contains("[HoverMenuController] Menü devre dışı bırakıldı, tüm hover animasyonları sıfırlandı.",
                             LogLevel::Info));
}

TEST_F(HoverFixture, AButtonThatAppearsAfterTheMenuStartedIsNotReset) {
    HoverHandler& late = AddButton("Late", {100, 500});
    Frames(1);
    // The bools are set directly, without the pointer, so no hover exit can clear them. Only the
    // controller's reset can, and it reaches just the buttons it found at its start.
    late.animator->SetBool(HoverHandler::kInButton, true);
    handlers[0]->animator->SetBool(HoverHandler::kInButton, true);
    menu->SetActive(false);
    EXPECT_FALSE(handlers[0]->animator->GetBool(HoverHandler::kInButton));
    EXPECT_TRUE(late.animator->GetBool(HoverHandler::kInButton));
}

}  // namespace
