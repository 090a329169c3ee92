#include "game/core/cursor_keeper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../accounts/scripted_database.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/accounts/score_show_manager.h"
#include "game/chat/gemini_chat_manager.h"
#include "game/core/game_manager.h"
#include "game/player/v_third_person_controller.h"

using namespace engine;
using namespace filiz;

namespace {

/// A panel that frees the cursor while open and freezes the player, as the pause panel does.
class PanelStandIn : public Component {
public:
    bool freezes = false;
    Ref<vThirdPersonController> controller;

    void Open() {
        CursorKeeper::Of(world()).Claim(*this);
        if (freezes && controller && controller->enabled()) {
            controller->forceStop = true;
            controller->SetEnabled(false);
            froze_ = true;
        }
    }
    void Close() {
        if (froze_) {
            controller->SetEnabled(true);
            controller->forceStop = false;
            froze_ = false;
        }
        CursorKeeper& keeper = CursorKeeper::Of(world());
        keeper.Release(*this);
        keeper.Settle();
    }

private:
    bool froze_ = false;
};

struct CursorFixture : ::testing::Test {
    World world;
    accountstest::ScriptedDatabase* db = nullptr;
    GameObject* playerRoot = nullptr;
    vThirdPersonController* controller = nullptr;
    PanelStandIn* pause = nullptr;
    GeminiChatManager* chat = nullptr;  ///< the chat assistant's panel, which frees the cursor and freezes no one
    ScoreShowManager* board = nullptr;

    void SetUp() override {
        Prefs::Install(nullptr);
        db = &accountstest::ScriptedDatabase::Install();
        for (const char* name : {"Level", "MainMenu"}) {
            world.catalog().Add({name, nullptr, [this](World& w, const std::shared_ptr<void>&) { Build(w); }});
        }
    }
    void TearDown() override {
        GeminiChatManager::Instance = nullptr;
        Documents::Install(nullptr);
        Prefs::Install(nullptr);
    }

    void Build(World& w) {
        auto& game = w.CreateObject("Game").AddComponent<GameManager>();
        playerRoot = &w.CreateObject("Player");
        GameObject& child = w.CreateObject("Boy", &playerRoot->transform());
        controller = &child.AddComponent<vThirdPersonController>();
        game.Player = child.transform();
        pause = &w.CreateObject("Pause").AddComponent<PanelStandIn>();
        pause->freezes = true;
        pause->controller = controller;
        // The chat outlives its scene; here each case starts with a new one, the last case's closed or not.
        if (GeminiChatManager* last = GeminiChatManager::Instance.Get()) w.Destroy(last->gameObject());
        GeminiChatManager::Instance = nullptr;
        chat = &w.CreateObject("Chat").AddComponent<GeminiChatManager>();
        chat->ChatParent = w.CreateObject("Chat card", &chat->transform());
        // The board lives on across loads; the copy in a scene loaded later gives way to the first one.
        GameObject& boardObject = w.CreateObject("Leaderboard");
        boardObject.AddComponent<ScoreShowManager>().Canvas = w.CreateObject("Board canvas", &boardObject.transform());
    }

    void Load(const char* scene) {
        Prefs::Current().DeleteKey(GameManager::kScoreKey);  // no score counter in this scene to show it
        ASSERT_TRUE(world.LoadSceneNow(scene));
        world.Step(0.02f);
        board = ScoreShowManager::Instance.Get();
        ASSERT_NE(board, nullptr);
        world.input().SetCursorLock(CursorLockMode::Locked);  // the follow camera locks it at its start
    }
    [[nodiscard]] bool Locked() const {
        return const_cast<World&>(world).input().CursorLock() == CursorLockMode::Locked;
    }

    /// "P+" opens the pause panel, "B-" closes the board with both of its buttons, and so on.
    void Act(const std::string& step) {
        const bool open = step[1] == '+';
        switch (step[0]) {
            case 'P':
                open ? pause->Open() : pause->Close();
                break;
            case 'C':
                open ? chat->ActiveChat() : chat->DeActiveChat();
                break;
            case 'B':
                if (open) {
                    board->GetScores();
                } else {
                    board->ClearAndClose();
                    board->LockCursor();
                }
                break;
            default:
                FAIL() << step;
        }
        world.Step(0.02f);
    }
};

}  // namespace

TEST_F(CursorFixture, AWalkingPlayerHasTheCursorBackOnceTheLastPanelClosesInAnyOrder) {
    const std::vector<std::vector<std::string>> orders = {
        {"P+", "P-"},
        {"B+", "B-"},
        {"P+", "B+", "B-", "P-"},
        {"P+", "B+", "P-", "B-"},  // the pause closed under the open board
        {"C+", "P+", "C-", "P-"},
        {"P+", "C+", "P-", "C-"},
        {"B+", "C+", "P+", "B-", "P-", "C-"},
        {"C+", "B+", "C-", "P+", "B-", "P-"},
        {"P+", "B+", "B-", "B+", "B-", "P-"},
        {"B+", "B+", "B-"},  // opened twice, one claim
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        Load("Level");
        ASSERT_TRUE(Locked());
        for (const std::string& step : order) {
            Act(step);
            const bool anyOpen = CursorKeeper::Of(world).IsClaimed();
            EXPECT_EQ(Locked(), !anyOpen) << "after " << step;
            EXPECT_EQ(world.input().CursorVisible(), anyOpen) << "after " << step;
        }
        EXPECT_TRUE(Locked());
        EXPECT_TRUE(controller->enabled());
        EXPECT_FALSE(controller->forceStop);
    }
}

TEST_F(CursorFixture, ASavedLockIsNotRestoredInTheMenuInACloseUpOrUnderAnotherPanel) {
    struct Case {
        const char* name;
        const char* scene;
        bool closeUp;
        bool touch;
        std::vector<std::string> order;
        bool lockedAtEnd;
    };
    const std::vector<Case> cases = {
        {"board closed in the menu after a run", "MainMenu", false, false, {"B+", "B-"}, false},
        {"pause closed over a close-up", "Level", true, false, {"P+", "P-"}, false},
        {"chat closed over a close-up", "Level", true, false, {"C+", "C-"}, false},
        {"board closed over a close-up", "Level", true, false, {"B+", "B-"}, false},
        {"board closed under the open pause", "Level", false, false, {"P+", "B+", "B-"}, false},
        {"pause closed under the open chat", "Level", false, false, {"C+", "P+", "P-"}, false},
        {"a touch device never captures", "Level", false, true, {"P+", "B+", "B-", "P-"}, false},
        {"walking again", "Level", false, false, {"P+", "B+", "B-", "P-"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.input().SetTouchSupported(c.touch);
        Load(c.scene);
        if (c.closeUp) playerRoot->SetActive(false);  // a mission's camera has the view; the child is hidden
        for (const std::string& step : c.order) Act(step);
        EXPECT_EQ(Locked(), c.lockedAtEnd);
    }
}

TEST_F(CursorFixture, AFrozenPlayerOrAClaimWhoseOwnerIsGoneDecidesNothing) {
    Load("Level");
    controller->forceStop = true;  // a mission holds the child still
    chat->ActiveChat();
    chat->DeActiveChat();
    EXPECT_FALSE(Locked());
    controller->forceStop = false;

    // A panel destroyed while open, as when its scene is left, holds no claim any more.
    chat->ActiveChat();
    world.Destroy(chat->gameObject());
    world.Step(0.02f);
    EXPECT_FALSE(CursorKeeper::Of(world).IsClaimed());
    CursorKeeper::Of(world).Settle();
    EXPECT_TRUE(Locked());

    // Without a player there is no one to walk.
    world.Destroy(controller->gameObject());
    world.Step(0.02f);
    CursorKeeper::Of(world).Settle();
    EXPECT_FALSE(Locked());
}
