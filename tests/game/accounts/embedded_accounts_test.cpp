// Registration, the run's upload and the leaderboard on the embedded database, as on a classroom's computer.
#include "accounts_stage.h"
#include "engine/storage/document_embedded.h"

using namespace engine;
using namespace filiz;
using namespace filiz::accountstest;

namespace {

// Runs the same scene as the base stage, but with a database that really stores and ranks, so
// results come from running frames and not from scripted answers.
class EmbeddedAccounts : public AccountsStage {
protected:
    void SetUp() override {
        AccountsStage::SetUp();
        // Must follow the base `SetUp`, which installs the scripted database that this one
        // replaces. The old pointer is cleared because it no longer names the database in use.
        Documents::Install(EmbeddedDocumentDatabase::InMemory());
        db = nullptr;
    }
    /// A seeded world waits for the database's work at the start of each frame.
    void Settle() { Frames(2); }

    // Takes the player's path: fill the field, submit it, confirm in the dialog, then run frames
    // until the write has ended. Whether it succeeded is for the caller to check.
    void Register(const std::string& nickname) {
        field->SetText(nickname);
        login->GetInputMobile();
        apply->Press();
        Settle();
    }
};

}  // namespace

TEST_F(EmbeddedAccounts, ARunIsRegisteredUploadedAndRankedAndANicknameEnteredAgainStartsOver) {
    LoadMenu();
    Settle();
    ASSERT_TRUE(login->isFirebaseReady);

    // Two earlier players.
    for (auto [name, result] : {std::pair{"Ada", 90.0}, std::pair{"Bora", 55.5}}) {
        // The results are ignored here; the writes finish during the frames that the next
        // `Register` runs.
        Documents::Current().Set(
            "User_Score", name,
            {{"Username", std::string(name)}, {"FinishTime", result}, {"WrongCount", std::int64_t{1}}},
            [](TaskResult<NoValue>) {});
    }
    Register("Çağrı");
    ASSERT_TRUE(log.Contains("Registered: Native Success", LogLevel::Info));
    EXPECT_EQ(holder->NickName, "Çağrı");

    playTime.Time = 1500;
    holder->IncraseTotalWrongCount(6);
    holder->SetTotalFinishTime();
    Settle();
    EXPECT_TRUE(holder->SettedScore);
    EXPECT_TRUE(log.Contains("Güncellendi her şey: Native Success", LogLevel::Info));

    board->GetScores();
    Settle();
    // Higher results rank first. A name keeps three characters and gets five stars whatever its
    // length; "Çağ" is five bytes long, so the cut counts characters.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 Ada***** 90.00s 1", "2 Bor***** 55.50s 1", "3 Çağ***** 50.00s 6"}));
    EXPECT_EQ(Line(*own), "3 Çağ***** 50.00s 6");
    EXPECT_EQ(total->text, "3 players");
    // The first board survives the next load, so it is emptied and closed before being used again.
    board->ClearAndClose();

    // No password: the same nickname registered again replaces its record, result and all.
    LoadMenu();
    Settle();
    Register("Çağrı");
    board->GetScores();
    Settle();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 Ada***** 90.00s 1", "2 Bor***** 55.50s 1", "3 Çağ***** 0.00s 0"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(EmbeddedAccounts, ANicknameThatCannotBeARecordsIdFailsLikeAnyWriteAndSendsNothing) {
    LoadMenu();
    Settle();
    for (const char* nickname : {"a/b", ".."}) {
        SCOPED_TRACE(nickname);
        // Without this, the error logged for the first nickname would also satisfy the check for
        // the second.
        log.Clear();
        Register(nickname);
        EXPECT_TRUE(log.Contains("Firebase Error (Native): ", LogLevel::Error));
        EXPECT_TRUE(dialog->activeSelf());
        EXPECT_TRUE(apply->interactable);
        EXPECT_TRUE(cancel->interactable);
        EXPECT_EQ(holder->NickName, "");
        // A failed write leaves the dialog open with both buttons usable. Cancelling closes it, so
        // the next nickname starts from the same state.
        cancel->Press();
        EXPECT_FALSE(dialog->activeSelf());
    }
    board->GetScores();
    Settle();
    // An empty board shows that neither nickname left a record behind.
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(total->text, "0 players");
}
