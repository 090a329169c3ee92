/*
 * Gives account tests a small menu scene built in code, with pointers to its parts. `SetUp`
 * installs the services the game code reaches globally and registers the scene's builder; nothing
 * is built until `LoadMenu` loads the scene and refreshes the pointers. A test then queues input
 * or answers database operations, runs frames, and reads the outcome from the widgets or through
 * `Rows` and `Line`. `TearDown` takes the installed services out again, so that one test's
 * database and texts don't reach the next.
 */
#pragma once
// The start scene's login panel and the leaderboard, built small, over a scripted database.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/accounts/login_input_listener.h"
#include "game/accounts/nick_name_holder.h"
#include "game/accounts/score_show_manager.h"
#include "game/core/localization_title_setter.h"
#include "game/core/play_time.h"
#include "scripted_database.h"

namespace filiz::accountstest {

class AccountsStage : public ::testing::Test {
protected:
    engine::World world;
    // Points at the scripted database installed by `SetUp`. A derived fixture that installs
    // another database should set this to null, and can then use neither `Deliver` nor
    // `LoadReadyMenu`, which both go through it.
    ScriptedDatabase* db = nullptr;
    // The scene's `NickNameHolder` is given this object's address, so a test sets the play time
    // here and the holder sees it.
    TimeHolderISO playTime;
    engine::LogCapture log;

    // The start scene's pieces, valid after `LoadMenu`.
    NickNameHolder* holder = nullptr;
    // Unlike the holder and the board, these login pieces come straight from the builder, so after
    // a second load they point at the newly built ones.
    LoginInputListener* login = nullptr;
    engine::InputField* field = nullptr;
    engine::GameObject* dialog = nullptr;
    engine::Text* dialogTitle = nullptr;
    engine::Button* apply = nullptr;
    engine::Button* cancel = nullptr;
    engine::GameObject* intro = nullptr;
    ScoreShowManager* board = nullptr;
    engine::GameObject* boardCanvas = nullptr;
    engine::Transform* rows = nullptr;
    ScoreEntry* own = nullptr;
    engine::Text* total = nullptr;
    // Set it to false before `LoadMenu` to build the scene without a holder of its own.
    bool withHolder = true;

    void SetUp() override {
        engine::Prefs::Install(nullptr);
        auto texts = std::make_unique<engine::Localization>();
        // The keys and the placeholder names must match those given to the title setters in
        // `BuildMenu`. With a count of 3 the total then reads "3 players".
        texts->Initialize({{"en",
                            {{"locale.name", "English"},
                             {"login.dialog.title", "Is {nickname} your nickname?"},
                             {"leaderboard.total", "{count} players"}}}},
                          "en");
        engine::Localization::Install(std::move(texts));
        db = &ScriptedDatabase::Install();
        // The builder runs on every load of "MainMenu" and overwrites the fixture's pointers each
        // time. It captures the fixture, so the scene can't be loaded once the fixture is gone.
        world.catalog().Add(
            {"MainMenu", nullptr, [this](engine::World& w, const std::shared_ptr<void>&) { BuildMenu(w); }});
    }
    void TearDown() override {
        engine::Documents::Install(nullptr);
        engine::Localization::Install(nullptr);
        engine::Prefs::Install(nullptr);
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    /// Hands the ended operations over and runs a frame, as the world does at the start of each.
    void Deliver() {
        db->DeliverFinished();
        Frames();
    }
    void Type(const std::string& text) {
        world.input().Push({.type = engine::InputEvent::Type::Text, .text = text});
        Frames();
    }
    // Press and release fall in separate frames, so the code under test sees the key held for one
    // frame before it goes up.
    void Tap(engine::Key key) {
        world.input().Push({.type = engine::InputEvent::Type::KeyDown, .key = key});
        Frames();
        world.input().Push({.type = engine::InputEvent::Type::KeyUp, .key = key});
        Frames();
    }

    void LoadMenu() {
        // A failed assertion leaves only this function, not the test that called it, and the
        // pointers below are then not refreshed.
        ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
        Frames();
        // A copy in a scene loaded again gives way to the first holder, and to the first board.
        holder = NickNameHolder::Instance.Get();
        board = ScoreShowManager::Instance.Get();
        // `BuildMenu` has just pointed these at the new copy's parts. They are read again from the
        // surviving board, or a test would watch widgets that the board never fills.
        boardCanvas = board->Canvas.Get();
        rows = board->contentParent.Get();
        own = board->PlayerScoreArea.Get();
        // The board refers to the title setter, so the text it writes to is looked up on the same
        // object.
        total = board->totalEntriesText->gameObject().GetComponent<engine::Text>();
    }
    /// Loads the menu and answers the readiness check.
    void LoadReadyMenu() {
        LoadMenu();
        // The check must be operation 0, the one completed next, so this helper suits a database
        // that has received no other operation yet.
        ASSERT_EQ(db->Last("CheckReady"), 0);
        db->Complete(0);
        Deliver();
        ASSERT_TRUE(login->isFirebaseReady);
    }

    /// The shown rows in order, each as "rank name time wrong".
    [[nodiscard]] std::vector<std::string> Rows() const {
        std::vector<std::string> shown;
        // Each child under the rows must carry a `ScoreEntry`, since the result of the lookup is
        // dereferenced unchecked.
        for (engine::Transform* child : rows->children())
            shown.push_back(Line(*child->gameObject().GetComponent<ScoreEntry>()));
        return shown;
    }
    // Joins the four labels with single spaces, for example "1 Ada***** 90.00s 1". It serves both
    // the list and the player's own line, so the two can be compared as text.
    [[nodiscard]] static std::string Line(const ScoreEntry& entry) {
        return entry.rankText->text + " " + entry.usernameText->text + " " + entry.timeText->text + " " +
               entry.wrongText->text;
    }

private:
    // Builds one score line on an object. Both the board's row template and the player's own line
    // use it, so they have the same four labels. It is static, so the template's callback needs
    // nothing from the fixture.
    static ScoreEntry& Row(engine::GameObject& o) {
        engine::RequireRect(o);
        auto& entry = o.AddComponent<ScoreEntry>();
        // The two arrays run in parallel: the label created under `names[i]` is stored in
        // `labels[i]`. Keep their order and length the same, along with the loop's limit of 4.
        engine::Ref<engine::Text>* labels[] = {&entry.rankText, &entry.usernameText, &entry.timeText, &entry.wrongText};
        const char* names[] = {"Rank", "Name", "Time", "Wrong"};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& label = o.world().CreateObject(names[i], &o.transform());
            engine::RequireRect(label);
            *labels[i] = label.AddComponent<engine::Text>();
        }
        return entry;
    }

    // Each element gets the same centred rect of 300 by 60, so siblings overlap and a screen
    // position can't single one out. Reach them through the fixture's pointers instead.
    engine::GameObject& Element(engine::World& w, const std::string& name, engine::GameObject& parent,
                                bool active = true) {
        engine::GameObject& o = w.CreateObject(name, &parent.transform());
        engine::RequireRect(o).Place({0.5f, 0.5f}, {0, 0}, {300, 60});
        o.SetActive(active);
        return o;
    }

    void BuildMenu(engine::World& w) {
        engine::GameObject& canvas = w.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::RequireRect(canvas);
        if (withHolder) {
            holder = &w.CreateObject("Run record").AddComponent<NickNameHolder>();
            holder->holder = &playTime;
        }

        engine::GameObject& panel = Element(w, "Login", canvas);
        engine::GameObject& fieldObject = Element(w, "Nickname", panel);
        field = &fieldObject.AddComponent<engine::InputField>();
        field->textComponent = Element(w, "Text", fieldObject).AddComponent<engine::Text>();

        // Starts hidden; a test can tell that the login code has asked for confirmation by this
        // object becoming active.
        dialog = &Element(w, "Confirm", canvas, false);
        engine::GameObject& titleObject = Element(w, "Title", *dialog);
        dialogTitle = &titleObject.AddComponent<engine::Text>();
        auto& title = titleObject.AddComponent<LocalizationTitleSetter>();
        // The entry holds the text's key, the placeholder's name and its starting value, which is
        // empty until a nickname is put in.
        title.Titles.push_back({engine::LocalizedString("login.dialog.title"), "nickname", ""});
        apply = &Element(w, "Apply", *dialog).AddComponent<engine::Button>();
        cancel = &Element(w, "Cancel", *dialog).AddComponent<engine::Button>();
        intro = &Element(w, "Intro", canvas, false);

        engine::GameObject& boardObject = w.CreateObject("Leaderboard");
        board = &boardObject.AddComponent<ScoreShowManager>();
        boardCanvas = &w.CreateObject("Board", &boardObject.transform());
        boardCanvas->AddComponent<engine::Canvas>();
        engine::RequireRect(*boardCanvas);
        // Only the canvas is switched off. The board's component sits on the parent object, which
        // stays active while the leaderboard is hidden.
        boardCanvas->SetActive(false);
        board->Canvas = *boardCanvas;
        rows = &Element(w, "Rows", *boardCanvas).transform();
        board->contentParent = *rows;
        board->scoreEntryTemplate = engine::Template("Score row", [](engine::GameObject& o) { Row(o); });
        own = &Row(Element(w, "Own line", *boardCanvas));
        board->PlayerScoreArea = *own;
        engine::GameObject& totalObject = Element(w, "Total", *boardCanvas);
        total = &totalObject.AddComponent<engine::Text>();
        auto& totalTitle = totalObject.AddComponent<LocalizationTitleSetter>();
        totalTitle.Titles.push_back({engine::LocalizedString("leaderboard.total"), "count", "0"});
        board->totalEntriesText = totalTitle;

        // Comes last because its references point at the field, the dialog, the buttons and the
        // intro built above.
        login = &panel.AddComponent<LoginInputListener>();
        login->inputField = *field;
        login->IntroScene = *intro;
        login->titleSetter = title;
        login->WarningArea = *dialog;
        login->ApplyButton = *apply;
        login->CancelButton = *cancel;
    }
};

}  // namespace filiz::accountstest
