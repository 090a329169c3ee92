#pragma once
// What the green-energy mission puts on the hill: the panels that tip onto their frames as they rise, and the
// mission's own state, which ties the engineer's talk, the question and the closing view together.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "scenes/common/mission_answer_panel.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace filiz {

class IsAnswerTrue;
class MissionCloseUp;
class NPC_Interactable;
class PanelController_EnergyQuest;
class QuestController_GreenEnergy;
class QuestISO;
class SolarPanelPlacement;
class WindTurbuneAnim;

/// A solar panel lies flat on the ground below its frame until it is raised; on its way up it tips over to the
/// frame's tilt, in step with its height, so it arrives on the frame as the frame holds it.
class PanelTilt : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> panels;
    float lowY = 0;         ///< metres: local height lying on the ground
    float seatY = 1;        ///< metres: local height on the frame
    float tiltDegrees = 0;  ///< about x, on the frame

    /// Lays every panel on the ground, or, `raised`, on its frame.
    void Place(bool raised);
    void LateUpdate() override;
};

/// The mission's state: the talk leads to the question, the question's close-up gives the child back when left
/// half-way, and the right answer closes the card, turns the camera to the field and starts the machines.
class GreenEnergyMission : public engine::Component {
public:
    static constexpr float kCloseCardAfter = 0.9f;  ///< seconds from the right answer: the tick is seen first
    static constexpr float kMachinesAfter = 1.4f;   ///< seconds from the right answer to the machines' start
    static constexpr float kGlideSeconds = 1.6f;    ///< of the camera's turn to the field

    QuestISO* quest = nullptr;
    engine::Ref<NPC_Interactable> talk;
    engine::Ref<engine::Animator> engineer;  ///< the figure, which talks with its hands while it speaks
    engine::Ref<MissionCloseUp> closeUp;
    engine::Ref<engine::GameObject> question;  ///< the card's holder, shown while the close-up plays
    engine::Ref<PanelController_EnergyQuest> panel;
    engine::Ref<QuestController_GreenEnergy> quiz;
    engine::Ref<WindTurbuneAnim> turbine;
    engine::Ref<PanelTilt> field;
    engine::Ref<SolarPanelPlacement> placement;
    engine::Vec3 fieldViewFrom{0};  ///< where the camera turns to watch the machines, world metres
    engine::Vec3 fieldViewAt{0};
    MissionAnswerPanel card;

    [[nodiscard]] bool Running() const;
    /// The giving event: day, the engineer ready to talk and the question still to come.
    void SetUp();
    void TalkStarted();
    void TalkEnded();
    void Entered();
    void Left();
    void Answered(IsAnswerTrue& chosen);
    /// The right answer's closing steps, once.
    void Finish();

    void Start() override;

private:
    engine::Routine Closing();
    bool finishing_ = false;
};

}  // namespace filiz
