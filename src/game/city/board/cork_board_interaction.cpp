/*
 * Opens and closes the board view as a pair of steps that share a small record of what was hidden.
 * InteractAction claims the cursor, swaps the cameras' objects and remembers the rig and whether
 * the on-screen controls were showing. EndBoardView restores from that record, and inView_ makes
 * it act once per entry.
 */
#include "game/city/board/cork_board_interaction.h"

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/cursor_keeper.h"
#include "game/core/ui_controller.h"
#include "game/player/path_controller.h"
#include "game/water/common/water_prompts.h"

namespace filiz {

void CorkBoardInteraction::Start() {
    if (!localizedString.IsEmpty())
        InteractionText =
            water_prompts::ForDevice(localizedString, world().input().TouchSupported()).GetLocalizedString();
}

void CorkBoardInteraction::Interact() {
    if (Interactable && UIController::Instance) UIController::Instance->ShowMessage(InteractionText);
}

void CorkBoardInteraction::InteractAction(engine::GameObject* player) {
    if (!Interactable) return;
    CursorKeeper::Of(world()).Claim(*this);
    world().input().SetCursorLock(engine::CursorLockMode::None);
    if (Camera) Camera->SetActive(true);
    if (player)
        if (engine::Transform* rig = player->transform().parent()) {
            hiddenRig_ = rig->gameObject();
            rig->gameObject().SetActive(false);
        }
    // Read before the controls are switched off; afterwards activeSelf would report false and
    // leaving the view would not bring them back.
    mobileInputWasActive_ = MobileInput && MobileInput->activeSelf();
    if (MobileInput) MobileInput->SetActive(false);
    inView_ = true;
}

void CorkBoardInteraction::EndBoardView() {
    if (!inView_) return;
    inView_ = false;
    if (Camera) Camera->SetActive(false);
    // The rig comes from the reference stored on entry, since no player is passed here.
    if (hiddenRig_) hiddenRig_->SetActive(true);
    hiddenRig_ = {};
    if (MobileInput && mobileInputWasActive_) MobileInput->SetActive(true);
    CursorKeeper& keeper = CursorKeeper::Of(world());
    keeper.Release(*this);
    keeper.Settle();
}

void CorkBoardInteraction::SetTarget() {
    if (PathController* guide = PathController::Instance.Get()) guide->SetNewTarget(&transform());
}

void CorkBoardInteraction::ExposeMethods(engine::MethodList& methods) {
    methods.Add("SetTarget", [this] { SetTarget(); });
    methods.Add("EndBoardView", [this] { EndBoardView(); });
    // The state arrives as an int: 0 clears the flag, other values set it, and an argument of
    // another type is ignored.
    methods.Add("SetInteractable", [this](const engine::MethodArg& arg) {
        if (const int* state = std::get_if<int>(&arg)) SetInteractable(*state != 0);
    });
}

}  // namespace filiz
