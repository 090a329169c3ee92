/*
 * Drives the nickname panel from typing to the handover to the intro. Submitting a nickname opens
 * a dialog; pressing apply there writes a record, and the answer to that write decides whether the
 * panel closes or stays for another try. The tests act as the player through the field and
 * buttons, and as the backend by ending recorded calls and then calling Deliver. Nothing reaches
 * the panel before Deliver, which lets a test look at the state while a write is still open.
 */
#include "accounts_stage.h"
#include "engine/core/utf8_text.h"

using namespace engine;
using namespace filiz;
using namespace filiz::accountstest;

namespace {

class Login : public AccountsStage {
protected:
    /// Types the nickname into the focused field and presses Enter.
    void Submit(const std::string& nickname) {
        Type(nickname);
        Tap(Key::Return);
    }
};

}  // namespace

// The readiness check is the panel's first database call. Until it completes, apply is off and
// Enter gives a warning instead of the dialog.
TEST_F(Login, WaitsForTheDatabaseAndTakesEnterOnceItIsReady) {
    LoadMenu();
    EXPECT_FALSE(apply->interactable);
    ASSERT_EQ(db->calls.size(), 1u);
    EXPECT_EQ(db->calls[0].op, "CheckReady");

    // The field has the focus as soon as the panel shows, so typing and Enter are all it takes.
    EXPECT_TRUE(field->isFocused());
    Submit("Ayşe");
    EXPECT_TRUE(log.Contains("Firebase henüz hazır değil, lütfen bekleyin...", LogLevel::Warning));
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_FALSE(login->isWarningGiven);

    // Call 0 is the readiness check; ending it has no effect on the panel until Deliver.
    db->Complete(0);
    Deliver();
    EXPECT_TRUE(login->isFirebaseReady);
    EXPECT_TRUE(apply->interactable);
    EXPECT_TRUE(log.Contains("Firebase Hazır (Native).", LogLevel::Info));

    login->GetInputMobile();  // the same nickname, now accepted
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_TRUE(login->isWarningGiven);
    EXPECT_EQ(dialogTitle->text, "Is Ayşe your nickname?");
}

// A failed readiness check is logged, and apply stays off just as it does while waiting.
TEST_F(Login, AnUnavailableDatabaseLeavesThePanelNotReady) {
    LoadMenu();
    db->Fault(0, "Unavailable");
    Deliver();
    EXPECT_TRUE(log.Contains("Firebase başlatılamadı: Unavailable", LogLevel::Error));
    EXPECT_FALSE(login->isFirebaseReady);
    EXPECT_FALSE(apply->interactable);
}

TEST_F(Login, ABlankNicknameDoesNothingAndSaysNothing) {
    LoadReadyMenu();
    // Spaces and tabs count as blank. Both ways in are tried, the button's handler and the input
    // action, and neither may open the dialog or log anything.
    for (const char* blank : {"", "   ", " \t "}) {
        field->SetText(blank);
        log.Clear();
        login->GetInputMobile();
        login->GetInput({InputActionPhase::Performed});
        EXPECT_FALSE(dialog->activeSelf()) << '"' << blank << '"';
        EXPECT_TRUE(log.Entries().empty()) << '"' << blank << '"';
    }
    // The one call is the readiness check, so no record was written.
    EXPECT_EQ(db->calls.size(), 1u);
}

TEST_F(Login, ConfirmingWritesAFreshRecordAndHandsOverToTheIntro) {
    LoadReadyMenu();
    // A nonzero time makes the reset at the end visible.
    playTime.Time = 42;
    holder->TotalWrongQuestCount = 3;  // a first run of this launch
    Submit("Çağrı İş");
    ASSERT_TRUE(login->isWarningGiven);
    // Only a performed action submits, and not while the dialog shows.
    login->GetInput({InputActionPhase::Started});
    Tap(Key::Return);
    EXPECT_EQ(db->CountOf("Set"), 0);

    apply->Press();
    const int set = db->Last("Set");
    // Last gives -1 when there is no such call, which the cast below would turn into a huge index.
    ASSERT_GE(set, 0);
    // This refers into a vector that may move its elements when a call is added, so it is read
    // before the next press.
    const ScriptedDatabase::Call& call = db->calls[static_cast<size_t>(set)];
    EXPECT_EQ(call.collection, "User_Score");
    EXPECT_EQ(call.id, "Çağrı İş");
    // The new record starts at zero wrong answers even though the holder counts 3. The result is
    // stored as a double and the wrong answers as a 64-bit integer.
    const DocumentFields expected = {
        {"Username", std::string("Çağrı İş")}, {"FinishTime", 0.0}, {"WrongCount", std::int64_t{0}}};
    EXPECT_EQ(call.fields, expected);
    // One write at a time: both buttons are off while it runs.
    EXPECT_FALSE(apply->interactable);
    EXPECT_FALSE(cancel->interactable);
    // Pressing a button that is off must not send a second write.
    apply->Press();
    EXPECT_EQ(db->CountOf("Set"), 1);

    db->Complete(set);
    Deliver();
    EXPECT_TRUE(log.Contains("Registered: Native Success", LogLevel::Info));
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_FALSE(login->gameObject().activeSelf());
    EXPECT_TRUE(intro->activeSelf());
    EXPECT_FALSE(login->isWarningGiven);
    // The holder takes the nickname once the write has succeeded; after a failed write it stays
    // empty.
    EXPECT_EQ(holder->NickName, "Çağrı İş");
    EXPECT_EQ(playTime.Time, 0);
    EXPECT_EQ(holder->TotalWrongQuestCount, 3);  // the tally of the launch goes on
}

// The edits fall at two moments: "Bob" comes before apply is pressed, "Carl" while the write is
// still open. Reading the field again at either moment would store or hold the wrong name.
TEST_F(Login, TheRecordAndTheHolderTakeTheNicknameThatWasConfirmed) {
    LoadReadyMenu();
    Submit("Ayşe");
    // An edit while the dialog shows changes neither the write nor the nickname held after it.
    field->SetText("Bob");
    apply->Press();
    const int set = db->Last("Set");
    EXPECT_EQ(db->calls[static_cast<size_t>(set)].id, "Ayşe");
    field->SetText("Carl");
    db->Complete(set);
    Deliver();
    EXPECT_EQ(holder->NickName, "Ayşe");
}

TEST_F(Login, TheConfirmButtonPressedAgainRebindsTheDialogToTheNewText) {
    LoadReadyMenu();
    Submit("Ali");
    field->SetText("Veli");
    login->GetInputMobile();
    EXPECT_EQ(dialogTitle->text, "Is Veli your nickname?");
    // Opening the dialog again must replace the listeners. If they piled up, one press would run
    // the handler for "Ali" as well as the one for "Veli".
    EXPECT_EQ(apply->onClick.ListenerCount(), 1u);
    EXPECT_EQ(cancel->onClick.ListenerCount(), 1u);
    apply->Press();
    ASSERT_EQ(db->CountOf("Set"), 1);
    EXPECT_EQ(db->calls[static_cast<size_t>(db->Last("Set"))].id, "Veli");
}

TEST_F(Login, AFailedWriteKeepsTheDialogOpenForAnotherTry) {
    struct Case {
        const char* name;
        const char* nickname;
        bool cancelled;
        const char* error;
    };
    // "a/b" cannot be a document id: the backend fails the write as faulted, as it fails any other.
    for (const Case& c : {Case{"faulted", "Deniz", false, "network down"}, Case{"cancelled", "Deniz", true, ""},
                          Case{"not an id", "a/b", false, "\"a/b\" cannot be a document id"}}) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so calls and log are emptied to make the counts below
        // belong to the current case.
        db->calls.clear();
        log.Clear();
        LoadReadyMenu();
        Submit(c.nickname);
        apply->Press();
        const int first = db->Last("Set");
        // The scripted database does not check ids itself; for "a/b" the test supplies the error
        // text.
        c.cancelled ? db->Cancel(first) : db->Fault(first, c.error);
        Deliver();
        // A cancelled write has no error text, so its message ends after the colon.
        EXPECT_TRUE(log.Contains(std::string("Firebase Error (Native): ") + c.error, LogLevel::Error));
        EXPECT_TRUE(dialog->activeSelf());
        EXPECT_TRUE(login->isWarningGiven);
        EXPECT_TRUE(apply->interactable);
        EXPECT_TRUE(cancel->interactable);
        EXPECT_TRUE(login->gameObject().activeSelf());
        EXPECT_EQ(holder->NickName, "");

        // The dialog is still bound after a failure, so a press alone sends the write again
        // without retyping.
        apply->Press();  // the same nickname again
        EXPECT_EQ(db->CountOf("Set"), 2);
        EXPECT_EQ(db->calls[static_cast<size_t>(db->Last("Set"))].id, c.nickname);
        db->Fault(db->Last("Set"), "still down");
        Deliver();

        // Cancelling empties the field and removes the listeners from both buttons, so the next
        // nickname starts from nothing.
        cancel->Press();
        EXPECT_FALSE(dialog->activeSelf());
        EXPECT_FALSE(login->isWarningGiven);
        EXPECT_EQ(field->text(), "");
        EXPECT_EQ(apply->onClick.ListenerCount(), 0u);
        EXPECT_EQ(cancel->onClick.ListenerCount(), 0u);
        EXPECT_TRUE(apply->interactable);
        EXPECT_TRUE(field->isFocused());  // ready for the next try
        EXPECT_FALSE(intro->activeSelf());
    }
}

TEST_F(Login, TheNicknameTakesAtMostTwentyFourWholeCharacters) {
    LoadReadyMenu();
    std::string typed;
    // This letter takes two bytes in UTF-8. Of the 30 typed, 24 are kept, which makes 48 bytes; a
    // limit counted in bytes would stop at 12 letters.
    for (int i = 0; i < 30; ++i) typed += "ğ";
    Type(typed);
    EXPECT_EQ(CharacterCount(field->text()), 24u);
    EXPECT_EQ(field->text().size(), 48u);
}

TEST_F(Login, ANicknameWithMarkupShowsAsTypedInTheDialog) {
    LoadReadyMenu();
    Submit("<b>Can</b>");
    EXPECT_EQ(dialogTitle->text, "Is <b>Can</b> your nickname?");
    // With rich text off the tags are shown as plain characters.
    EXPECT_FALSE(dialogTitle->rich);
}

TEST_F(Login, TheFirstHolderKeepsTheRunWhenTheMenuIsLoadedAgain) {
    LoadReadyMenu();
    Submit("Elif");
    apply->Press();
    db->Complete(db->Last("Set"));
    Deliver();
    // The first holder is remembered here, to be compared with the instance after the menu has
    // loaded again.
    NickNameHolder* first = holder;
    first->IncraseTotalWrongCount(2);

    LoadMenu();
    Frames();
    EXPECT_EQ(NickNameHolder::Instance.Get(), first);
    EXPECT_EQ(first->NickName, "Elif");
    EXPECT_EQ(first->TotalWrongQuestCount, 2);
    // A second holder must not survive beside the first, or the run would be split between two
    // objects.
    EXPECT_EQ(world.FindObjectsOfType<NickNameHolder>().size(), 1u);
}
