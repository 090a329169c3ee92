#pragma once
// A school door that swings open and shut on the interact key with a smooth turn. It starts locked, showing no
// prompt, until a scene event unlocks it.
#include <string>

#include "engine/core/math.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "game/player/interactable.h"

namespace filiz {

class DoorInterActable : public engine::Component, public IInteractable {
public:
    enum class DoorState { Open = 0, Close = 1, Locked = 2 };

    engine::Quat OpenRotation{1, 0, 0, 0};   ///< local rotation when open
    engine::Quat CloseRotation{1, 0, 0, 0};  ///< local rotation when closed
    float AnimationDuration = 1.0f;          ///< seconds per turn; 0 or less snaps
    DoorState DoorMode = DoorState::Locked;  ///< set when the door wakes
    std::string s = "E to Open/Close";       ///< the prompt; taken from interactText whenever enabled
    engine::LocalizedString interactText;
    engine::RoutineHandle Anim;  ///< the turn most recently started

    [[nodiscard]] bool CanInteract() const override { return false; }
    /// Shows the prompt unless the door is locked.
    void Interact() override;
    void OnInteractExit() override {}
    /// Opens a closed door or closes an open one from where it stands; a locked door ignores it.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return s; }

    // Bound by the scene to its events.
    void SetOpen();
    void SetClose();
    void UnlockDoor();
    void LockDoor();

    /// The turn to `targetRot`, eased in and out over AnimationDuration.
    engine::Routine DoorOpenCloseAnim(engine::Quat targetRot);

    void Awake() override;
    void OnEnable() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void Turn(engine::Quat targetRot);
};

}  // namespace filiz
