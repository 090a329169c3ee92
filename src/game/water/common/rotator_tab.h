#pragma once
// The turnable handle of a tap in a close-up: a click of a mini-game pointer or the player's action turns it open
// or shut, and when a turn has ended it tells its listeners the new state, which show or hide the water.
#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "game/player/interactable.h"

namespace filiz {

/// The turn a handle is asked for.
enum class RotatorMode : int32_t {
    None = 0,      ///< no turn requested
    Rotate = 1,    ///< turn to the open rotation
    BaseMode = 2,  ///< turn back to the rotation the handle started with
};

class RotatorTab : public engine::Component, public IInteractable {
public:
    /// A turn ends once the handle is this close to its target, in degrees.
    static constexpr float angleThreshold = 0.1f;

    /// The state reached by the last finished turn.
    bool isTabOpen = false;
    float RotationSpeed = 90;  ///< degrees per second
    /// The open rotation, in world space.
    engine::Quat TargetRotation{1, 0, 0, 0};
    /// The closed rotation: the handle's world rotation when it starts.
    engine::Quat baseRotation{1, 0, 0, 0};
    /// The requested turn. The handle's action, SetOpenTab and SetCloseTab write it, and so may a mission directly;
    /// it goes back to None when the turn ends, before the state is told.
    RotatorMode switch_Mode = RotatorMode::None;
    /// The mode of the last finished turn; the action's toggle reads only this.
    RotatorMode previousMode = RotatorMode::None;
    engine::LocalizedString interactTextLocalized;
    /// The prompt shown; follows `interactTextLocalized` while the handle is enabled.
    std::string interactText = "Rotate";
    /// When false the handle's own action does nothing; requests by its mission still turn it.
    bool Interactable = true;
    /// A turn is running.
    bool isRotating = false;
    /// Raised at the end of every turn with the handle and whether it is now open.
    engine::Event<RotatorTab*, bool> OnTabStateChanged;

    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override;
    void OnInteractExit() override {}
    /// Toggles: asks for the turn that follows the last finished one. The acting object is not used.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return interactText; }

    void SetInteractText(std::string text) { interactText = std::move(text); }
    void SetInteractMode(bool interactable) { Interactable = interactable; }
    void SetOpenTab() { switch_Mode = RotatorMode::Rotate; }
    void SetCloseTab() { switch_Mode = RotatorMode::BaseMode; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    engine::Routine Turn(RotatorMode mode);

    engine::Connection textConnection_;
    engine::RoutineHandle turn_;
};

}  // namespace filiz
