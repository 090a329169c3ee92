/*
 * Checks which quest a QuestGiver hands out, at the scene's start and on later GiveQuest calls,
 * and what giving does to cards, events and the path guide. The running and done flags of the
 * listed quests decide the outcome. Load's callback fills the giver before it starts, so those
 * tests see the start's own giving; the table of cases fills the list after Load and calls
 * GiveQuest by hand. CompleteQuest then moves a chain on to its next entry, and GuidedScene adds a
 * guide with one target per quest.
 */
#include "game/quests/quest_giver.h"

#include "game/player/path_controller.h"

#include "game/quests/quest_scene.h"

namespace quest_test {
namespace {

// The four combinations of a quest's two independent flags, running and done; Free has neither
// set, and Both has the two at once.
enum class Flags { Free, Running, Done, Both };

// One row of the rule table. Entry i of list becomes the quest "q" + i, so given = 2 expects the
// card "q2". The name becomes part of the test's name, so it must be unique and made of characters
// GoogleTest accepts there.
struct GivingCase {
    const char* name;
    QuestGivingType type;
    std::vector<Flags> list;
    int given;  ///< the entry that GiveQuest hands out after the scene's start, or -1
};

class GivingRules : public QuestScene, public ::testing::WithParamInterface<GivingCase> {};

TEST_P(GivingRules, GiveQuestHandsOutWhatTheRuleOffers) {
    const GivingCase& c = GetParam();
    std::vector<QuestISO*> list;
    for (size_t i = 0; i < c.list.size(); ++i) {
        const Flags f = c.list[i];
        list.push_back(&Quest("q" + std::to_string(i), f == Flags::Running || f == Flags::Both,
                              f == Flags::Done || f == Flags::Both));
    }
    // The list is filled after the scene's start, as missions left it.
    Load();
    giver->questGivingType = c.type;
    for (QuestISO* q : list) giver->questList.push_back(Entry(*q));
    // The outcome is judged against this snapshot: a giving adds exactly one card at the end, and
    // a refusal leaves the list of cards equal to it.
    const std::vector<std::string> before = QuestCards();
    giver->GiveQuest();
    std::vector<std::string> after = QuestCards();
    if (c.given < 0) {
        EXPECT_EQ(after, before);
    } else {
        ASSERT_EQ(after.size(), before.size() + 1);
        EXPECT_EQ(after.back(), "q" + std::to_string(c.given));
        EXPECT_TRUE(list[static_cast<size_t>(c.given)]->isActive);
    }
    // Having nothing to offer is a normal outcome, so a refusal must not log a warning or an error
    // either.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

// Sequential passes done entries and stops at the first one that is not: Done, Done, Free, Free
// gives 2, while Running, Free gives -1 because entry 0 still blocks entry 1. Parallel and
// PlayerChoice take the first entry with neither flag, so Running, Done, Free gives 2. An entry
// with both flags counts as done for Sequential, which makes Done, Both, Free give 2, and it is
// skipped by Parallel.
INSTANTIATE_TEST_SUITE_P(
    Quests, GivingRules,
    ::testing::Values(
        GivingCase{"SequentialWaitsWhileItsQuestRuns", QuestGivingType::Sequential, {Flags::Running, Flags::Free}, -1},
        GivingCase{"SequentialGivesTheNextOnceTheOneBeforeIsDone",
                   QuestGivingType::Sequential,
                   {Flags::Done, Flags::Done, Flags::Free, Flags::Free},
                   2},
        GivingCase{"SequentialStartsAtTheFirstEntry", QuestGivingType::Sequential, {Flags::Free, Flags::Free}, 0},
        GivingCase{"ParallelGivesTheFirstFreeBesideARunningOne",
                   QuestGivingType::Parallel,
                   {Flags::Running, Flags::Free, Flags::Free},
                   1},
        GivingCase{"PlayerChoiceFollowsTheParallelRule",
                   QuestGivingType::PlayerChoice,
                   {Flags::Running, Flags::Done, Flags::Free},
                   2},
        GivingCase{"ParallelHasNothingWhenNoneIsFree", QuestGivingType::Parallel, {Flags::Running, Flags::Done}, -1},
        GivingCase{"AQuestBothRunningAndDoneIsNeverOffered",
                   QuestGivingType::Parallel,
                   {Flags::Both, Flags::Running, Flags::Free},
                   2},
        GivingCase{"SequentialPassesAQuestBothRunningAndDoneAsDone",
                   QuestGivingType::Sequential,
                   {Flags::Done, Flags::Both, Flags::Free},
                   2}),
    [](const ::testing::TestParamInfo<GivingCase>& info) { return std::string(info.param.name); });

// Two entries are done and two are free, so the start gives c, at index 2. Unlike a resumed quest,
// a fresh one brings up no fact card, although a and b before it are done.
TEST_F(QuestScene, AFreshStartGivesTheFirstUnfinishedQuestAndLeavesTheGuideAndInformationAlone) {
    QuestISO& a = Quest("a", false, true);
    QuestISO& b = Quest("b", false, true);
    QuestISO& c = Quest("c");
    QuestISO& d = Quest("d");
    int given = 0;
    Load([&](QuestGiver& g) {
        g.levelType = LevelType::Colors_Of_Life;
        for (QuestISO* q : {&a, &b, &c, &d}) g.questList.push_back(Entry(*q));
        g.questList[2].questObject = world.CreateObject("Garden props");
        // Switched off first, so that finding it active later proves the giving turned it on.
        g.questList[2].questObject->SetActive(false);
        g.questList[2].onQuestGive.ConnectForever([&] { ++given; });
    });
    EXPECT_TRUE(LevelCommunication::Shared().IsThisLevelActiveType(LevelType::Colors_Of_Life));
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"c"});
    EXPECT_TRUE(InfoCards().empty());
    EXPECT_TRUE(c.isActive);
    EXPECT_TRUE(giver->questList[2].questObject->activeSelf());
    EXPECT_EQ(given, 1);
    EXPECT_EQ(giver->GetCompletedQuestCount(), 2);
    EXPECT_EQ(giver->GetTotalQuestCount(), 4);
    EXPECT_FALSE(giver->HasAvailableQuest());  // c runs, and d waits for it
    // The shared level type outlives this test's scene, so it is changed here to keep
    // Colors_Of_Life from reaching later tests.
    LevelCommunication::Shared().ActiveLevelType = LevelType::Water_Missions;
}

// Builds the scene by hand instead of through Load, because it has to place a probe between the
// loading and the first frame. Within a single step the probe's Update still finds no active
// quest, yet a is active when the step returns.
TEST_F(QuestScene, TheStartWaitsForTheEndOfTheFirstFrame) {
    QuestISO& a = Quest("a");
    world.catalog().Add({"Level", nullptr, [&](World& w, const std::shared_ptr<void>&) {
                             w.CreateObject("Level type").AddComponent<LevelCommunitionHolder>();
                             GameObject& panel = w.CreateObject("Quest panel");
                             questPanel = &panel.AddComponent<QuestCanvasController>();
                             questPanel->QuestTemplate = CardTemplate("Card", false);
                             questPanel->QuestParent = panel.transform();
                             infoPanel = &w.CreateObject("Info panel").AddComponent<InfoCanvasController>();
                             manager = &w.CreateObject("Quests").AddComponent<QuestManager>();
                             w.CreateObject("Giver").AddComponent<QuestGiver>().questList.push_back(Entry(a));
                         }});
    ASSERT_TRUE(world.LoadSceneNow("Level"));
    // A mission that starts in the first frame may still set up its quest before the giver looks.
    struct Peek : Component {
        // Has to be set before the first step, since Update writes through it without a check.
        bool* seenActive;
        void Update() override { *seenActive = QuestManager::Instance->isAnyQuestActive(); }
    };
    // Starts as true, so the false expected below can only come from an Update that really ran.
    bool seenActive = true;
    world.CreateObject("Peek").AddComponent<Peek>().seenActive = &seenActive;
    world.Step(0.02f);
    EXPECT_FALSE(seenActive);
    EXPECT_TRUE(a.isActive);
}

// b is already running when the scene loads, so it is taken up again and not given for the first
// time. Its card, its object and its giving event all come back, the fact of a, the entry before
// it, is shown, and c keeps waiting.
TEST_F(QuestScene, ResumingARunningQuestShowsTheFactOfTheOneBefore) {
    QuestISO& a = Quest("a", false, true);
    QuestISO& b = Quest("b", true, false);
    QuestISO& c = Quest("c");
    int given = 0;
    Load([&](QuestGiver& g) {
        for (QuestISO* q : {&a, &b, &c}) g.questList.push_back(Entry(*q));
        g.questList[1].questObject = world.CreateObject("Tap");
        g.questList[1].questObject->SetActive(false);
        g.questList[1].onQuestGive.ConnectForever([&] { ++given; });
    });
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"b"});
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"a fact"});
    EXPECT_TRUE(giver->questList[1].questObject->activeSelf());
    EXPECT_EQ(given, 1);
    EXPECT_FALSE(c.isActive);
}

// With no unfinished entry left, the start clears the flags of the whole list and gives a again.
// That happens at the start alone: when b is completed later in the same visit, the chain ends
// with a log line and no card, and a is not given a second time.
TEST_F(QuestScene, AListDoneOnAnEarlierVisitStartsOverAndTheLastQuestEndsTheChain) {
    QuestISO& a = Quest("a", false, true);
    QuestISO& b = Quest("b", false, true);
    Load([&](QuestGiver& g) {
        for (QuestISO* q : {&a, &b}) g.questList.push_back(Entry(*q));
    });
    EXPECT_TRUE(a.isActive);
    EXPECT_FALSE(a.isCompleted);
    EXPECT_FALSE(b.isActive || b.isCompleted);
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"a"});

    CompleteQuest(a);
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"b"});
    CompleteQuest(b);
    EXPECT_TRUE(QuestCards().empty());
    EXPECT_TRUE(log.Contains("Tüm questler bitti", LogLevel::Info));
    // The fact of b has taken the place of the fact of a, since one information card is shown at a
    // time.
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"b fact"});
}

// An empty list differs from a finished one: GiveQuest returns without a card and without the line
// that announces the end of the chain.
TEST_F(QuestScene, AnEmptyListGivesNothing) {
    Load();
    giver->GiveQuest();
    EXPECT_TRUE(QuestCards().empty());
    EXPECT_FALSE(log.Contains("Tüm questler bitti", LogLevel::Info));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(QuestScene, TheSequentialIndexFollowsCompletedQuestsOnlyForASequentialGiver) {
    QuestISO& a = Quest("a");
    QuestISO& b = Quest("b");
    Load([&](QuestGiver& g) {
        for (QuestISO* q : {&a, &b}) g.questList.push_back(Entry(*q));
    });
    // A mission may finish a quest by its flags alone; the giver then offers the next.
    a.isActive = false;
    a.isCompleted = true;
    // The flags changed without a call to the manager, so the giver is asked to recount before it
    // offers b.
    giver->ForceUpdateSequentialIndex();
    EXPECT_TRUE(giver->HasAvailableQuest());
    giver->GiveQuest();
    EXPECT_TRUE(b.isActive);
}

// A quest scene with a path guide that already points at a door. Tests compare the guide's target
// with door to see that it was left alone, or with targets[i] to see that quest i aimed it.
struct GuidedScene : QuestScene {
    PathController* guide = nullptr;
    Transform* door = nullptr;  ///< where the guide points before any quest aims it
    // targets[i] belongs to entry i of the giver's list.
    std::vector<Transform*> targets;

    /// Three quests with a target each; `flags` run, done or free.
    void LoadGuided(std::vector<Flags> flags, bool aimWhenGiven = false) {
        std::vector<QuestISO*> list;
        for (size_t i = 0; i < flags.size(); ++i)
            list.push_back(&Quest("q" + std::to_string(i), flags[i] == Flags::Running, flags[i] == Flags::Done));
        // The callback captures locals by reference, which works because Load runs it before
        // returning.
        Load([&](QuestGiver& g) {
            GameObject& guideObject = world.CreateObject("Path guide");
            guide = &guideObject.AddComponent<PathController>();
            guide->showDebugInfo = false;
            door = &world.CreateObject("Front door").transform();
            guide->TargetMission = door;
            for (size_t i = 0; i < list.size(); ++i) {
                QuestData entry = Entry(*list[i]);
                targets.push_back(&world.CreateObject("Target " + std::to_string(i)).transform());
                entry.PathTransform = targets.back();
                if (aimWhenGiven) AimPathGuideWhenGiven(entry);
                g.questList.push_back(std::move(entry));
            }
        });
        // Cleared so that a later count of warnings and errors starts from zero.
        log.Clear();  // the guide's own word on its missing character
    }
};

TEST_F(GuidedScene, AFreshStartLeavesTheGuideWhereItPointed) {
    LoadGuided({Flags::Done, Flags::Free, Flags::Free});
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"q1"});
    EXPECT_EQ(guide->TargetMission.Get(), door);
}

// The same flags as in the test before, but each entry now carries the aiming event. Giving q1 at
// the start raises that event, so the guide leaves the door for targets[1].
TEST_F(GuidedScene, AGivingEventThatAimsTheGuideCoversTheFreshStartToo) {
    LoadGuided({Flags::Done, Flags::Free, Flags::Free}, true);
    EXPECT_EQ(guide->TargetMission.Get(), targets[1]);
    EXPECT_TRUE(guide->shouldUpdatePath);
}

TEST_F(GuidedScene, ResumingAndGivingAimTheGuideAndLeaveMissionMode) {
    LoadGuided({Flags::Done, Flags::Running, Flags::Free});
    EXPECT_EQ(guide->TargetMission.Get(), targets[1]);
    EXPECT_FALSE(guide->isInMission);

    // The player is inside the mission when it ends.
    guide->isInMission = true;
    // Mission mode is switched on and the path request off by hand, so the opposite values below
    // have to come from the giving of q2.
    guide->shouldUpdatePath = false;
    CompleteQuest(*giver->questList[1].questISO);
    EXPECT_EQ(guide->TargetMission.Get(), targets[2]);
    EXPECT_FALSE(guide->isInMission);
    EXPECT_TRUE(guide->shouldUpdatePath);

    // An entry without a target leaves the guide as it is.
    giver->questList.push_back(Entry(Quest("q3")));
    // q3 joined the list after the start and is still found, because the giver reads its list when
    // it gives. It has no PathTransform, so the guide stays on targets[2].
    CompleteQuest(*giver->questList[2].questISO);
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"q3"});
    EXPECT_EQ(guide->TargetMission.Get(), targets[2]);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace quest_test
