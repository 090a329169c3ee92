// Green energy on the hill: the engineer who answers only while the quest runs and talks while the child stands
// still, the question's view that gives the child back when left half-way, a wrong answer and its card, and the
// right one that ends the quest once, raises the field and the turbine and leads on to the school garden.
#include <cmath>
#include <filesystem>
#include <string>

#include "art/characters/engineer.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/selectable.h"
#include "game/core/scene_load_manager.h"
#include "game/energy/green/quest_controller_green_energy.h"
#include "game/energy/green/wind_turbune_anim.h"
#include "game/player/v_third_person_controller.h"
#include "game/quests/answer_marker.h"
#include "game/quests/npc_interactable.h"
#include "game/quests/npc_talk_controller.h"
#include "game/quests/quest_manager.h"
#include "scenes/common/mission_closeup.h"
#include "scenes/energy/energy_stage.h"
#include "scenes/energy/missions/green_energy_mission.h"

namespace filiz::testing {
namespace {

using engine::Vec3;

/// A quest after hers, so that a town whose quests are not all done is built.
void BuildALaterQuest(EnergyMissionContext& context, QuestData& entry) {
    // This quest is left uncompleted, which is what keeps the town from counting as finished.
    entry.questISO = &QuestAssets::Quest("home.tap");
    entry.PathTransform = context.town.start->transform();
}

// The accessors look the parts up in the built world and dereference what they find unchecked, so
// they are usable only after Load has run with the mission's builder.
class GreenEnergyMissionTest : public EnergyStage {
protected:
    [[nodiscard]] GreenEnergyMission& Mission() const { return *world->FindObjectOfType<GreenEnergyMission>(true); }
    [[nodiscard]] NPCTalkController& Talk() const { return *world->FindObjectOfType<NPCTalkController>(true); }
    [[nodiscard]] MissionCloseUp& View() const { return *Mission().closeUp; }
    [[nodiscard]] engine::Transform& Panel(int i) const { return *Mission().field->panels[static_cast<size_t>(i)]; }
    [[nodiscard]] engine::Transform& Turbine() const { return Mission().turbine->transform(); }
    // Found by its path of names beneath the turbine's object; renaming the hub or the rotor in
    // the art breaks this lookup.
    [[nodiscard]] engine::Transform& Rotor() const { return *objects.turbine->transform().Find("Rotor hub/Rotor"); }

    // The cursor lock as it was before the latest talk, written by TalkToHer and compared by
    // ExpectChildBack, which therefore means something only after a talk.
    engine::CursorLockMode walkingCursor_ = engine::CursorLockMode::None;

    /// Walks up to the engineer and uses her.
    void TalkToHer() {
        // Read before E is pressed, since the talk and the question's view may change the lock.
        walkingCursor_ = world->input().CursorLock();
        const engine::Transform& spot = Mission().talk->transform();
        // For a spot at the origin with yaw 0, the child is put at z = -0.3 with yaw 180, looking
        // along -z.
        StandAt(spot.position() - spot.forward() * 0.3f, spot.eulerAngles().y + 180);
        Press(engine::Key::E);
        Seconds(0.2);
    }
    /// Space until the talk is over.
    void ListenToTheEnd() {
        // At most 20 presses, so a talk that never ends shows up in the caller's checks instead of
        // hanging the test.
        for (int i = 0; i < 20 && Talk().IsDialogueActive(); ++i) Press(engine::Key::Space);
        Seconds(0.5);
    }
    // Raises the button's event directly, so neither the pointer nor the cursor's state plays a
    // part.
    void Click(const MissionAnswerButton& answer) { answer.button->onClick.Raise(); }
    // Gives the first answer of the wanted kind in the card's order, so repeated calls name the
    // same button. The wrong-answer test relies on this when it clicks a wrong answer and then
    // asks whether that one is disabled.
    [[nodiscard]] const MissionAnswerButton& AnswerThat(bool right) const {
        for (const MissionAnswerButton& b : Mission().card.answers)
            if (b.marker->isTrue == right) return b;
        return Mission().card.answers.front();
    }
    void ExpectChildBack() {
        EXPECT_FALSE(View().IsIn());
        EXPECT_TRUE(ChildHasTheView());
        EXPECT_EQ(world->input().CursorLock(), walkingCursor_);
    }
};

TEST_F(GreenEnergyMissionTest, SheAnswersOnlyWhileTheQuestRunsAndTalksWhileTheChildStandsStill) {
    Load(BuildGreenEnergyMission);
    ASSERT_TRUE(quest->isActive);
    // Cleared by hand on the quest itself: the mission stays built and only the flag differs
    // between the two attempts.
    quest->isActive = false;
    TalkToHer();
    EXPECT_FALSE(Talk().IsDialogueActive()) << "she talked before her quest was given";
    quest->isActive = true;
    TalkToHer();
    ASSERT_TRUE(Talk().IsDialogueActive());
    auto* controller = Child().GetComponent<vThirdPersonController>();
    EXPECT_TRUE(controller->forceStop);
    EXPECT_TRUE(Mission().engineer->GetBool(engineer_params::kIsTalking));
    ListenToTheEnd();
    EXPECT_FALSE(Mission().engineer->GetBool(engineer_params::kIsTalking));
    // The talk's own hold on the child ends with the last line, even though the question's view is
    // in by then.
    EXPECT_FALSE(controller->forceStop);
    // Her last line opens the question in its view, with the cursor free to answer it.
    ASSERT_TRUE(View().IsIn());
    EXPECT_TRUE(CloseUpHasTheView(View()));
    EXPECT_TRUE(Mission().question->activeSelf());
}

TEST_F(GreenEnergyMissionTest, LeftHalfWayTheChildIsBackAndSheTalksAgain) {
    Load(BuildGreenEnergyMission);
    TalkToHer();
    ListenToTheEnd();
    ASSERT_TRUE(View().IsIn());
    Press(engine::Key::Escape);
    Seconds(0.5);
    ExpectChildBack();
    EXPECT_FALSE(Mission().question->activeSelf());
    EXPECT_FALSE(quest->isCompleted);
    // This talk overwrites the remembered cursor lock, so ExpectChildBack has to come before it.
    TalkToHer();
    EXPECT_TRUE(Talk().IsDialogueActive());
    ListenToTheEnd();
    EXPECT_TRUE(View().IsIn());
}

TEST_F(GreenEnergyMissionTest, AWrongAnswerSaysWhyAndTheRightOneEndsOnceRaisesTheFieldAndLeadsToTheGarden) {
    Load(BuildGreenEnergyMission);
    // The loader's data goes to a temporary folder of its own, removed once the scene change has
    // been checked.
    const std::filesystem::path logs = std::filesystem::temp_directory_path() / "filiz-green-energy-loads";
    {
        engine::World::WakeScope building(*world);
        auto& loader = world->CreateObject("Loader").AddComponent<SceneLoadManager>();
        loader.persistentDataPath = logs;
        loader.enableDebugLogging = false;
    }
    // A tiny scene under the school's name is enough: the load has somewhere to go without the
    // real garden being built.
    world->catalog().Add(
        {"SchoolScene", nullptr, [](engine::World& w, const std::shared_ptr<void>&) { w.CreateObject("Garden"); }});
    // Both heights are taken before the talk, as the starting points that the later checks measure
    // the rise from.
    const float low = Panel(0).localPosition().y;
    const Vec3 sunk = Turbine().position();
    EXPECT_LT(low, Mission().field->seatY - 0.5f) << "the panels start on the ground";
    TalkToHer();
    ListenToTheEnd();
    ASSERT_TRUE(View().IsIn());
    Seconds(0.5);

    Click(AnswerThat(false));
    ASSERT_EQ(QuestManager::Instance->infos.size(), 1u);
    EXPECT_EQ(QuestManager::Instance->infos.front(), &QuestAssets::WrongAnswer("energy.green"));
    EXPECT_FALSE(AnswerThat(false).button->interactable);
    EXPECT_FALSE(quest->isCompleted);

    int raised = 0;
    // Connected after the wrong answer and before the right one, so the count covers the right
    // click and the repeated call below.
    Mission().quiz->OnQuestTrue.Connect(*Mission().quiz, [&raised] { ++raised; });
    Click(AnswerThat(true));
    EXPECT_TRUE(quest->isCompleted);
    // The finished quest's own card now heads the list, where the wrong answer's card was.
    EXPECT_EQ(QuestManager::Instance->infos.front(), quest);
    // A second press, before the card has gone, changes nothing.
    Mission().quiz->AmITrue(*AnswerThat(true).marker);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(View().backButton->gameObject().activeSelf()) << "no way out while it closes";

    // Long enough for the view to close and everything to rise, yet short of the scene change,
    // which must fall between 4.5 and 9.5 seconds after the right answer.
    Seconds(4);
    EXPECT_FALSE(Mission().question->activeSelf());
    EXPECT_NEAR(Panel(0).localPosition().y, Mission().field->seatY, 1e-4f);
    // The tilt is brought into 0 to 360 before comparing: -30 becomes 330, while 30 becomes 390
    // and then 30 again.
    EXPECT_NEAR(Panel(0).localEulerAngles().x, std::fmod(Mission().field->tiltDegrees + 360, 360.0f), 0.5f);
    EXPECT_NEAR(Turbine().position().y, sunk.y + 3.0f, 0.01f) << "the turbine rose into place";
    // The rotor turns about the turbine's axis, which stays put.
    const Vec3 axis = Rotor().rotation() * Vec3(0, 0, 1);
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // its sign is dropped because q and -q are the same rotation. Below 0.999 means a turn of more
    // than about 5 degrees.
    const engine::Quat before = Rotor().rotation();
    Seconds(0.5);
    EXPECT_LT(glm::abs(glm::dot(Rotor().rotation(), before)), 0.999f) << "the rotor is still";
    EXPECT_GT(glm::dot(Rotor().rotation() * Vec3(0, 0, 1), axis), 0.999f) << "the rotor tumbles";
    EXPECT_EQ(world->ActiveScene().name, "EnergyScene");
    Seconds(5);
    EXPECT_EQ(world->ActiveScene().name, "SchoolScene");
    std::filesystem::remove_all(logs);
}

TEST_F(GreenEnergyMissionTest, ATownBuiltAfterHerAnswerHasItsFieldStandingAndItsTurbineTurning) {
    // Set before Load, so that the builders already find the quest done.
    QuestAssets::Quest("energy.green").isCompleted = true;
    Load({BuildGreenEnergyMission, BuildALaterQuest});
    Seconds(2);
    EXPECT_NEAR(Panel(0).localPosition().y, Mission().field->seatY, 1e-4f);
    // The turbine must stand at its marked place from the start, with no answer given in this town
    // to raise it.
    EXPECT_NEAR(Turbine().position().y, world->Find("Turbine place")->transform().position().y, 0.01f);
    const engine::Quat before = Rotor().rotation();
    Seconds(0.5);
    EXPECT_LT(glm::abs(glm::dot(Rotor().rotation(), before)), 0.999f);
    TalkToHer();
    EXPECT_FALSE(Talk().IsDialogueActive()) << "done with, she has nothing more to ask";
}

}  // namespace
}  // namespace filiz::testing
