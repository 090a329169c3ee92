// The street lamps in the town: night on giving, the glaring lamps and the hints at their feet, the glasses and
// their finder, completion once with the view given back wherever it stood, and a town built with the lamps done.
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/world_controller.h"
#include "game/energy/lamps/camera_light_interaction.h"
#include "game/energy/lamps/light_prob_interactable.h"
#include "game/energy/lamps/street_lamb_quest_controller.h"
#include "game/energy/lamps/tps_fps_changer.h"
#include "game/player/path_controller.h"
#include "game/player/player_interactable_checker.h"
#include "game/player/v_third_person_camera.h"
#include "scenes/energy/energy_stage.h"
#include "scenes/energy/missions/lamps_mission.h"

namespace filiz::testing {
namespace {

/// The lamps done and the café's quest running, as a returning player has them.
void BuildLampsDone(EnergyMissionContext& context, QuestData& entry) {
    BuildWithItsQuestDone(context, BuildLampsMission);
    BuildCafeMission(context, entry);
    entry.questISO->isActive = true;
}

class LampsMission : public EnergyStage {
protected:
    void Load(bool touch = false) { EnergyStage::Load(BuildLampsMission, touch); }

    [[nodiscard]] std::vector<LightProbInteractable*> Lamps() const {
        return world->FindObjectsOfType<LightProbInteractable>(true);
    }
    [[nodiscard]] std::vector<LightProbInteractable*> Glaring() const {
        std::vector<LightProbInteractable*> out;
        for (LightProbInteractable* l : Lamps())
            if (l->isThisBright) out.push_back(l);
        return out;
    }
    [[nodiscard]] TPS_FPS_Changer& Glasses() const { return *world->FindObjectOfType<TPS_FPS_Changer>(true); }
    [[nodiscard]] CameraLightInteraction& Finder() const {
        return *world->FindObjectOfType<CameraLightInteraction>(true);
    }
    [[nodiscard]] vThirdPersonCamera& Follow() const { return *kit.rig.followCamera; }
    [[nodiscard]] bool Night() const {
        return WorldController::Instance->WorldCurrentDayState == WorldController::DayState::Night;
    }

    /// Stands the child a few metres from a lamp, on the pavement side it came from.
    void StandBy(LightProbInteractable& lamp) {
        const engine::Vec3 at = lamp.transform().position();
        const engine::Vec3 start = plan_->playerStart;
        engine::Vec3 away = start - at;
        away.y = 0;
        away = glm::length(away) > 0.1f ? glm::normalize(away) : engine::Vec3(-1, 0, 0);
        const engine::Vec3 spot = at + away * 3.0f;
        const float yaw = std::atan2(-away.x, -away.z) * engine::kRadToDeg;
        StandAt({spot.x, plan_->GroundHeight(spot.x, spot.z) + 0.05f, spot.z}, yaw);
    }
    /// Turns the view towards a point, as the mouse would, and lets the camera settle.
    void LookAt(engine::Vec3 point) {
        const engine::Vec3 from = Child().transform().position() + engine::Vec3(0, Follow().height, 0);
        const engine::Vec3 d = glm::normalize(point - from);
        Follow().mouseX = std::atan2(d.x, d.z) * engine::kRadToDeg;
        Follow().mouseY = -std::asin(d.y) * engine::kRadToDeg;
        Seconds(1.0);
    }
    void LookAtPost(LightProbInteractable& lamp) { LookAt(lamp.transform().position() + engine::Vec3(0, 2.6f, 0)); }
    /// The hint at a lamp's foot, as the walking child's checker finds it.
    [[nodiscard]] LampHint* HintFound() const {
        auto* checker = Child().GetComponent<PlayerInteractableChecker>();
        return checker ? dynamic_cast<LampHint*>(checker->CurrentTarget()) : nullptr;
    }
};

TEST_F(LampsMission, GivenItIsNightThreeOrMoreLampsGlareAndTheGuideLeadsToTheNearest) {
    Load();
    ASSERT_TRUE(quest->isActive);
    EXPECT_TRUE(Night());
    EXPECT_TRUE(objects.lighting->night());
    const auto glaring = Glaring();
    EXPECT_GE(glaring.size(), 3u);
    EXPECT_LE(glaring.size(), objects.lamps.size());
    for (LightProbInteractable* l : glaring) {
        EXPECT_GT(l->lightSource->intensity, 100.0f);
        EXPECT_TRUE(l->lightSource->enabled());
    }
    // The guide leads to the glaring lamp nearest the child.
    const engine::Vec3 me = Child().transform().position();
    LightProbInteractable* nearest = glaring.front();
    for (LightProbInteractable* l : glaring)
        if (glm::distance(l->transform().position(), me) < glm::distance(nearest->transform().position(), me))
            nearest = l;
    EXPECT_EQ(kit.guide->TargetMission.Get(), &nearest->transform());
}

TEST_F(LampsMission, OnlyTheGlassesFixALampAndTheHintAtItsFootSaysSo) {
    Load();
    LightProbInteractable& lamp = *Glaring().front();
    StandBy(lamp);
    LookAtPost(lamp);
    // Walking, the child finds the hint, not the lamp: E there fixes nothing.
    LampHint* hint = HintFound();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->lamp.Get(), &lamp);
    EXPECT_FALSE(Finder().CanFind);
    Press(engine::Key::E);
    EXPECT_TRUE(lamp.isThisBright);
    EXPECT_TRUE(Glasses().isInTpsMode);
    Press(engine::Key::N);
    EXPECT_FALSE(Glasses().isInTpsMode);
    // The glasses: the overlay shows, the child's figure goes, the camera comes into the head, the finder works.
    EXPECT_TRUE(world->Find("Energy glasses")->activeInHierarchy());
    EXPECT_TRUE(Finder().CanFind);
    EXPECT_FLOAT_EQ(Follow().defaultDistance, 0.0f);
    EXPECT_FALSE(Child().transform().Find("Hips")->gameObject().activeSelf());
    // The hint says nothing more while the glasses are on, and cannot be found.
    Seconds(0.2);
    EXPECT_EQ(HintFound(), nullptr);
    LookAtPost(lamp);
    ASSERT_EQ(Finder().CurrentInteractable(), &lamp);
    // The label tells the glaring lamp's power.
    const std::string label =
        world->Find("Lamp power")->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text;
    EXPECT_NE(label.find("255"), std::string::npos) << label;
    Press(engine::Key::E);
    EXPECT_FALSE(lamp.isThisBright);
    EXPECT_LT(lamp.lightSource->intensity, 10.0f);
    // Looking at the sky, the label says that nothing is looked at.
    LookAt(Child().transform().position() + engine::Vec3(0, 40, 5));
    EXPECT_EQ(Finder().CurrentInteractable(), nullptr);
    // N takes the glasses off: the figure and the third-person distance are back.
    Press(engine::Key::N);
    EXPECT_TRUE(Glasses().isInTpsMode);
    EXPECT_FALSE(world->Find("Energy glasses"));
    EXPECT_TRUE(Child().transform().Find("Hips")->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Follow().defaultDistance, Glasses().Tps_BaseDistance);
    EXPECT_GT(Glasses().Tps_BaseDistance, 2.0f);
    // A lamp that does not glare has no hint.
    StandBy(lamp);
    EXPECT_EQ(HintFound(), nullptr);
}

TEST_F(LampsMission, TheLastLampCompletesOnceAndTheViewComesBackThirdPerson) {
    Load();
    const auto glaring = Glaring();
    Press(engine::Key::N);
    for (size_t i = 0; i < glaring.size(); ++i) {
        SCOPED_TRACE(i);
        StandBy(*glaring[i]);
        LookAtPost(*glaring[i]);
        ASSERT_EQ(Finder().CurrentInteractable(), glaring[i]);
        EXPECT_FALSE(quest->isCompleted);
        Press(engine::Key::E);
        EXPECT_FALSE(glaring[i]->isThisBright);
        // The guide moves on to a lamp still glaring.
        if (i + 1 < glaring.size()) {
            const auto* target = kit.guide->TargetMission.Get();
            ASSERT_NE(target, nullptr);
            EXPECT_TRUE(target->gameObject().GetComponent<LightProbInteractable>()->isThisBright);
        }
    }
    // Done in first person, the glasses come off by themselves.
    EXPECT_TRUE(quest->isCompleted);
    EXPECT_FALSE(quest->isActive);
    EXPECT_TRUE(Glasses().isInTpsMode);
    EXPECT_FALSE(world->Find("Energy glasses"));
    EXPECT_GT(Follow().defaultDistance, 2.0f);
    EXPECT_TRUE(Child().transform().Find("Hips")->gameObject().activeSelf());
    EXPECT_FALSE(world->Find("Street lamps mission"));
    // N no longer puts them on, and the walking checker finds no hint.
    Press(engine::Key::N);
    EXPECT_TRUE(Glasses().isInTpsMode);
    StandBy(*glaring.front());
    EXPECT_EQ(HintFound(), nullptr);
    EXPECT_TRUE(quest->isCompleted);
}

TEST_F(LampsMission, ByTouchTheGlassesAndTheLampButtonDoWhatNAndEDo) {
    Load(/*touch=*/true);
    LightProbInteractable& lamp = *Glaring().front();
    StandBy(lamp);
    auto* putOn = world->Find("GlassesButton");
    ASSERT_NE(putOn, nullptr);
    EXPECT_EQ(world->Find("LampButton"), nullptr);
    putOn->GetComponent<engine::Button>()->onClick.Raise();
    Seconds(0.1);
    EXPECT_FALSE(Glasses().isInTpsMode);
    ASSERT_NE(world->Find("LampButton"), nullptr);
    LookAtPost(lamp);
    world->Find("LampButton")->GetComponent<engine::Button>()->onClick.Raise();
    EXPECT_FALSE(lamp.isThisBright);
    putOn->GetComponent<engine::Button>()->onClick.Raise();
    Seconds(0.1);
    EXPECT_TRUE(Glasses().isInTpsMode);
    EXPECT_EQ(world->Find("LampButton"), nullptr);
}

TEST_F(LampsMission, GivenAgainMidWayItStaysNightAndKeepsItsGlaringLamps) {
    Load();
    const size_t glaring = Glaring().size();
    kit.giver->questList[0].onQuestGive.Raise();
    Seconds(0.2);
    EXPECT_TRUE(Night());
    EXPECT_EQ(Glaring().size(), glaring);
    for (LightProbInteractable* l : Glaring()) EXPECT_GT(l->lightSource->intensity, 100.0f);
}

TEST_F(LampsMission, ATownBuiltWithTheLampsDoneHasNoGlareAndASoundCamera) {
    EnergyStage::Load(std::vector<Builder>{BuildLampsDone});
    EXPECT_TRUE(Glaring().empty());
    EXPECT_FALSE(world->Find("Street lamps mission"));
    // The café's quest runs by night, seen from the usual distance behind the child.
    EXPECT_TRUE(Night());
    EXPECT_GT(Follow().defaultDistance, 2.0f);
    Press(engine::Key::N);
    EXPECT_GT(Follow().defaultDistance, 2.0f);
    EXPECT_FALSE(world->Find("Energy glasses"));
}

}  // namespace
}  // namespace filiz::testing
