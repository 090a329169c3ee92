/*
 * Checks the QuestManager's bookkeeping: the quests it holds, the single fact card, the timer that
 * brings up a running quest's fact, and the rule of one manager at a time. AddQuest activates a
 * quest, shows its card and hands it the timer; RemoveQuest marks it done and takes the card away.
 * Timer tests step to just short of 120 seconds and then just past it, so a limit moved by more
 * than a fraction of a second fails them.
 */
#include "game/quests/quest_manager.h"

#include "game/quests/quest_scene.h"

namespace quest_test {
namespace {

TEST_F(QuestScene, ARunningQuestsFactShowsByItselfAfterTwoMinutesInPlaceOfAWrongAnswer) {
    Load();
    QuestISO& tap = Quest("tap");
    QuestISO& wrong = Quest("wrong");
    manager->AddQuest(tap);
    StepSeconds(60);
    manager->AddInfo(wrong);
    // 60 + 59.8 = 119.8 seconds since tap was added, just under the limit; the next 0.4 reach
    // 120.2. The wrong answer shown at 60 neither stops nor restarts the count.
    StepSeconds(59.8f);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"wrong fact"});
    StepSeconds(0.4f);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"tap fact"});
    EXPECT_EQ(manager->infos, std::vector<QuestISO*>{&tap});
}

TEST_F(QuestScene, TheTimerFollowsTheQuestAddedLastAndIgnoresRepeats) {
    Load();
    QuestISO& a = Quest("a");
    QuestISO& b = Quest("b");
    QuestISO& done = Quest("done", false, true);
    manager->AddQuest(a);
    StepSeconds(100);
    manager->AddQuest(b);
    StepSeconds(10);
    // Neither a quest already held nor a completed one restarts the timer or adds a card.
    manager->AddQuest(b);
    manager->AddQuest(done);
    EXPECT_EQ(QuestCards(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(done.isActive);
    // b was added at 100 and repeated at 110, so this reaches 219.8, which is 119.8 after b's
    // first adding. The 0.4 that follow cross its limit; had the repeat restarted the timer, the
    // fact would not be due until 230.
    StepSeconds(109.8f);
    EXPECT_TRUE(InfoCards().empty());  // a's two minutes came and went without a card
    StepSeconds(0.4f);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"b fact"});
    StepSeconds(300);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"b fact"});
}

// Once a's fact has been shown by hand, its timer has nothing left to do: 130 seconds pass the
// limit, and the other card keeps its place.
TEST_F(QuestScene, AFactShownEarlyIsNotShownAgainByTheTimer) {
    Load();
    QuestISO& a = Quest("a");
    QuestISO& wrong = Quest("wrong");
    manager->AddQuest(a);
    manager->AddInfo(a);
    manager->AddInfo(wrong);
    StepSeconds(130);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"wrong fact"});
}

TEST_F(QuestScene, RemovingTheCurrentQuestStopsTheTimerButRemovingAnotherDoesNot) {
    Load();
    QuestISO& a = Quest("a");
    QuestISO& b = Quest("b");
    manager->AddQuest(a);
    manager->AddQuest(b);
    // The timer belongs to b, the quest added last, so removing a leaves it running and b's fact
    // still comes at two minutes.
    manager->RemoveQuest(a);
    StepSeconds(120.2f);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"b fact"});

    QuestISO& c = Quest("c");
    manager->AddQuest(c);
    manager->RemoveQuest(c);
    // c held the timer when it was removed, so no fact of c appears and the card of b from the
    // first half is still there.
    StepSeconds(130);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"b fact"});
}

TEST_F(QuestScene, RemovingMarksAQuestDoneAndLeavesOneNeverAddedAlone) {
    Load();
    QuestISO& a = Quest("a");
    QuestISO& stranger = Quest("stranger", true, false);
    manager->AddQuest(a);
    EXPECT_TRUE(manager->isQuestActive(a));
    manager->RemoveQuest(stranger);
    EXPECT_TRUE(stranger.isActive);
    EXPECT_FALSE(stranger.isCompleted);
    // isQuestActive goes by what this manager holds and not by the quest's own flag.
    EXPECT_FALSE(manager->isQuestActive(stranger));  // running by its flags, but not here
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"a"});
    manager->RemoveQuest(a);
    EXPECT_FALSE(a.isActive);
    EXPECT_TRUE(a.isCompleted);
    EXPECT_FALSE(manager->isAnyQuestActive());
    EXPECT_TRUE(QuestCards().empty());
}

TEST_F(QuestScene, OneInformationCardAtATimeAndTheOldOnePlaysItsRemoval) {
    Load();
    QuestISO& a = Quest("a");
    QuestISO& b = Quest("b");
    manager->AddInfo(a);
    // The Ref turns false once its object is destroyed, which lets the test follow the card after
    // the panel has dropped it from its list.
    Ref<GameObject> first = infoPanel->Quests.front().QuestObject;
    manager->AddInfo(a);
    EXPECT_EQ(infoPanel->Quests.size(), 1u);
    manager->AddInfo(b);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"b fact"});
    // The old card stays while it fades, then goes.
    world.Step(0.1f);
    EXPECT_TRUE(first);
    StepSeconds(0.5f);
    EXPECT_FALSE(first);
    manager->RemoveInfo(a);  // not shown: nothing happens
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"b fact"});
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(QuestScene, CompletingAQuestShowsItsFactAndGivesTheNext) {
    QuestISO& a = Quest("a");
    QuestISO& b = Quest("b");
    Load([&](QuestGiver& g) {
        for (QuestISO* q : {&a, &b}) g.questList.push_back(Entry(*q));
    });
    Ref<GameObject> card = questPanel->Quests.front().QuestObject;
    CompleteQuest(a);
    EXPECT_TRUE(a.isCompleted);
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"b"});
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"a fact"});
    EXPECT_EQ(manager->quests, std::vector<QuestISO*>{&b});
    StepSeconds(1);
    EXPECT_FALSE(card);
    EXPECT_TRUE(questPanel->IsOpen());  // the panel stays open when its last card goes
}

// Only the second component goes; its object stays and can still be queried. Instance and both
// panel links keep pointing at the first set.
TEST_F(QuestScene, ASecondManagerRemovesItselfAndTheFirstKeepsServing) {
    Load();
    GameObject& other = world.CreateObject("More quests");
    other.AddComponent<QuestManager>();
    world.Step(0.02f);
    EXPECT_EQ(other.GetComponent<QuestManager>(), nullptr);
    EXPECT_EQ(QuestManager::Instance.Get(), manager);
    EXPECT_EQ(manager->questCanvasController.Get(), questPanel);
    EXPECT_EQ(manager->infoCanvasController.Get(), infoPanel);
}

}  // namespace
}  // namespace quest_test
