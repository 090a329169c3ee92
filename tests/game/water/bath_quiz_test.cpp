// The bath's question: wrong answers counted, the right one paid once, the quest completed, then the energy scene.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "game/accounts/nick_name_holder.h"
#include "game/core/scene_load_manager.h"
#include "game/quests/answer_marker.h"
#include "game/water/bath/bath_interactable_play.h"
#include "game/water/bath/bath_quest_controller.h"
#include "game/water/bath/bath_water_controller.h"
#include "game/water/common/rotator_tab.h"
#include "water_stage.h"

using namespace water_test;

namespace {

// Adds the bath's question, its two answers and a scene loader to the common water level. The
// pointers are filled by Build(), so a test calls it first.
struct BathFixture : WaterStage {
    // The process id keeps test programs that run at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("filiz-bath-" + std::to_string(::getpid()));
    Bath_QuestController* quiz = nullptr;
    NickNameHolder* run = nullptr;
    IsAnswerTrue* right = nullptr;
    IsAnswerTrue* wrong = nullptr;
    QuestISO* wrongCard = nullptr;
    int done = 0;

    void Build(bool withRun = true) {
        wrongCard = &Quest("Too long");
        world.catalog().Add(
            {"EnergyScene", nullptr, [](World& w, const std::shared_ptr<void>&) { w.CreateObject("Energy root"); }});
        WaterStage::Build([&, this](World& w) {
            auto& loader = w.CreateObject("Loader").AddComponent<SceneLoadManager>();
            loader.persistentDataPath = folder;
            // When left out, `run` stays null and the test must not read its count.
            if (withRun) run = &w.CreateObject("Run").AddComponent<NickNameHolder>();
            GameObject& canvas = *w.Find("Canvas");
            GameObject& panel = w.CreateObject("Question", &canvas.transform());
            // A place of its own, which the right-answer test recognises as the start of the
            // flying points.
            RequireRect(panel).anchoredPosition = {120, -40};
            quiz = &panel.AddComponent<Bath_QuestController>();
            quiz->quest = mission;
            quiz->WrongAnswer = wrongCard;
            quiz->OnQuestTrue.Connect(*quiz, [this] { ++done; });
            GameObject& five = w.CreateObject("Five minutes", &panel.transform());
            // Several hundred units from the panel's position, so points that started from the
            // button could not be mistaken for points from the question.
            RequireRect(five).anchoredPosition = {-300, 200};
            right = &five.AddComponent<IsAnswerTrue>();
            right->isTrue = true;
            wrong = &w.CreateObject("Half an hour", &panel.transform()).AddComponent<IsAnswerTrue>();
        });
    }
    void TearDown() override {
        // Removing a folder that was not created is no error, so tests that save nothing need no
        // special case.
        std::filesystem::remove_all(folder);
        WaterStage::TearDown();
    }
};

}  // namespace

TEST_F(BathFixture, WrongAnswersCountEachTimeAndShowWhy) {
    Build();
    for (int i = 0; i < 3; ++i) quiz->IsQuestDone(*wrong);
    // Three answers count three times but leave a single card, so showing the same explanation
    // again adds no second one.
    EXPECT_EQ(run->TotalWrongQuestCount, 3);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Too long fact"});
    EXPECT_TRUE(mission->isActive);
    EXPECT_EQ(done, 0);
}

TEST_F(BathFixture, WithoutTheRunRecordAWrongAnswerStillShowsItsCard) {
    Build(false);
    quiz->IsQuestDone(*wrong);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Too long fact"});
}

TEST_F(BathFixture, TheRightAnswerPaysOnceCompletesAndOnlyThenLeavesForTheEnergyScene) {
    Build();
    quiz->IsQuestDone(*right);
    // The points fly from the question's own place, not from the pressed button.
    const Transform& canvas = world.Find("Canvas")->transform();
    // Relies on the flying points being the newest child of the canvas, so nothing else may be
    // added there between the answer and this line.
    const Vec2 start = RequireRect(canvas.children().back()->gameObject()).anchoredPosition;
    // It has begun its flight to the counter, by no more than a frame's share.
    EXPECT_LT(glm::distance(start, Vec2(120, -40)), 20);
    quiz->IsQuestDone(*right);  // a second right answer: no more points, no second completion
    // The scene puts the question away at completion; the energy scene still follows.
    quiz->OnQuestTrue.Connect(*quiz, [this] { quiz->gameObject().SetActive(false); });
    // The points have landed at 1.1 s while the mission is still open. Completion is seen only
    // after the next second, at 2.1 s, so the order of payment and completion is tested too.
    Seconds(1.1f);
    EXPECT_EQ(Score(), 10);
    EXPECT_TRUE(mission->isActive);
    Seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(mission->isCompleted);
    EXPECT_TRUE(next->isActive);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Mission fact"});
    quiz->IsQuestDone(*wrong);  // still counted while the bath is on screen
    EXPECT_EQ(run->TotalWrongQuestCount, 1);
    // The two waits bracket the change of scene: at 6.6 s after the answer the level is still
    // there and no load has begun, and at 9.6 s the energy scene is active.
    Seconds(4.5f);
    EXPECT_EQ(world.ActiveScene().name, "Level");
    EXPECT_FALSE(SceneLoadManager::Instance->isLoading());
    Seconds(3);
    EXPECT_EQ(world.ActiveScene().name, "EnergyScene");
    EXPECT_EQ(done, 1);
    // Read from the saved preferences, because the level has been left. It is 10 and not 20,
    // although the right answer was given twice.
    EXPECT_EQ(Prefs::Current().GetInt(GameManager::kScoreKey), 10);
}

TEST_F(BathFixture, TheEntryOpensThePlayAreaAndHidesItselfAndTheRig) {
    Bath_InteractablePlay* entry = nullptr;
    GameObject *rig = nullptr, *girl = nullptr, *area = nullptr;
    Build();
    {
        // Keeps the entry from waking before its play area is set.
        World::WakeScope building(world);
        rig = &world.CreateObject("Player");
        girl = &world.CreateObject("Girl", &rig->transform());
        area = &world.CreateObject("Bath close-up");
        area->SetActive(false);
        entry = &world.CreateObject("Bath entry").AddComponent<Bath_InteractablePlay>();
        entry->PlayGround = *area;
    }
    EXPECT_EQ(entry->GetInteractionText(), "Play in the bath");
    // The girl is passed in, but it is her parent, the rig, that must be hidden below.
    entry->InteractAction(girl);
    EXPECT_TRUE(area->activeSelf());
    EXPECT_FALSE(entry->gameObject().activeSelf());
    EXPECT_FALSE(rig->activeSelf());
    EXPECT_EQ(world.input().CursorLock(), CursorLockMode::None);
}

TEST_F(BathFixture, TheWaterFollowsTheTapAndTheQuestionComesWithTheFirstOpening) {
    RotatorTab* tap = nullptr;
    GameObject *water = nullptr, *question = nullptr;
    Build();
    {
        World::WakeScope building(world);
        question = &quiz->gameObject();
        // Both the question and the water start hidden, so that seeing them active later can only
        // come from the tap.
        question->SetActive(false);
        water = &world.CreateObject("Bath water");
        water->SetActive(false);
        GameObject& handle = world.CreateObject("Bath tap");
        tap = &handle.AddComponent<RotatorTab>();
        tap->TargetRotation = EulerToQuat({0, 0, 90});
        auto& bath = world.CreateObject("Bath").AddComponent<Bath_WaterController>();
        bath.rotatorTab = *tap;
        bath.WaterArea = *water;
        bath.QuestionArea = *question;
    }
    world.Step(0.02f);
    struct Turn {
        bool open, water, question;
    };
    // The player hides the question after its first showing; later openings leave it hidden.
    for (const Turn t : {Turn{true, true, true}, Turn{false, false, true}, Turn{true, true, false}}) {
        tap->InteractAction(nullptr);
        // Long enough for the handle to finish its turn; the assertion after it stops the test if
        // the tap is not in the state the row assumes.
        Seconds(1.2f);
        ASSERT_EQ(tap->isTabOpen, t.open);
        EXPECT_EQ(water->activeSelf(), t.water);
        EXPECT_EQ(question->activeSelf(), t.question);
        // Done after the closing turn, so the third row starts with a hidden question and an
        // opening tap. The water must come back then, the question must not.
        if (!t.open) question->SetActive(false);
    }
}
