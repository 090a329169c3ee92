#pragma once
// The scene's side of the toilet tank: it follows the parts in and out, tells the rules when a phase is over, and
// keeps the arrow, the line at the bottom and the lid in step with what comes next.
#include <array>
#include <string>

#include "art/models/home/water_toilet.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class LocalizedLabel;
class MissionCloseUp;
class MissionTipArrow;
class RotatorTab;
class Toilet_PartController;
class Toilet_PartInteractable;

class ToiletTankSteps : public engine::Component {
public:
    struct Part {
        engine::Ref<Toilet_PartInteractable> part;
        engine::Ref<engine::GameObject> worn;   ///< shown until the part is first out
        engine::Ref<engine::GameObject> fresh;  ///< shown from then on
        bool out = false;                       ///< at its set-aside point
    };
    std::array<Part, kTankPartCount> parts;
    engine::Ref<Toilet_PartController> controller;
    engine::Ref<RotatorTab> handle;
    engine::Ref<MissionCloseUp> closeUp;
    engine::Ref<MissionTipArrow> arrow;
    engine::Ref<MissionTipArrow> roomArrow;      ///< over the toilet in the room while the quest runs
    engine::Ref<engine::Transform> arrowFigure;  ///< the arrow's model, turned to suit the view
    engine::Ref<LocalizedLabel> stepLine;        ///< the close-up's line at the bottom
    engine::Ref<engine::GameObject> entry;
    engine::Ref<engine::Transform> tankRoot;  ///< the toilet's own space

    /// The lid to lift while the close-up plays, where it rests now.
    void SetLid(engine::GameObject& lid);
    /// The quest is given: the tank is shown as its progress stands, or worn again if it stood mended.
    void SetUp();
    void OnCloseUp(bool in);
    void OnPartOut(int index);
    void OnPartBack(int index);
    /// The mission is over: the child comes back and the entry goes.
    void OnDone();
    /// The home was built with the quest done: new parts in the tank.
    void ShowFinished();

    void Update() override;

private:
    [[nodiscard]] bool AllOut() const;
    [[nodiscard]] bool NoneOut() const;
    /// A notice in the message panel, over any prompt.
    void Tell(const char* key);
    /// What answers the pointer, where the arrow stands and what the line says, for the step the tank is at.
    void Refresh();
    void MoveLid(bool off);
    /// Into the tank, or at the handle once that is all that is left; slides between the two.
    void AimCamera(bool atHandle);
    /// Where the arrow points at a part: the top of its box.
    [[nodiscard]] static engine::Vec3 PartTop(const Toilet_PartInteractable& part);

    engine::Ref<engine::GameObject> lid_;
    engine::Vec3 lidOnAt_{0};
    engine::Quat lidOnTurn_{1, 0, 0, 0};
    bool lidIsOff_ = false;
    bool lidShouldBeOff_ = false;
    bool closeUpIn_ = false;
    bool installNext_ = false;
    bool cameraAimed_ = false;
    bool cameraAtHandle_ = false;
    const char* stepKey_ = nullptr;
};

}  // namespace filiz
