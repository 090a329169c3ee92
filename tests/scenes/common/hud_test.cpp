/*
 * Builds complete levels at several window sizes and checks the interface by its laid-out
 * rectangles on screen. One test follows a flying score from its spawn to the counter; the others
 * use a shared builder to examine the wording, fit and visibility of the key hints. Language
 * tables and preferences are installed globally, so they are set before a level is built and
 * cleared when a test finishes.
 */
#include "scenes/common/hud.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/locale/localization.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_engine.h"
#include "engine/ui/ui_system.h"
#include "game/core/floating_score_manager.h"
#include "game/core/game_manager.h"
#include "game/player/v_third_person_controller.h"
#include "scenes/common/player_rig.h"

using namespace engine;
using namespace filiz;

TEST(Hud, TheFlyingScoreLandsOnTheCounterAtEveryWindowSize) {
    for (Vec2 screen : {Vec2(800, 600), Vec2(1280, 720), Vec2(2560, 1080), Vec2(3840, 2160)}) {
        // A new store for each size keeps anything saved in one round out of the next, where the
        // score must again be exactly 7.
        Prefs::Install(nullptr);
        World world;
        world.input().SetScreenSize(screen);
        world.catalog().Add({"Level", nullptr, [](World& w, const std::shared_ptr<void>&) { BuildHud(w); }});
        ASSERT_TRUE(world.LoadSceneNow("Level"));
        world.Step(1 / 50.0f);
        FloatingScoreManager& flying = *FloatingScoreManager::Instance;
        flying.SpawnScoreEffectFromCanvas({-200, -100}, 7);
        GameObject* label = world.Find("Flying score(Clone)");
        ASSERT_NE(label, nullptr);
        // The raw pointer cannot tell whether the label still exists; this reference can, and is
        // tested both before and after the landing.
        Ref<GameObject> labelRef(label);
        // These 49 steps reach 0.98 s, when the label must still exist and be over the counter.
        // Two more bring it to 1.02 s, by which time it must be gone and its points added.
        for (int i = 0; i < 49; ++i) world.Step(1 / 50.0f);
        world.System<UiSystem>().ForceLayout();
        ASSERT_TRUE(labelRef);
        const Rect landed = RequireRect(*label).ScreenRect();
        const Rect counter = flying.scoreTargetUI->ScreenRect();
        // The tolerance grows with the counter: one 200 pixels wide allows 10 pixels sideways.
        EXPECT_NEAR(landed.Center().x, counter.Center().x, counter.width * 0.05f) << screen.x << "x" << screen.y;
        EXPECT_NEAR(landed.Center().y, counter.Center().y, counter.height * 0.1f) << screen.x << "x" << screen.y;
        world.Step(1 / 50.0f);
        world.Step(1 / 50.0f);
        EXPECT_EQ(GameManager::Instance->Score, 7);
        EXPECT_FALSE(labelRef);
        EXPECT_EQ(flying.scoreTargetUI->gameObject().GetComponent<Text>()->text, "7");
        EXPECT_EQ(world.Find("Score")->transform().Find("Icon")->gameObject().GetComponent<Text>()->text, "⭐");
    }
    Prefs::Install(nullptr);
}

namespace {

/// A level's interface over a floor with the rig, in a language and at a window size.
struct HintedLevel {
    // Holding the world by pointer lets this struct be returned by value while the world stays at
    // one address.
    std::unique_ptr<World> world;
    GameObject* canvas = nullptr;
    GameObject* hints = nullptr;
    PlayerRig rig;
};

// Order matters here: language, window size and touch support are all in place before the scene is
// loaded, so the interface is built under the conditions being tested. The checks inside are
// EXPECT rather than ASSERT because GoogleTest's fatal assertions cannot be used in a function
// that returns a value.
HintedLevel BuildHintedLevel(Vec2 screen, const char* locale, bool touch) {
    Prefs::Install(nullptr);
    auto tables = std::make_unique<Localization>();
    EXPECT_TRUE(tables->Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales", locale));
    Localization::Install(std::move(tables));
    HintedLevel l;
    l.world = std::make_unique<World>();
    l.world->input().SetScreenSize(screen);
    l.world->input().SetTouchSupported(touch);
    // The callback fills the local result by reference, so the load has to happen inside this
    // function, while that local is alive.
    l.world->catalog().Add({"Level", nullptr, [&l](World& w, const std::shared_ptr<void>&) {
                                GameObject& floor = w.CreateObject("Floor");
                                floor.transform().SetPosition({0, -0.5f, 0});
                                floor.AddComponent<BoxCollider>(Vec3(20, 1, 20));
                                l.canvas = &BuildHud(w);
                                l.hints = &BuildKeyHints(w, *l.canvas);
                                l.rig = BuildPlayerRig(w);
                            }});
    EXPECT_TRUE(l.world->LoadSceneNow("Level"));
    for (int i = 0; i < 3; ++i) l.world->Step(1 / 60.0f);
    l.world->System<UiSystem>().ForceLayout();
    return l;
}

// The space after each label keeps the words of neighbouring labels from running together when the
// result is searched.
std::string Words(GameObject& row) {
    std::string all;
    for (Text* t : row.GetComponentsInChildren<Text>()) all += t->text + " ";
    return all;
}

TEST(KeyHints, NameEveryKeyInBothLanguagesAndFitAtEveryWindowSize) {
    struct Case {
        const char* locale;
        std::vector<std::string> words;
    };
    const Case cases[] = {{"en", {"Move", "Shift", "Space", "Jump", "Use", "Path", "Esc", "Pause"}},
                          {"tr", {"Yürü", "Shift", "Boşluk", "Zıpla", "Kullan", "Yol", "Esc", "Duraklat"}}};
    for (const Case& c : cases) {
        for (Vec2 screen : {Vec2(800, 600), Vec2(1280, 720), Vec2(3840, 2160), Vec2(2560, 1080)}) {
            HintedLevel l = BuildHintedLevel(screen, c.locale, false);
            const std::string where = fmt::format("{} at {}x{}", c.locale, screen.x, screen.y);
            ASSERT_TRUE(l.hints->activeInHierarchy()) << where;
            const std::string words = Words(*l.hints);
            for (const std::string& w : c.words) EXPECT_NE(words.find(w), std::string::npos) << where << ": " << w;
            for (const char* key : {"W", "A", "S", "D", "E", "H"}) EXPECT_NE(words.find(key), std::string::npos);
            // The whole row is on screen, along the bottom, below the message panel, and no label is cut.
            const Rect row = RequireRect(*l.hints).ScreenRect();
            EXPECT_GE(row.x, 0) << where;
            EXPECT_LE(row.x + row.width, screen.x) << where;
            EXPECT_GE(row.y, 0) << where;
            GameObject& panel = l.canvas->transform().Find("Message panel")->gameObject();
            // The panel has to be active and laid out again before its rectangle is read. Screen y
            // grows upwards here, so the row's top edge, y plus height, may at most touch the
            // panel's lower edge.
            panel.SetActive(true);
            l.world->System<UiSystem>().ForceLayout();
            const Rect message = RequireRect(panel).ScreenRect();
            EXPECT_LE(row.y + row.height, message.y) << where;
            for (Text* t : l.hints->GetComponentsInChildren<Text>()) {
                RectTransform& r = RequireRect(t->gameObject());
                // A width limit of 0 asks for the text's size without wrapping, at the canvas's
                // current scale. With a half-unit allowance, a label 80 wide may need 80.4 but not
                // 80.6.
                const Vec2 wanted = t->PreferredSize(TextEngine::Shared(), 0, r.canvas()->scaleFactor());
                EXPECT_LE(wanted.x, r.rect().width + 0.5f) << where << ": " << t->text;
            }
        }
    }
    Localization::Install(nullptr);
    Prefs::Install(nullptr);
}

TEST(KeyHints, HideOnATouchDeviceAndWhileTheChildIsHiddenOrHeld) {
    {
        // The enclosing scope destroys the touch level before the next one is built, so the two
        // worlds never exist together.
        HintedLevel touch = BuildHintedLevel({1280, 720}, "en", true);
        EXPECT_FALSE(touch.hints->activeSelf()) << "keys mean nothing on a touch screen";
    }

    HintedLevel l = BuildHintedLevel({1280, 720}, "en", false);
    World& w = *l.world;
    EXPECT_TRUE(l.hints->activeSelf());
    // A talk or the pause holds the child while its panel has the screen.
    auto* child = GameManager::Instance->Player.Get();
    // This test never assigns the player itself, so building the level must have done it.
    ASSERT_TRUE(child);
    auto& controller = PlayerRig::Controller(child->gameObject());
    controller.forceStop = true;
    // The row is checked only after a step, since its visibility is expected to follow the child's
    // state by the next frame, both when hiding and when returning.
    w.Step(1 / 60.0f);
    EXPECT_FALSE(l.hints->activeSelf());
    controller.forceStop = false;
    w.Step(1 / 60.0f);
    EXPECT_TRUE(l.hints->activeSelf());
    // A close-up hides the rig, and the picture is the mission's.
    l.rig.root->SetActive(false);
    w.Step(1 / 60.0f);
    EXPECT_FALSE(l.hints->activeSelf());
    l.rig.root->SetActive(true);
    w.Step(1 / 60.0f);
    EXPECT_TRUE(l.hints->activeSelf());
    Localization::Install(nullptr);
    Prefs::Install(nullptr);
}

}  // namespace
