// The pause card and a full board fit every window from 4:3 to 21:9 in both languages: nothing runs off the
// screen, no label is cut, and every button is large enough for a finger.
#include "scenes/common/leaderboard_panel.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/storage/document_database.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_engine.h"
#include "engine/ui/ui_system.h"
#include "game/accounts/score_show_manager.h"
#include "game/accounts/user_data.h"
#include "game/menus/screen_animation.h"
#include "scenes/common/pause_panel.h"

namespace filiz {
namespace {

using engine::Rect;
using engine::Vec2;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.Max().x <= outer.Max().x + 0.5f &&
           inner.Max().y <= outer.Max().y + 0.5f;
}

/// Every label under `root` shows all of its text in its own rectangle, and that inside `root`'s; every button
/// is at least a touch target across.
void ExpectReadableAndTouchable(engine::GameObject& root, const std::string& where) {
    const Rect outer = engine::RequireRect(root).ScreenRect();
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>()) {
        if (!text->gameObject().activeInHierarchy()) continue;
        engine::RectTransform& rect = engine::RequireRect(text->gameObject());
        const float scale = rect.canvas()->scaleFactor();
        const Vec2 wanted =
            text->PreferredSize(engine::TextEngine::Shared(), text->wrap ? rect.rect().width : 0, scale);
        EXPECT_LE(wanted.y, rect.rect().height + 0.5f) << where << ": " << text->text;
        EXPECT_LE(wanted.x, rect.rect().width + 0.5f) << where << ": " << text->text;
        EXPECT_TRUE(Inside(rect.ScreenRect(), outer)) << where << ": " << text->text;
    }
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>()) {
        const Rect r = engine::RequireRect(button->gameObject()).rect();
        EXPECT_GE(std::min(r.width, r.height), 56.0f) << where << ": " << button->gameObject().name;
    }
}

TEST(PanelsLayout, ThePauseCardAndAFullBoardFitEveryWindowInBothLanguages) {
    // A store that cannot save (its folder is a file), so that the pause card also carries the note that says so.
    const std::filesystem::path blocked =
        std::filesystem::temp_directory_path() / ("filiz-unsaved-" + std::to_string(::getpid()));
    { std::ofstream(blocked) << "not a folder"; }
    engine::Prefs::Install(engine::KeyValueStore::Open(blocked / "store.sqlite"));
    ASSERT_TRUE(engine::Prefs::Current().SavingFailed());
    for (const char* code : {"tr", "en"}) {
        auto tables = std::make_unique<engine::Localization>();
        ASSERT_TRUE(tables->Initialize(std::filesystem::path(FILIZ_TEST_ASSETS) / "locales", code));
        engine::Localization::Install(std::move(tables));
        for (Vec2 screen : {Vec2(800, 600), Vec2(1280, 720), Vec2(2560, 1080), Vec2(3840, 2160)}) {
            const std::string where = fmt::format("{} {}x{}", code, screen.x, screen.y);
            engine::Documents::Install(nullptr);
            // Twelve players with the widest names and results a row can get, and a crowd behind them.
            engine::DocumentDatabase& db = engine::Documents::Current();
            for (int i = 0; i < 12; ++i) {
                UserData record{fmt::format("WWW{:02}ŞĞÜWWWWWWWWWWWWWWW", i), 99.99f - static_cast<float>(i), 9999};
                db.Set(kScoreCollection, record.Username, record.ToFields(),
                       [](engine::TaskResult<engine::NoValue>) {});
            }
            db.WaitAndDeliver();

            engine::World world;
            world.input().SetScreenSize(screen);
            const LeaderboardPanel board = BuildLeaderboardPanel(world);
            PausePanel pause;
            world.catalog().Add({"Level", nullptr, [&pause](engine::World& w, const std::shared_ptr<void>&) {
                                     pause = BuildPausePanel(w);
                                 }});
            ASSERT_TRUE(world.LoadSceneNow("Level"));
            world.Step(0.02f);
            pause.screen->SetOpen();
            board.board->GetScores();
            for (int i = 0; i < 40; ++i) world.Step(1 / 60.0f);
            world.System<engine::UiSystem>().ForceLayout();

            const Rect screenRect{0, 0, screen.x, screen.y};
            engine::GameObject& boardCard = *world.Find("LeaderboardCard");
            EXPECT_EQ(board.rows->children().size(), 11u) << where << ": the empty note and ten rows";
            EXPECT_TRUE(Inside(engine::RequireRect(boardCard).ScreenRect(), screenRect)) << where;
            ExpectReadableAndTouchable(boardCard, where + " board");
            ASSERT_NE(world.Find("UnsavedNote"), nullptr) << where;
            engine::GameObject& pauseCard = pause.screen->gameObject();
            EXPECT_TRUE(Inside(engine::RequireRect(pauseCard).ScreenRect(), screenRect)) << where;
            ExpectReadableAndTouchable(pauseCard, where + " pause");
        }
    }
    std::filesystem::remove(blocked);

    // A store that saves, or one kept in memory on purpose, gives no such note.
    engine::Prefs::Install(nullptr);
    engine::World world;
    world.catalog().Add({"Level", nullptr, [](engine::World& w, const std::shared_ptr<void>&) { BuildPausePanel(w); }});
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    ASSERT_NE(world.Find("Note"), nullptr) << "the card's labels can be found";
    EXPECT_EQ(world.Find("UnsavedNote"), nullptr);
    engine::Localization::Install(nullptr);
    engine::Documents::Install(nullptr);
}

}  // namespace
}  // namespace filiz
