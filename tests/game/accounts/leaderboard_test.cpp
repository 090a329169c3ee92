/*
 * Checks name masking and result formatting directly, then drives the menu's score board against a
 * scripted database. GetScores sends the queries; a test ends them by their index in db->calls, in
 * an order it picks, and Deliver hands the answers to the board's handlers. The board's own line
 * has several writers: the run record on opening, the rank answer, and a list row with the
 * player's name. Indexes restart when db->calls is cleared, so a test clears the calls before it
 * opens the board for a new round.
 */
#include <clocale>
#include <locale>

#include "accounts_stage.h"

using namespace engine;
using namespace filiz;
using namespace filiz::accountstest;

using Lines = std::vector<std::string>;

// At most three characters stay, followed by five asterisks whatever the name's length. The cut
// counts characters, not UTF-8 bytes: three bytes of "Işığ" would end after "Iş", and three bytes
// of an emoji would split it.
TEST(ScoreEntryText, MasksByWholeCharactersAndWritesResultsTheSameUnderEveryLocale) {
    struct Case {
        const char* name;
        const char* masked;
    };
    for (const Case& c :
         {Case{"Alexandra", "Ale*****"}, Case{"Al", "Al*****"}, Case{"", "*****"}, Case{"Unknown", "Unk*****"},
          Case{"Işığ", "Işı*****"}, Case{"Çağ", "Çağ*****"}, Case{"😀😀😀😀", "😀😀😀*****"}})
        EXPECT_EQ(ScoreShowManager::GetMaskedName(c.name), c.masked) << c.name;

    // A decimal comma in the system's locale changes nothing.
    const std::locale before;
    for (const char* name : {"tr_TR.UTF-8", "de_DE.UTF-8", "C"}) {
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
            // A locale that is not installed makes the std::locale constructor throw, so that name
            // is skipped and the test still runs elsewhere.
            continue;
        }
        // Streams follow the C++ global locale and printf-style calls follow the C one, so both
        // are switched.
        std::setlocale(LC_ALL, name);
        EXPECT_EQ(ScoreEntry::FormatTime(87.5f), "87.50s") << name;
        EXPECT_EQ(ScoreEntry::FormatTime(0), "0.00s") << name;
        // Plain "%.2f" formatting would keep the sign of negative zero and give "-0.00s".
        EXPECT_EQ(ScoreEntry::FormatTime(-0.0f), "0.00s") << name;
        // The nearest float to -12.345 lies slightly beyond it, at about -12.3450003, hence -12.35
        // and not -12.34.
        EXPECT_EQ(ScoreEntry::FormatTime(-12.345f), "-12.35s") << name;
    }
    // The locale belongs to the whole process, so it is put back for tests that run later.
    std::locale::global(before);
    std::setlocale(LC_ALL, "C");
}

namespace {

class Leaderboard : public AccountsStage {
protected:
    void SetUp() override {
        AccountsStage::SetUp();
        LoadMenu();
        // Loading the menu already makes a database call; dropping it lets the indexes start at 0
        // with the board's own queries.
        db->calls.clear();
    }
    // Index of the newest call of that kind, or -1; it goes stale once db->calls is cleared.
    int Op(const char* op) const { return db->Last(op); }
};

}  // namespace

TEST_F(Leaderboard, OpeningAsksForTheCountTheTopListAndTheOwnRecordThenItsRank) {
    holder->NickName = "Zeynep";
    holder->TotalFinishTime = 61.5f;
    holder->TotalWrongQuestCount = 2;
    // Starts from Locked so that both the change to None and the remembered mode can be seen.
    world.input().SetCursorLock(CursorLockMode::Locked);
    board->GetScores();
    EXPECT_TRUE(boardCanvas->activeSelf());
    EXPECT_EQ(world.input().CursorLock(), CursorLockMode::None);
    EXPECT_EQ(board->SavedMode, CursorLockMode::Locked);

    // Asserted, because the lines below index into the calls.
    ASSERT_EQ(db->calls.size(), 3u);
    EXPECT_EQ(db->calls[0].op, "Count");
    EXPECT_EQ(db->calls[1].op, "TopDescending");
    EXPECT_EQ(db->calls[1].field, "FinishTime");
    EXPECT_EQ(db->calls[1].limit, 10);
    EXPECT_EQ(db->calls[2].op, "Get");
    EXPECT_EQ(db->calls[2].id, "Zeynep");
    for (const auto& call : db->calls) EXPECT_EQ(call.collection, "User_Score");
    // The parts are rank, masked name, result and wrong answers. On opening, rank and wrong
    // answers both read 0, although the holder already counts 2.
    EXPECT_EQ(Line(*own), "0 Zey***** 61.50s 0");  // at once, before any answer

    db->CompleteDoc(2, Record("Zeynep", 61.5, 2));
    Deliver();
    const int rank = Op("CountGreaterThan");
    // The rank query goes out only after the own record has arrived, which makes it the fourth
    // call.
    ASSERT_EQ(rank, 3);
    EXPECT_EQ(db->calls[3].field, "FinishTime");
    EXPECT_DOUBLE_EQ(db->calls[3].value, 61.5);
    // Four players have a greater result, so the rank is 4 + 1 = 5. The wrong answers now show as
    // 2.
    db->CompleteCount(rank, 4);
    Deliver();
    EXPECT_EQ(Line(*own), "5 Zey***** 61.50s 2");

    // The count was asked first and is answered last; the three answers do not depend on each
    // other's order.
    db->CompleteCount(0, 1234);
    Deliver();
    EXPECT_EQ(total->text, "1234 players");
    EXPECT_TRUE(log.Contains("Toplam Entry Sayısı: 1234", LogLevel::Info));
    EXPECT_TRUE(log.Contains("Collection'da toplam 1234 entry var.", LogLevel::Info));
}

TEST_F(Leaderboard, TheListLeavesOutNegativeResultsAndUnreadableRecordsWithoutSkippingARank) {
    board->GetScores();
    // A missing Username still makes a row, masked from "Unknown" to "Unk*****". A result that is
    // text or not a number drops the record.
    Document noName{"x", true, {{"FinishTime", 30.0}, {"WrongCount", std::int64_t{1}}}};
    Document textResult{"y", true, {{"Username", std::string("Yusuf")}, {"FinishTime", std::string("fast")}}};
    Document notANumber{"n", true, {{"Username", std::string("Nil")}, {"FinishTime", std::nan("")}}};
    // Ranks count the rows shown, not the places in the answer: "<b>Ece</b>" is sixth here but
    // gets rank 4, after the text result and Can's -1 drop out. A result of exactly 0 stays in.
    db->CompleteDocs(Op("TopDescending"), {Record("Alexandra", 95.25, 1), Record("Bo", 80), noName, textResult,
                                           Record("Can", -1), Record("<b>Ece</b>", 12, 7), Record("Fırat", -5),
                                           notANumber, Record("Gül", 0), Record("Hakan", -50)});
    Deliver();
    EXPECT_EQ(Rows(), (Lines{"1 Ale***** 95.25s 1", "2 Bo***** 80.00s 0", "3 Unk***** 30.00s 1", "4 <b>***** 12.00s 7",
                             "5 Gül***** 0.00s 0"}));
    // What a player typed is never read as markup.
    EXPECT_FALSE(rows->children()[3]->gameObject().GetComponent<ScoreEntry>()->usernameText->rich);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(Leaderboard, TheOwnLineKeepsWhicheverOfItsWritersArrivesLast) {
    // Two players share a result: consecutive ranks in the list, one rank from the rank query.
    const std::vector<Document> top = {Record("Ada", 90), Record("Ece", 70), Record("Efe", 70)};
    struct Case {
        const char* name;
        bool rankFirst;
        const char* shown;
    };
    // Efe is third in the list, but only Ada's 90 is greater than 70, so the rank query gives 1 +
    // 1 = 2. The wrong answers tell the writers apart too: 0 comes from the stored record, 4 from
    // the holder.
    for (const Case& c : {Case{"rank, then the list", true, "3 Efe***** 70.00s 0"},
                          Case{"the list, then the rank", false, "2 Efe***** 70.00s 4"}}) {
        SCOPED_TRACE(c.name);
        db->calls.clear();
        holder->NickName = "Efe";
        holder->TotalWrongQuestCount = 4;
        board->GetScores();
        // This must be answered first in both cases, since its handler sends the rank query.
        db->CompleteDoc(Op("Get"), Record("Efe", 70));
        Deliver();
        const int rank = Op("CountGreaterThan");
        if (c.rankFirst) {
            db->CompleteCount(rank, 1);
            Deliver();
            db->CompleteDocs(Op("TopDescending"), top);
        } else {
            db->CompleteDocs(Op("TopDescending"), top);
            Deliver();
            db->CompleteCount(rank, 1);
        }
        Deliver();
        EXPECT_EQ(Line(*own), c.shown);
        EXPECT_EQ(Rows().size(), 3u);
    }
}

TEST_F(Leaderboard, APlayerWithoutAFinishedRunGetsNoRankQuery) {
    holder->NickName = "Derya";
    board->GetScores();
    db->CompleteDoc(Op("Get"), Record("Derya", 0));
    Deliver();
    // A stored result of 0 counts as no finished run.
    EXPECT_EQ(Op("CountGreaterThan"), -1);
    EXPECT_EQ(Line(*own), "0 Der***** 0.00s 0");
    db->CompleteDocs(Op("TopDescending"), {Record("Ada", 90), Record("Derya", 0)});
    Deliver();
    EXPECT_EQ(Line(*own), "2 Der***** 0.00s 0");  // takes its row's rank

    // A nickname without a record, and the failures of both own queries, leave the own line as it is.
    for (bool missing : {true, false}) {
        db->calls.clear();
        board->GetScores();
        missing ? db->CompleteDoc(Op("Get"), Document{"Derya", false, {}}) : db->Fault(Op("Get"), "offline");
        Deliver();
        EXPECT_EQ(Op("CountGreaterThan"), -1);
        // Reopening writes the line afresh from the holder, so rank 2 from the list is back to 0.
        EXPECT_EQ(Line(*own), "0 Der***** 0.00s 0");
    }
    // A result above 0 makes the board send the rank query, whose cancelling is tested next.
    holder->TotalFinishTime = 20;
    board->GetScores();
    db->CompleteDoc(Op("Get"), Record("Derya", 20));
    Deliver();
    db->Cancel(Op("CountGreaterThan"));
    Deliver();
    EXPECT_EQ(Line(*own), "0 Der***** 20.00s 0");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(Leaderboard, WithoutARunRecordTheOwnLineIsBlankAndNotAsked) {
    holder->gameObject().world().Destroy(holder->gameObject());
    Frames();
    board->GetScores();
    EXPECT_EQ(Line(*own), "0 ***** 0.00s 0");
    EXPECT_EQ(Op("Get"), -1);
    // Just the count and the top list remain.
    EXPECT_EQ(db->calls.size(), 2u);
}

TEST_F(Leaderboard, FailedQueriesKeepWhatIsShownAndOnlyTheCountSaysSo) {
    board->GetScores();
    db->CompleteDocs(Op("TopDescending"), {Record("Ada", 90), Record("Bora", 80)});
    db->CompleteCount(Op("Count"), 2);
    Deliver();
    ASSERT_EQ(Rows().size(), 2u);
    ASSERT_EQ(total->text, "2 players");

    for (bool cancelled : {false, true}) {
        log.Clear();
        db->calls.clear();
        board->GetScores();
        cancelled ? db->Cancel(Op("TopDescending")) : db->Fault(Op("TopDescending"), "timeout");
        cancelled ? db->Cancel(Op("Count")) : db->Fault(Op("Count"), "timeout");
        Deliver();
        EXPECT_EQ(Rows().size(), 2u);
        EXPECT_EQ(total->text, "2 players");
        // Two queries failed but one error is logged: the list's failure is silent.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(
            log.Contains(cancelled ? "Toplam sayı alınamadı: " : "Toplam sayı alınamadı: timeout", LogLevel::Error));
    }

    // A board without its total label reports the count's failure to show.
    board->totalEntriesText = nullptr;
    log.Clear();
    db->calls.clear();
    board->GetScores();
    db->CompleteCount(Op("Count"), 3);
    Deliver();
    EXPECT_TRUE(log.Contains("Hata: ", LogLevel::Error));
}

TEST_F(Leaderboard, OpeningTwiceQuicklyShowsOnlyTheLastListToArrive) {
    board->GetScores();
    const int first = Op("TopDescending");
    board->GetScores();
    const int second = Op("TopDescending");
    // Answers are delivered in the order they were ended, so the first opening's two rows arrive
    // last and replace these three instead of joining them.
    db->CompleteDocs(second, {Record("Ada", 90), Record("Bora", 80), Record("Cem", 70)});
    db->CompleteDocs(first, {Record("Ada", 90), Record("Bora", 80)});
    Deliver();
    EXPECT_EQ(Rows(), (Lines{"1 Ada***** 90.00s 0", "2 Bor***** 80.00s 0"}));
    EXPECT_EQ(board->SpawnedObjects.size(), 2u);

    board->ClearAndClose();
    Frames();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(board->SpawnedObjects.empty());
    EXPECT_FALSE(boardCanvas->activeSelf());
}

TEST_F(Leaderboard, TheRankHandlerTakesOnlyADecimalInteger) {
    holder->NickName = "Oya";
    holder->TotalFinishTime = 33;
    holder->TotalWrongQuestCount = 1;
    board->OnGetPlayerRankSuccess("7");
    EXPECT_EQ(Line(*own), "7 Oya***** 33.00s 1");
    // Empty text, words, a fraction and a number beyond a 32-bit int are all refused, and the line
    // keeps rank 7.
    for (const char* bad : {"", "seven", "7.5", "99999999999"}) {
        board->OnGetPlayerRankSuccess(bad);
        EXPECT_EQ(Line(*own), "7 Oya***** 33.00s 1") << bad;
    }
    board->OnGetPlayerRankError("no rank");
    EXPECT_TRUE(log.Contains("no rank", LogLevel::Error));
}
