// The green-energy quiz's end: wrong answers counted, the first right one closing the quiz once, the solar panels
// rising, the turbine gliding into place and spinning, and the school loaded through the scene loader.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>

#include "../quests/quest_scene.h"
#include "../water/water_stage.h"
#include "engine/animation/animator.h"
#include "game/accounts/nick_name_holder.h"
#include "game/core/scene_load_manager.h"
#include "game/energy/green/panel_controller_energy_quest.h"
#include "game/energy/green/quest_controller_green_energy.h"
#include "game/energy/green/solar_panel_placement.h"
#include "game/energy/green/wind_turbune_anim.h"
#include "game/quests/answer_marker.h"

using namespace quest_test;

namespace {

// Length of a frame in seconds; Seconds turns times into a number of these.
constexpr float kStep = 0.02f;

/// The angle of the turn from `a` to `b`, whichever sign the quaternions have.
float DegreesBetween(Quat a, Quat b) {
    Quat d = glm::inverse(a) * b;
    // q and -q are the same turn, but the angle is 2 * acos(w): w = 0.999 gives about 5 degrees
    // and w = -0.999 about 355. Flipping the sign keeps the result between 0 and 180.
    if (d.w < 0) d = -d;
    return glm::degrees(glm::angle(d));
}

// The quiz in a level with its quests, loader and solar field. Build fills the pointers, which
// refer to objects of the loaded scene and so must not be used once the school has replaced it.
struct GreenFixture : QuestScene {
    // The process id keeps test programs that run at the same time out of each other's saved data;
    // TearDown deletes the folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("filiz-green-" + std::to_string(::getpid()));
    QuestISO* mission = nullptr;
    QuestISO* next = nullptr;
    QuestISO* wrongCard = nullptr;
    SceneLoadManager* loader = nullptr;
    NickNameHolder* run = nullptr;
    QuestController_GreenEnergy* quiz = nullptr;
    SolarPanelPlacement* field = nullptr;
    IsAnswerTrue* right = nullptr;
    IsAnswerTrue* wrong = nullptr;
    int closings = 0;

    /// The quiz with the scene's wiring of its right answer, and a solar field that waits, disabled.
    void Build(bool withRun = true, bool schoolBuilt = true, const std::function<void(World&)>& extra = {}) {
        mission = &Quest("Green");
        next = &Quest("Next");
        // A third quest makes a double completion visible: the giver would then be past "Next" and
        // hand out this one.
        QuestISO& later = Quest("Later");
        wrongCard = &Quest("Not quite");
        // Left out, the loader is asked for a scene the catalog does not have.
        if (schoolBuilt)
            world.catalog().Add({"SchoolScene", nullptr,
                                 [](World& w, const std::shared_ptr<void>&) { w.CreateObject("School root"); }});
        Load([&, this](QuestGiver& g) {
            World& w = g.world();
            for (QuestISO* q : {mission, next, &later}) g.questList.push_back(Entry(*q));
            loader = &w.CreateObject("Loader").AddComponent<SceneLoadManager>();
            loader->persistentDataPath = folder;
            // Without the record, run stays null and wrong answers have nowhere to be counted.
            if (withRun) run = &w.CreateObject("Run").AddComponent<NickNameHolder>();
            GameObject& panel = w.CreateObject("Question");
            quiz = &panel.AddComponent<QuestController_GreenEnergy>();
            quiz->myQuest = mission;
            quiz->WrongAnswer = wrongCard;
            right = &w.CreateObject("Wind and sun", &panel.transform()).AddComponent<IsAnswerTrue>();
            right->isTrue = true;
            wrong = &w.CreateObject("Coal", &panel.transform()).AddComponent<IsAnswerTrue>();
            field = &w.CreateObject("Solar field").AddComponent<SolarPanelPlacement>();
            // Panels move only while the field is enabled, so they wait here for the right answer.
            field->SetEnabled(false);
            // Plays the part of the scene's wiring: one right answer completes the quest, starts
            // the two-second wait for the object swap, sets the panels moving and asks for the
            // school. Counting closings here shows whether the quiz raised its event more than
            // once.
            quiz->OnQuestTrue.Connect(*quiz, [this] {
                ++closings;
                quiz->SetQuestDone();
                quiz->SetAnimatorCloseAndWait(2);
                field->SetEnabled(true);
                field->GoNextSceneAfterDelay();
            });
            // Runs last, so that a test's own objects can use the field and quiz created above.
            if (extra) extra(w);
        });
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Seconds(float seconds) {
        // Rounds to the nearest whole frame; a bare cast could drop one when the division comes
        // out slightly low.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) world.Step(kStep);
    }
    // Adds a panel to the current field, which has to be set before the call. The uneven x and z
    // of 3 and 4 let a test see that only the height changes.
    GameObject& Panel(World& w, float y) {
        GameObject& panel = w.CreateObject("Panel");
        panel.transform().SetLocalPosition({3, y, 4});
        field->solarPanels.emplace_back(panel);
        return panel;
    }
};

}  // namespace

TEST_F(GreenFixture, WrongAnswersCountAndShowTheirCardAndOnlyTheFirstRightAnswerClosesTheQuiz) {
    Build();
    // Each wrong answer is counted, yet the three of them leave a single card.
    for (int i = 0; i < 3; ++i) quiz->AmITrue(*wrong);
    EXPECT_EQ(run->TotalWrongQuestCount, 3);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Not quite fact"});
    EXPECT_EQ(closings, 0);
    EXPECT_TRUE(mission->isActive);

    quiz->AmITrue(*right);
    quiz->AmITrue(*right);  // a second tap before the panel has gone
    EXPECT_EQ(closings, 1);
    quiz->SetQuestDone();  // and the scene's own call, should it make one
    EXPECT_EQ(QuestCards(), std::vector<std::string>{"Next"}) << "completed once: a second time gives the one after";
    EXPECT_EQ(InfoCards().back(), "Green fact");
}

TEST_F(GreenFixture, WithoutTheRunRecordAWrongAnswerStillShowsItsCard) {
    Build(false);
    // The missing record must not stop the card, nor log an error.
    quiz->AmITrue(*wrong);
    EXPECT_EQ(InfoCards(), std::vector<std::string>{"Not quite fact"});
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(GreenFixture, TheDelayedSwapShowsThenHidesAndAnObjectInBothListsEndsHidden) {
    GameObject *turbine = nullptr, *scaffold = nullptr, *both = nullptr;
    Build(true, true, [&](World& w) {
        turbine = &w.CreateObject("Turbine");
        turbine->SetActive(false);
        scaffold = &w.CreateObject("Scaffold");
        both = &w.CreateObject("Sign");
        both->SetActive(false);
    });
    // Filled in after the scene is built but before the answer that starts the wait.
    quiz->OpenOnQuestDone = {*turbine, *both};
    quiz->CloseOnQuestDone = {*scaffold, *both};
    quiz->AmITrue(*right);
    // The handler asked for 2 s, so 1.9 s and then 2.1 s lie on either side of the swap.
    Seconds(1.9f);
    EXPECT_FALSE(turbine->activeSelf());
    EXPECT_TRUE(scaffold->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(turbine->activeSelf());
    EXPECT_FALSE(scaffold->activeSelf());
    // It was hidden at first, is shown with the open list and hidden again with the close list,
    // which is applied second.
    EXPECT_FALSE(both->activeSelf());
}

TEST_F(GreenFixture, TheRightAnswerAsksTheLoaderForTheSchoolOnceFiveSecondsOn) {
    Build();
    quiz->AmITrue(*right);
    quiz->AmITrue(*right);
    field->GoNextSceneAfterDelay();  // a second request while the first waits changes nothing
    // 4.9 s and then 5.1 s enclose the five-second wait, counted from the first request.
    Seconds(4.9f);
    EXPECT_FALSE(loader->isLoading());
    Seconds(0.2f);
    EXPECT_TRUE(loader->isLoading());
    EXPECT_EQ(loader->currentSceneName(), "SchoolScene");
    // Gives the loader time to finish, since isLoading only says that the change has begun.
    Seconds(1);
    EXPECT_EQ(world.ActiveScene().name, "SchoolScene");
    EXPECT_FALSE(log.Contains("refused", LogLevel::Warning)) << "the school was asked for once";
}

TEST_F(GreenFixture, HidingTheFieldCancelsTheWaitAndALaterRequestStartsAnew) {
    Build();
    // The field component is still disabled here: the wait depends on its object being active, not
    // on its own enabled flag.
    field->GoNextSceneAfterDelay();
    Seconds(3);
    field->gameObject().SetActive(false);
    field->gameObject().SetActive(true);
    // Three seconds before and three after make six, more than the wait of five, so a request that
    // outlived the hiding would have loaded by now.
    Seconds(3);
    EXPECT_FALSE(loader->isLoading());
    field->GoNextSceneAfterDelay();
    Seconds(5.1f);
    EXPECT_EQ(loader->currentSceneName(), "SchoolScene");
}

TEST_F(GreenFixture, WhileTheSchoolIsNotBuiltTheLoadFailsAndTheTownGoesOn) {
    Build(true, false);
    quiz->AmITrue(*right);
    Seconds(6);
    EXPECT_EQ(world.ActiveScene().name, "Level");
    // A loader that stayed busy after a failure would turn down the next request.
    EXPECT_FALSE(loader->isLoading()) << "the loader is free for a later request";
    EXPECT_NE(loader->logText().find("Scene not found"), std::string::npos);
}

TEST_F(GreenFixture, PanelsTravelAtTheirSpeedTowardsTheTargetFromBelowOrAboveAndStopThere) {
    struct Case {
        float start;
        float seconds;  ///< to arrive at 0.5 metres a second
    };
    // Distance over speed: 1.2 / 0.5 = 2.4 s from below and 1.7 / 0.5 = 3.4 s from above. The
    // third panel is on its target already and has no way to go.
    const Case cases[] = {{-1.2f, 2.4f}, {1.7f, 3.4f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        GameObject* panel = nullptr;
        GameObject* gone = nullptr;
        // The pointer difference is the index of the case, so each round registers a scene under
        // its own name.
        const std::string name = "Field " + std::to_string(&c - cases);
        world.catalog().Add({name, nullptr, [&](World& w, const std::shared_ptr<void>&) {
                                 // This scene is made without Build, so the builder points field
                                 // at its own field before Panel adds to it.
                                 field = &w.CreateObject("Solar field").AddComponent<SolarPanelPlacement>();
                                 field->targetY = 0;
                                 field->SetEnabled(false);
                                 gone = &Panel(w, 5);
                                 panel = &Panel(w, c.start);
                             }});
        ASSERT_TRUE(world.LoadSceneNow(name));
        world.Step(kStep);
        // Destroyed while the field is still disabled, and followed by a frame, so the list's
        // first entry is already gone when the movement starts.
        world.Destroy(*gone);  // a missing entry is passed over
        world.Step(kStep);
        field->SetEnabled(true);
        if (c.seconds > 0) {
            Seconds(c.seconds - 0.1f);
            // 0.1 s at 0.5 metres a second leaves 0.05. The tolerance is a little over the 0.01 a
            // panel covers in one frame.
            const float left = std::abs(panel->transform().localPosition().y);
            EXPECT_NEAR(left, 0.05f, 0.011f) << "0.1 s short of the target";
            EXPECT_TRUE(field->placementRoutine);
        }
        // Goes 0.04 s, two frames, past the arrival: one for the routine to notice that nothing is
        // left to move, one to spare for rounding.
        Seconds(0.14f);
        // Compared exactly, because the last step has to end on the target and not merely near it.
        EXPECT_EQ(panel->transform().localPosition(), Vec3(3, 0, 4));
        EXPECT_FALSE(field->placementRoutine) << "ends one frame after the last panel arrived";
    }
}

TEST_F(GreenFixture, DisablingTheFieldStopsThePanelsWhereTheyAreAndEnablingResumes) {
    GameObject* panel = nullptr;
    Build(true, true, [&](World& w) { panel = &Panel(w, -1); });
    field->targetY = 0;
    field->SetEnabled(true);
    Seconds(1);
    const float stopped = panel->transform().localPosition().y;
    // One second at 0.5 metres a second takes the panel from -1 half way to 0.
    EXPECT_NEAR(stopped, -0.5f, 0.02f);
    field->SetEnabled(false);
    EXPECT_FALSE(field->placementRoutine);
    Seconds(1);
    EXPECT_EQ(panel->transform().localPosition().y, stopped);
    field->SetEnabled(true);
    // The remaining half metre takes one second more, as the panel goes on from where it stopped;
    // 0.1 s is spare.
    Seconds(1.1f);
    EXPECT_EQ(panel->transform().localPosition().y, 0);
}

TEST_F(GreenFixture, AnEmptyFieldEndsAtOnceAndStillLeadsToTheSchool) {
    Build();
    field->SetEnabled(true);
    // With no panels the routine ends within SetEnabled itself, before any frame.
    EXPECT_FALSE(field->placementRoutine);
    field->GoNextSceneAfterDelay();
    Seconds(6);
    EXPECT_EQ(world.ActiveScene().name, "SchoolScene");
}

TEST_F(GreenFixture, TheTurbineGlidesIntoPlaceInASecondThenItsRotorTurnsAtItsSpeed) {
    GameObject *turbine = nullptr, *rotor = nullptr;
    Build(true, true, [&](World& w) {
        GameObject& place = w.CreateObject("On the hill");
        place.transform().SetPosition({10, 4, 0});
        turbine = &w.CreateObject("Turbine");
        rotor = &w.CreateObject("Rotor", &turbine->transform());
        // A tilted start makes sure the spin is added to the rotor's own orientation and does not
        // replace it.
        rotor->transform().SetEulerAngles({30, -90, 90});
        auto& anim = turbine->AddComponent<WindTurbuneAnim>();
        anim.windTurbineBlades = rotor->transform();
        anim.PlacementPos = place.transform();
    });
    const Quat standing = EulerToQuat({30, -90, 90});
    auto degreesFrom = [&](Quat q) { return DegreesBetween(q, rotor->transform().rotation()); };
    // Started on the level's first frame; in-out sine is half way at half time.
    Seconds(0.48f);
    // Half of the way from x = 0 to x = 10; the wide tolerance allows for being a frame or so off,
    // as the curve is steepest here.
    EXPECT_NEAR(turbine->transform().position().x, 5, 0.5f);
    EXPECT_LT(degreesFrom(standing), 0.01f) << "the rotor waits for the move";
    Seconds(0.54f);
    // Just over a second in all, and exactly on the spot.
    EXPECT_EQ(turbine->transform().position(), Vec3(10, 4, 0));
    EXPECT_GT(degreesFrom(standing), 0.5f) << "spinning";
    // A whole turn in 3.6 s is 100 degrees a second, or 2 degrees a frame, so only a frame or two
    // of spinning fits under 6.
    EXPECT_LT(degreesFrom(standing), 6.0f) << "from where it stood";

    const Quat spinning = rotor->transform().rotation();
    Seconds(1.8f);
    // 1.8 s * 100 = 180 degrees, the largest angle DegreesBetween can return. After as long again
    // it is back near 0, which the half turn in between tells apart from a rotor that never moved.
    EXPECT_NEAR(degreesFrom(spinning), 180, 0.5f);
    Seconds(1.8f);
    EXPECT_LT(degreesFrom(spinning), 0.5f) << "a whole turn in 3.6 seconds";
}

TEST_F(GreenFixture, TheQuestionPanelSlidesByItsAnimatorsTriggers) {
    PanelController_EnergyQuest* panel = nullptr;
    Build(true, true, [&](World& w) {
        GameObject& board = w.CreateObject("Question board");
        // The states bear the names of the triggers, so the current state tells which trigger was
        // set last.
        board.AddComponent<Animator>(water_test::TriggerStates({"SetOpen", "SetClose"}));
        panel = &board.AddComponent<PanelController_EnergyQuest>();
    });
    // The test assigns no animator to the panel; the component has found the one on its own
    // object.
    const Animator& animator = *panel->animator;
    panel->OpenPanel();
    Seconds(0.1f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("SetOpen"));
    panel->ClosePanel();
    Seconds(0.1f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("SetClose"));
}
