/*
 * Checks how a run's result is worked out and how it is sent to the player's record. The fixture
 * registers a nickname, the tests set a play time and wrong answers, and SetTotalFinishTime
 * computes the result and starts an Update call. The SettedScore flag rises when that call ends,
 * whether it succeeded or not.
 */
#include "accounts_stage.h"

using namespace engine;
using namespace filiz;
using namespace filiz::accountstest;

TEST(FinalResult, LosesFiftyPointsPerThreeThousandSecondsAndPerTwelveWrongAnswersWithoutClamp) {
    struct Case {
        float seconds;
        int wrong;
        float result;
    };
    // The result is 100 - seconds * 50 / 3000 - wrong * 50 / 12. For 1500 seconds and 6 wrong
    // answers that is 100 - 25 - 25 = 50; for 6000 and 12 it is 100 - 100 - 50 = -50, which is
    // kept as it is.
    for (const Case& c : {Case{0, 0, 100}, Case{3600, 0, 40}, Case{1500, 6, 50}, Case{6000, 12, -50}})
        EXPECT_FLOAT_EQ(NickNameHolder::FinalResult(c.seconds, c.wrong), c.result) << c.seconds << "s " << c.wrong;
}

namespace {

class RunRecord : public AccountsStage {
protected:
    void SetUp() override {
        AccountsStage::SetUp();
        LoadMenu();
        // Setting the nickname also resets the play time, so a test sets its time after this.
        holder->SetNickName("Mert");
    }
};

}  // namespace

TEST_F(RunRecord, TheResultIsUploadedToTheOwnRecordAndTheFlagRisesWhenTheUploadEnds) {
    playTime.Time = 1500;
    holder->IncraseTotalWrongCount(4);
    holder->TotalWrongQuestCount += 1;  // as a quiz handler adds directly
    holder->IncraseTotalWrongCount(1);
    holder->SetTotalFinishTime();
    // The wrong answers add up to 4 + 1 + 1 = 6, which with 1500 seconds gives 50.
    EXPECT_FLOAT_EQ(holder->TotalFinishTime, 50);

    const int update = db->Last("Update");
    ASSERT_GE(update, 0);
    const ScriptedDatabase::Call& call = db->calls[static_cast<size_t>(update)];
    EXPECT_EQ(call.collection, "User_Score");
    EXPECT_EQ(call.id, "Mert");
    const DocumentFields expected = {
        {"Username", std::string("Mert")}, {"FinishTime", 50.0}, {"WrongCount", std::int64_t{6}}};
    EXPECT_EQ(call.fields, expected);

    Frames(3);
    EXPECT_FALSE(holder->SettedScore);  // not before the upload has ended
    db->Complete(update);
    Deliver();
    EXPECT_TRUE(holder->SettedScore);
    EXPECT_TRUE(log.Contains("Güncellendi her şey: Native Success", LogLevel::Info));
}

TEST_F(RunRecord, AFailedUploadStillRaisesTheFlagAndLogsTheError) {
    struct Case {
        bool cancelled;
        const char* error;
        const char* logged;
    };
    for (const Case& c : {Case{false, "deadline exceeded", "Hata var: Native Error: deadline exceeded"},
                          Case{true, "", "Hata var: Native Error: "}}) {
        // Lowered again for each case, since the flag left up by the first would let the second
        // pass unearned.
        holder->SettedScore = false;
        log.Clear();
        holder->SetTotalFinishTime();
        const int update = db->Last("Update");
        c.cancelled ? db->Cancel(update) : db->Fault(update, c.error);
        Deliver();
        EXPECT_TRUE(holder->SettedScore) << c.logged;
        EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error)) << c.logged;
        EXPECT_EQ(log.Count(LogLevel::Info), 0);
    }
}

TEST_F(RunRecord, ASecondRunOfTheLaunchGoesOnCountingWrongAnswersAndStartsItsTimeAgain) {
    holder->IncraseTotalWrongCount(5);
    playTime.Time = 900;
    holder->SetNickName("Mert");  // registered again
    EXPECT_EQ(playTime.Time, 0);
    holder->IncraseTotalWrongCount(1);
    holder->SetTotalFinishTime();
    // The 900 seconds from before registering again would have cost 15 points. They are gone,
    // while the wrong answers go on to 5 + 1 = 6, so the result is 75.
    EXPECT_FLOAT_EQ(holder->TotalFinishTime, NickNameHolder::FinalResult(0, 6));
    EXPECT_EQ(holder->TotalWrongQuestCount, 6);
}
