#pragma once
// The cork board's entry. While usable, E switches to the board's camera, hides the character's rig and the
// on-screen controls and frees the cursor. `EndBoardView` gives them back; the scene binds it to the board's
// completion.
#include <string>

#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/player/interactable.h"

namespace filiz {

class CorkBoardInteraction : public engine::Component, public IInteractable {
public:
    bool Interactable = false;  ///< the board answers the player only while set
    std::string InteractionText;
    engine::LocalizedString localizedString;
    engine::Ref<engine::GameObject> Camera;       ///< the board camera
    engine::Ref<engine::GameObject> MobileInput;  ///< the on-screen controls

    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override;
    void OnInteractExit() override {}
    /// Enters the board view; `player` is the acting character, whose parent (the rig) is hidden.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractionText; }

    void SetInteractable(bool state) { Interactable = state; }
    /// Aims the path guide at the board.
    void SetTarget();
    /// Leaves the board view: the board camera off, the rig and the on-screen controls (when they were shown)
    /// back, and the cursor given back. Nothing when the view is not open.
    void EndBoardView();
    [[nodiscard]] bool IsInBoardView() const { return inView_; }

    void Start() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    engine::Ref<engine::GameObject> hiddenRig_;
    bool inView_ = false;
    bool mobileInputWasActive_ = false;
};

}  // namespace filiz
