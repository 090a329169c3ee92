#pragma once
// What the school's computers mission puts on the school: the double door that swings as one and leads the path
// guide, and the eye that carries the swap of the school's outside and inside along with the camera.
#include <array>
#include <vector>

#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/energy/school/door_inter_actable.h"

namespace filiz {

class ComputerController;
class QuestISO;

/// The school's two side triggers hear only the eye on the follow camera, never the child: the camera trails the
/// child by metres, and a swap made while it is still on the other side of the wall would be seen.
inline constexpr int kSchoolEyeLayer = 20;
inline constexpr int kSchoolSideLayer = 21;

/// The school's visit while the computers' quest runs: the two door leaves open and shut together, whichever of
/// them the child uses, and the path guide leads to the door while it is shut and the child outside, else to the
/// first computer still on. A switched computer says so when the child stands at it.
class SchoolVisit : public engine::Component {
public:
    std::array<engine::Ref<DoorInterActable>, 2> leaves;
    /// In the hall's order, whether their room has woken yet or not.
    std::vector<engine::Ref<ComputerController>> computers;
    engine::Ref<engine::Transform> door;         ///< where the guide leads while the door is shut
    engine::Ref<engine::GameObject> interior;    ///< active while the child is inside
    engine::Ref<engine::GameObject> bakedWalls;  ///< the walls as the navigation bake saw them; off once awake
    QuestISO* quest = nullptr;
    engine::LocalizedString switchedText;  ///< the prompt of a computer in eco mode

    /// The giving event: the doors are unlocked and shut, and the guide leads to them.
    void SetUp();
    [[nodiscard]] bool Running() const;
    [[nodiscard]] bool DoorOpen() const;

    void Start() override;
    void LateUpdate() override;

private:
    /// What the guide should lead to now: the door or the first computer still on.
    [[nodiscard]] engine::Transform* Goal() const;

    std::array<DoorInterActable::DoorState, 2> was_{DoorInterActable::DoorState::Locked,
                                                    DoorInterActable::DoorState::Locked};
};

}  // namespace filiz
