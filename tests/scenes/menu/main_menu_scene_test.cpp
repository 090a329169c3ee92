/*
 * Drives the main menu as a player would, through queued mouse, key and text events, then checks
 * what can be seen, which scene is active and what was stored. Each test opens the menu in its own
 * world, steps it at 30 frames a second past the splash, and acts only once the login can be
 * reached. Scenes must be in the catalogue before the menu is loaded, and the locale tables are
 * installed before that too. Preferences, locale tables, quest flags, play time and the chosen
 * level type are reached through shared accessors rather than through the world, so a new world
 * alone does not reset them.
 */
#include "scenes/menu/main_menu_scene.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "art/animation/hover_motion.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_engine.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "game/accounts/login_input_listener.h"
#include "game/accounts/nick_name_holder.h"
#include "game/core/level_type.h"
#include "game/core/localization_title_setter.h"
#include "game/core/play_time.h"
#include "game/menus/button_level_type_sender.h"
#include "game/menus/hover_handler.h"
#include "game/menus/main_menu_button_controller.h"
#include "game/menus/mission_reset_tool.h"
#include "game/menus/open_selection.h"
#include "game/menus/splash_controller.h"
#include "game/player/character_selection.h"
#include "game/quests/quest_iso.h"
#include "scenes/scene_list.h"

using namespace engine;
using namespace filiz;
namespace names = filiz::menu_names;

namespace {

/// A level that is only its name: the menu's buttons load it, and that is all the tests need of it.
SceneDefinition StandIn(const char* name) {
    SceneDefinition def;
    def.name = name;
    def.build = [](World& world, const std::shared_ptr<void>&) { world.CreateObject("Ground"); };
    return def;
}

// Holds the world and the helpers that turn a person's actions into input events. Several helpers
// use ASSERT, which leaves only the helper: the test itself carries on after the failure is
// recorded, so a later failure may just be a consequence of the first.
class MainMenu : public ::testing::Test {
protected:
    // A pointer, so that tests which loop over cases can swap in a new world. The replacement
    // knows nothing of the old one's input settings, which is why those loops set the screen size
    // again.
    std::unique_ptr<World> world = std::make_unique<World>(World::Options{1, true});

    void SetUp() override {
        Prefs::Install(nullptr);
        UseLocale("tr");
        world->input().SetScreenSize({1280, 720});
    }
    // The world goes first, while the tables and preferences its objects may still use are
    // installed. The quest flags live outside it and would otherwise reach the next test.
    void TearDown() override {
        world.reset();
        Localization::Install(nullptr);
        Prefs::Install(nullptr);
        QuestAssets::ClearAllFlags();
    }
    // Replaces the process-wide tables, which take ownership of the new ones. If loading fails,
    // the ASSERT returns before the install and the earlier tables stay in place.
    static void UseLocale(const char* code) {
        auto tables = std::make_unique<Localization>();
        ASSERT_TRUE(tables->Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales", code));
        Localization::Install(std::move(tables));
    }
    /// The menu with the services of a run, and the levels it can start; the colours of life only when asked.
    void Open(bool withSchool = false) {
        world->catalog().Add(MainMenuSceneDefinition({}));
        world->catalog().Add(StandIn("MainScene"));
        world->catalog().Add(StandIn("EnergyScene"));
        // Has to come before the menu is loaded: the button for this level exists only when its
        // scene is in the catalogue.
        if (withSchool) world->catalog().Add(StandIn("SchoolScene"));
        CreateRunServices(*world, {.verbose = false, .dataDir = ::testing::TempDir()});
        ASSERT_TRUE(world->LoadSceneNow("MainMenu"));
    }
    // Measures by the world's clock, not by a count of frames, and stops at the first step that
    // reaches the target: 0.5 seconds is about 15 steps. Zero seconds runs no step at all, which
    // Click relies on when its caller wants to do the stepping.
    void Run(double seconds) {
        const double until = world->time().time + seconds;
        while (world->time().time < until) world->Step(1 / 30.0f);
    }
    // False for an object that cannot be found as well as for one that is hidden or covered, so a
    // false result does not tell these apart.
    [[nodiscard]] bool Visible(const char* name) {
        GameObject* o = world->Find(name);
        return o && world->System<UiSystem>().ReachablePoint(*o).has_value();
    }
    void Push(InputEvent e) { world->input().Push(std::move(e)); }
    /// A mouse click where a person would see the element; fails the test when it is hidden or covered.
    void Click(const char* name, double after = 0.1) {
        GameObject* o = world->Find(name);
        ASSERT_NE(o, nullptr) << name;
        const auto at = world->System<UiSystem>().ReachablePoint(*o);
        ASSERT_TRUE(at.has_value()) << name << " is hidden or covered";
        // The move gets a step of its own, so that the pointer is already over the element when
        // the press comes.
        Push({.type = InputEvent::Type::MouseMove, .position = *at});
        world->Step(1 / 30.0f);
        // Press and release are queued together and no step runs between them, so the menu has to
        // accept a click that begins and ends in one frame.
        Push({.type = InputEvent::Type::MouseDown, .position = *at});
        Push({.type = InputEvent::Type::MouseUp, .position = *at});
        Run(after);
    }
    void Type(const std::string& text) {
        Push({.type = InputEvent::Type::Text, .text = text});
        world->Step(1 / 30.0f);
    }
    // Unlike a click, the key is held over one step before it is let go.
    void PressEnter() {
        Push({.type = InputEvent::Type::KeyDown, .key = Key::Return});
        world->Step(1 / 30.0f);
        Push({.type = InputEvent::Type::KeyUp, .key = Key::Return});
        Run(0.1);
    }
    /// Through the login, the intro and the choice of the girl, by clicks, up to the level buttons.
    void ReachTheLevels(const char* nickname) {
        // Outlasts the splash, after which the login field has the focus; text typed earlier would
        // have no field to go to. The path holds for a first visit only, since a return in the
        // same run opens at the intro.
        Run(4.5);
        Type(nickname);
        PressEnter();
        Click(names::kDialogApply);
        Run(0.5);
        Click(names::kIntroNext);
        Click(names::kChooseGirl);
        ASSERT_TRUE(Visible(names::kWaterLevel));
    }
    /// Shows one of the menu's panels, or the dialog, alone, as the rules would at its moment.
    void ShowOnly(const char* panel) {
        // Visits inactive objects too, because a panel that is off must be found to be switched
        // on. The callback returns true to go on and false to stop at the first match. The dialog
        // opens over the login, so asking for the dialog leaves both active and the other three
        // panels off. Names are compared as std::string, since comparing the bare pointers would
        // compare addresses.
        for (const char* p :
             {names::kLoginPanel, names::kDialog, names::kIntroPanel, names::kCharacterPanel, names::kLevelPanel}) {
            world->VisitObjects(true, [&](GameObject& o) {
                if (o.name != p) return true;
                o.SetActive(p == std::string(panel) ||
                            (p == std::string(names::kLoginPanel) && panel == std::string(names::kDialog)));
                return false;
            });
        }
        // Callers read rectangles straight afterwards, so the layout is brought up to date for the
        // panels just switched.
        Run(0.2);
        world->System<UiSystem>().ForceLayout();
    }
    /// Every label of the menu, shown or not.
    std::vector<Text*> Labels() { return world->FindObjectsOfType<Text>(true); }
};

TEST_F(MainMenu, BuildsWithEveryReferenceSetAndTheColoursOfLifeOnlyWithItsScene) {
    for (bool withSchool : {false, true}) {
        SCOPED_TRACE(withSchool ? "with the school" : "without the school");
        // The new world is made before the assignment destroys the old one, so the two exist
        // together for a moment. The menu is opened only after the old one is gone.
        world = std::make_unique<World>(World::Options{1, true});
        world->input().SetScreenSize({1280, 720});
        // Made anew in each round, so the counts at the end belong to this round's menu alone.
        LogCapture log;
        Open(withSchool);
        Run(0.5);
        auto* splash = world->FindObjectOfType<SplashController>(true);
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->blackImage && splash->IntroScreen);
        auto* selection = world->FindObjectOfType<OpenSelection>(true);
        ASSERT_NE(selection, nullptr);
        EXPECT_TRUE(selection->LoginPanel && selection->IntroPanel);
        auto* login = world->FindObjectOfType<LoginInputListener>(true);
        ASSERT_NE(login, nullptr);
        EXPECT_TRUE(login->inputField && login->IntroScene && login->titleSetter && login->WarningArea &&
                    login->ApplyButton && login->CancelButton);
        EXPECT_EQ(login->inputField->characterLimit, 24);
        ASSERT_TRUE(MainMenuButtonController::Instance);
        EXPECT_TRUE(MainMenuButtonController::Instance->reset);
        auto* setter = world->FindObjectOfType<CharacterSelectionSetter>(true);
        ASSERT_NE(setter, nullptr);
        EXPECT_TRUE(setter->OpenArea);

        // Counting the senders by type, rather than collecting the types, also catches a level
        // that has two buttons: its count would be 2 where 1 is expected.
        std::map<LevelType, int> senders;
        for (ButtonLevelTypeSender* s : world->FindObjectsOfType<ButtonLevelTypeSender>(true)) ++senders[s->levelType];
        const std::map<LevelType, int> expected =
            withSchool ? std::map<LevelType, int>{{LevelType::Water_Missions, 1},
                                                  {LevelType::Energy_Revolution, 1},
                                                  {LevelType::Colors_Of_Life, 1}}
                       : std::map<LevelType, int>{{LevelType::Water_Missions, 1}, {LevelType::Energy_Revolution, 1}};
        EXPECT_EQ(senders, expected);

        // Every hover button animates its face with the hover vocabulary.
        const auto hovers = world->FindObjectsOfType<HoverHandler>(true);
        // A lower bound, so further hover buttons may be added freely; the school's level adds one
        // to it.
        EXPECT_GE(hovers.size(), withSchool ? 13u : 12u);
        for (HoverHandler* h : hovers) {
            auto* animator = h->gameObject().GetComponent<Animator>();
            ASSERT_NE(animator, nullptr) << h->gameObject().name;
            EXPECT_TRUE(animator->HasParameter(hover_params::kIsInButton)) << h->gameObject().name;
            EXPECT_NE(h->transform().Find("Hover"), nullptr) << h->gameObject().name;
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }
}

TEST_F(MainMenu, FromTheSplashToTheHomeByClicksAndBackToTheIntro) {
    LogCapture log;
    // Play time left over from an earlier player. It must differ from 0, or the check after
    // registration would pass without anything having been reset.
    TimeHolderISO::Shared().Time = 50;
    Open();
    // The splash covers everything for about four seconds, then the login has the focus.
    Run(3.4);
    // Together the two waits place the end of the splash between 3.4 and 4.4 seconds: the field is
    // still covered at the first and can be reached at the second.
    EXPECT_FALSE(Visible(names::kNickNameField));
    Run(1.0);
    ASSERT_TRUE(Visible(names::kNickNameField));
    auto* field = world->Find(names::kNickNameField)->GetComponent<InputField>();
    EXPECT_TRUE(field->isFocused());
    EXPECT_FALSE(Visible(names::kIntroNext));
    EXPECT_FALSE(Visible(names::kNickNameApply)) << "the confirm button is for touch devices";

    // The limit counts letters, not bytes. The part that is kept has 24 characters but takes 30
    // bytes in UTF-8, because six of its letters need two bytes each; a limit in bytes would cut
    // it earlier.
    Type("Çağrı <b>Işıl</b> ve çok uzun bir soyadı");
    EXPECT_EQ(field->text(), "Çağrı <b>Işıl</b> ve çok") << "24 characters at most";
    field->SetText("");
    // The tag is left open on purpose: were the nickname read as markup, the tag would vanish and
    // the rest of the sentence would change its style.
    Type("Çağrı <b>Işıl");
    PressEnter();
    ASSERT_TRUE(Visible(names::kDialogApply));
    EXPECT_FALSE(Visible(names::kNickNameField)) << "the dialog covers the login";
    // The dialog repeats the nickname literally, in the selected language, and follows a change of language.
    bool literal = false;
    // Only active labels count, and the flag stays false if none repeats the nickname. The Turkish
    // word shows that the sentence around the name comes from the selected language.
    for (Text* t : Labels())
        if (t->gameObject().activeInHierarchy() && t->text.find("“Çağrı <b>Işıl”") != std::string::npos)
            literal = !t->rich && t->text.find("oynayalım") != std::string::npos;
    EXPECT_TRUE(literal);
    Click(names::kEnglish);
    Run(0.2);
    bool followed = false;
    // The same search after the switch: the nickname must still be there unchanged, while the
    // sentence around it is now English.
    for (Text* t : Labels())
        if (t->gameObject().activeInHierarchy() && t->text.find("“Çağrı <b>Işıl”") != std::string::npos)
            followed = t->text.find("Shall we play") != std::string::npos;
    EXPECT_TRUE(followed);

    Click(names::kDialogApply);
    Run(0.5);
    ASSERT_TRUE(NickNameHolder::Instance);
    EXPECT_EQ(NickNameHolder::Instance->NickName, "Çağrı <b>Işıl");
    EXPECT_FLOAT_EQ(TimeHolderISO::Shared().Time, 0) << "registration starts the play time afresh";
    ASSERT_TRUE(Visible(names::kIntroNext));
    const Text& greeting =
        *world->Find(names::kIntroPanel)->transform().Find("Title")->gameObject().GetComponent<Text>();
    EXPECT_EQ(greeting.text, "🌍 Welcome to Filiz, Çağrı <b>Işıl!");
    EXPECT_FALSE(greeting.rich);
    Click(names::kIntroNext);
    ASSERT_TRUE(Visible(names::kChooseBoy));
    EXPECT_TRUE(world->Find("Display children")) << "the children stand beside the choice";
    Click(names::kChooseBoy);
    // The boy is stored as 0, so the default of -1 is what tells a saved choice from a missing
    // key.
    EXPECT_EQ(Prefs::Current().GetInt(kCharacterSelectionKey, -1), 0);
    EXPECT_EQ(world->Find("Display children"), nullptr);

    // A level button grows under the pointer.
    ASSERT_TRUE(Visible(names::kWaterLevel));
    // This reference belongs to the menu scene and must not be used once the click below has led
    // to the level.
    GameObject& water = *world->Find(names::kWaterLevel);
    const auto at = world->System<UiSystem>().ReachablePoint(water);
    Push({.type = InputEvent::Type::MouseMove, .position = *at});
    Run(0.4);
    EXPECT_TRUE(water.GetComponent<Animator>()->GetBool(hover_params::kIsInButton));
    EXPECT_GT(water.transform().Find("Hover")->localScale().x, 1.03f);
    Click(names::kWaterLevel);
    Run(2.0);
    EXPECT_EQ(world->ActiveScene().name, "MainScene");
    // The level type is passed through a shared object, which is how it is still there after the
    // menu's scene has been replaced.
    EXPECT_EQ(LevelCommunication::Shared().ActiveLevelType, LevelType::Water_Missions);

    // Back at the menu in the same run: the intro, not the login, and the same holder.
    ASSERT_TRUE(world->LoadSceneNow("MainMenu"));
    // The wait is as long as on the first opening, so the different screen that follows comes from
    // the remembered nickname and not from the timing.
    Run(4.5);
    EXPECT_TRUE(Visible(names::kIntroNext));
    EXPECT_FALSE(Visible(names::kNickNameField));
    EXPECT_EQ(NickNameHolder::Instance->NickName, "Çağrı <b>Işıl");

    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(MainMenu, EachLevelButtonStartsItsSceneRestartClearsTheQuestsAndExitQuits) {
    struct Case {
        const char* button;
        const char* scene;  ///< null: the game is asked to quit
    };
    for (const Case& c :
         {Case{names::kEnergyLevel, "EnergyScene"}, Case{names::kRestart, "MainScene"}, Case{names::kExit, nullptr}}) {
        SCOPED_TRACE(c.button);
        world = std::make_unique<World>(World::Options{1, true});
        world->input().SetScreenSize({1280, 720});
        LogCapture log;
        // The progress is planted before the menu opens: a finished quest, a score and a garden.
        // Opening the menu and walking to the levels must leave all three alone, so that a change
        // seen at the end is due to the button pressed.
        QuestISO& first = QuestAssets::Quest(QuestAssets::ShippedQuests().front());
        first.isCompleted = true;
        Prefs::Current().SetInt("ScoreKey", 40);
        Prefs::Current().SetString("BeeHiveKeyData", "[0,1,2]");
        Open();
        ReachTheLevels("Deniz");
        bool quit = false;
        // No step runs after the press, so the loop below sees every frame from the click on and
        // cannot miss the request to quit.
        Click(c.button, 0);
        // At most 60 steps, which is two seconds, for the scene to change; a request to quit ends
        // it sooner.
        for (int i = 0; i < 60 && !quit; ++i) {
            world->Step(1 / 30.0f);
            quit = world->input().QuitRequested();
        }
        if (c.scene) {
            EXPECT_EQ(world->ActiveScene().name, c.scene);
            EXPECT_FALSE(quit);
        } else {
            EXPECT_TRUE(quit);
            EXPECT_EQ(world->ActiveScene().name, "MainMenu");
        }
        const bool restarted = c.button == std::string(names::kRestart);
        EXPECT_EQ(first.isCompleted, !restarted);
        // Restart writes a 0 rather than removing the score: with the key gone, the default of -1
        // would come back. The garden's key, in contrast, has to disappear. The other two buttons
        // keep both.
        EXPECT_EQ(Prefs::Current().GetInt("ScoreKey", -1), restarted ? 0 : 40);
        EXPECT_EQ(Prefs::Current().HasKey("BeeHiveKeyData"), !restarted) << "a new run forgets the garden";
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        // The flags outlive the world, so the next case would otherwise begin with those of this
        // one.
        QuestAssets::ClearAllFlags();
    }
}

TEST_F(MainMenu, ADialogClosedUnderThePointerOpensAgainWithItsButtonsAtRest) {
    LogCapture log;
    Open();
    Run(4.5);
    Type("Deniz");
    PressEnter();
    // Kept across the closing and reopening below, so this test also depends on the dialog being
    // hidden and shown again, not built anew.
    GameObject& change = *world->Find(names::kDialogCancel);
    const auto at = world->System<UiSystem>().ReachablePoint(change);
    ASSERT_TRUE(at.has_value());
    Push({.type = InputEvent::Type::MouseMove, .position = *at});
    Run(0.4);
    EXPECT_GT(change.transform().Find("Hover")->localScale().x, 1.03f);
    Click(names::kDialogCancel);
    // The pointer moves off while the dialog is gone, so the button never hears it leave.
    Push({.type = InputEvent::Type::MouseMove, .position = {20, 20}});
    // These frames pass with the pointer away from the button and the dialog closed, so no leave
    // event can be what puts the button back to rest.
    Run(0.2);
    ASSERT_TRUE(Visible(names::kNickNameField));
    // Refusing the nickname also empties the field, so the second typing starts from nothing.
    EXPECT_EQ(world->Find(names::kNickNameField)->GetComponent<InputField>()->text(), "");
    Type("Deniz");
    PressEnter();
    ASSERT_TRUE(Visible(names::kDialogCancel));
    Run(0.4);
    // Both the animator's flag and the drawn size are checked, because a cleared flag could still
    // leave the face at its enlarged scale.
    EXPECT_FALSE(change.GetComponent<Animator>()->GetBool(hover_params::kIsInButton));
    EXPECT_NEAR(change.transform().Find("Hover")->localScale().x, 1, 0.02f);
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
}

// Allows half a pixel on each side for rounding in the layout: on a screen 800 wide a right edge
// at 800.4 passes and one at 800.6 does not.
bool Inside(const Rect& r, const Rect& outer) {
    return r.x >= outer.x - 0.5f && r.y >= outer.y - 0.5f && r.x + r.width <= outer.x + outer.width + 0.5f &&
           r.y + r.height <= outer.y + outer.height + 0.5f;
}

// Needs more than half a pixel in common in both directions, so rectangles that merely share an
// edge do not count as overlapping.
bool Overlap(const Rect& a, const Rect& b) {
    const Rect o = a.Intersect(b);
    return o.width > 0.5f && o.height > 0.5f;
}

// Goes through two input kinds, two languages, four screen sizes and five panels, 80 combinations
// in all. One world serves all the sizes of a language, so the menu must also adapt when the
// screen changes while it is open.
TEST_F(MainMenu, EveryScreenFitsFrom4By3To21By9InBothLanguagesWithNothingClippedAndLargeTargets) {
    LogCapture log;
    for (bool touch : {false, true}) {
        for (const char* code : {"tr", "en"}) {
            world = std::make_unique<World>(World::Options{1, true});
            world->input().SetScreenSize({1280, 720});
            // Touch support and language are both set before the menu opens, so it is built for
            // them from the start.
            world->input().SetTouchSupported(touch);
            UseLocale(code);
            Open();
            Run(4.5);
            // The widest nickname there can be, which the dialog repeats and the intro greets.
            const std::string widest = "ŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞ";
            // Written straight into the holder, because this test opens the intro without passing
            // through the login that would normally fill it.
            NickNameHolder::Instance->NickName = widest;
            // The ratios are 4:3, 16:9, about 21:9 and 16:9 again, the last at three times the
            // pixels of the second to test scaling.
            for (Vec2 screen : {Vec2(800, 600), Vec2(1280, 720), Vec2(2560, 1080), Vec2(3840, 2160)}) {
                world->input().SetScreenSize(screen);
                const Rect whole{0, 0, screen.x, screen.y};
                for (const char* panel : {names::kLoginPanel, names::kDialog, names::kIntroPanel,
                                          names::kCharacterPanel, names::kLevelPanel}) {
                    const std::string where =
                        fmt::format("{} {}x{}{} {}", code, screen.x, screen.y, touch ? " touch" : "", panel);
                    ShowOnly(panel);
                    if (panel == std::string(names::kDialog)) {
                        // The dialog's sentence normally gets its nickname at the login. Here it
                        // is filled in by hand, and since the text changes after ShowOnly has laid
                        // out the panel, the layout has to be forced once more.
                        world->FindObjectOfType<LocalizationTitleSetter>()->UpdatePointerText(widest);
                        Run(0.1);
                        world->System<UiSystem>().ForceLayout();
                    }
                    GameObject& root = *world->Find(panel);
                    // The logo and the language buttons lie outside the panels and share the
                    // screen with them, so each text is also checked against these two.
                    const Rect corners[] = {RequireRect(*world->Find("Logo")).ScreenRect(),
                                            RequireRect(*world->Find("Languages")).ScreenRect()};
                    for (Text* text : root.GetComponentsInChildren<Text>()) {
                        RectTransform& rect = RequireRect(text->gameObject());
                        const float scale = rect.canvas()->scaleFactor();
                        // A wrapping label is measured at its own width, so too much text shows as
                        // extra height. A label without wrapping is given 0 in place of a width,
                        // and too much text shows as extra width.
                        const Vec2 wanted =
                            text->PreferredSize(TextEngine::Shared(), text->wrap ? rect.rect().width : 0, scale);
                        EXPECT_LE(wanted.x, rect.rect().width + 0.5f) << where << ": " << text->text;
                        EXPECT_LE(wanted.y, rect.rect().height + 0.5f) << where << ": " << text->text;
                        EXPECT_TRUE(Inside(rect.ScreenRect(), whole)) << where << ": " << text->text;
                        for (const Rect& c : corners)
                            EXPECT_FALSE(Overlap(rect.ScreenRect(), c)) << where << ": " << text->text;
                        // Body text is at least 20 pixels at 720p.
                        EXPECT_GE(text->fontSize * scale * 720 / screen.y, 19.9f) << where << ": " << text->text;
                    }
                    for (Button* b : root.GetComponentsInChildren<Button>()) {
                        const Rect r = RequireRect(b->gameObject()).ScreenRect();
                        const float perUnit = RequireRect(b->gameObject()).canvas()->scaleFactor();
                        // Dividing by the canvas scale turns pixels into canvas units, so one
                        // limit serves every screen: at a scale of 3, a button needs 168 pixels on
                        // its shorter side to reach 56.
                        EXPECT_GE(std::min(r.width, r.height) / perUnit, 56) << where << ": " << b->gameObject().name;
                        EXPECT_TRUE(Inside(r, whole)) << where << ": " << b->gameObject().name;
                    }
                }
            }
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MainMenu, ALanguageButtonChangesEveryTextOfTheMenuAtOnce) {
    LogCapture log;
    Open();
    Run(4.5);
    // Written the same in both languages: the game's name, the languages' own names, a key's cap and a cross.
    const std::set<std::string> same = {"🌱 Filiz", "Filiz", "🌱", "Türkçe", "English", "Enter",
                                        "💧",       "⚡",     "🌻", "×",      "💬",       ""};
    // Includes the labels of hidden panels, so those must change with the language too. The
    // pointers serve as keys through both switches, which requires that the menu rewrites its
    // labels instead of replacing them.
    std::map<Text*, std::string> before;
    for (Text* t : Labels()) before[t] = t->text;
    // Guards the loops below, which would pass without checking anything if few or no labels were
    // found.
    ASSERT_GT(before.size(), 30u);
    Click(names::kEnglish);
    world->Step(1 / 30.0f);
    EXPECT_EQ(Localization::Current().SelectedLocale().code, "en");
    // The choice is also saved, not just applied to the tables in use.
    EXPECT_EQ(Prefs::Current().GetString("selectedLang", ""), "en");
    for (auto& [label, text] : before) {
        // Skipped by the text itself rather than by the object's name, so a new label with one of
        // these texts needs no entry of its own.
        if (same.contains(text)) continue;
        EXPECT_NE(label->text, text) << label->gameObject().name << " still says '" << text << "'";
        EXPECT_EQ(label->text.find("menu."), std::string::npos) << label->gameObject().name;
    }
    Click(names::kTurkish);
    world->Step(1 / 30.0f);
    // Here no text is excepted: switching back must restore each label exactly as it was first
    // shown.
    for (auto& [label, text] : before) EXPECT_EQ(label->text, text) << label->gameObject().name;
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
