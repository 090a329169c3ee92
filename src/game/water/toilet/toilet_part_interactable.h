#pragma once
// A part of the toilet tank: used, it slides out to its set-aside point, or back to where it was once the
// controller is in installation mode. Its first arrival pays 5 points; the controller may arm it once more.
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/player/interactable.h"

namespace filiz {

class ITipGiver;
class Toilet_PartController;

class Toilet_PartInteractable : public engine::Component, public IInteractable {
public:
    static constexpr int kPoints = 5;

    engine::Ref<Toilet_PartController> partController;
    float AnimatioDuration = 0.5f;  ///< seconds per move
    ITipGiver* tipGiver = nullptr;  ///< on the same object, taken at start
    std::string interactText;
    engine::LocalizedString localizedInteractText;
    engine::Ref<engine::Transform> MovePos;  ///< the set-aside point
    engine::Vec3 BasePos{0};                 ///< world position at start
    engine::Event<> OnMoveNewPos;            ///< arrived at the set-aside point
    engine::Event<> OnMoveBasePos;           ///< arrived back in place
    bool Interactable = true;
    bool CanGivePoint = false;  ///< armed at start

    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override;
    void OnInteractExit() override {}
    /// Slides out or back, as the controller's mode says.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return interactText; }
    /// Pays the part's points when it is armed, and disarms it.
    void GivePoint();
    void SetInteractionMode(bool interactable) { Interactable = interactable; }

    void OnEnable() override;
    void Start() override;
};

}  // namespace filiz
