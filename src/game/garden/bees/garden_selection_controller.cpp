/*
 * Carries one choice from an opened panel to the plot that asked for it. SetYourself remembers the
 * plot, holds the player and shows the panel; SelectCard builds on the plot, and ClearSelection
 * hides the panel and gives control back. The remembered plot also serves as the sign that the
 * panel is open.
 */
#include "game/garden/bees/garden_selection_controller.h"

#include "engine/scene/world.h"
#include "game/core/cursor_keeper.h"
#include "game/garden/bees/table_interactable.h"
#include "game/player/v_third_person_camera.h"
#include "game/player/v_third_person_controller.h"

namespace filiz {

engine::Ref<GardenSelectionController> GardenSelectionController::Instance;

void GardenSelectionController::Awake() {
    Instance = this;
    if (!_camera) _camera = world().FindObjectOfType<vThirdPersonCamera>();
    if (!_input) _input = world().FindObjectOfType<vThirdPersonController>();
}

void GardenSelectionController::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void GardenSelectionController::SetYourself(TableInteractable& plot) {
    table = plot;
    LockPlayer();
    if (engine::GameObject* area = SelectionArea.Get()) area->SetActive(true);
}

void GardenSelectionController::SelectCard(int id) {
    // Built before the selection is cleared, since clearing forgets the plot.
    if (TableInteractable* plot = table.Get()) plot->SetSelectedObject(id);
    ClearSelection();
}

void GardenSelectionController::ClearSelection() {
    // With no plot remembered there is nothing to close, so a stray card neither hides the panel
    // nor releases a player whom this panel does not hold.
    if (!table) return;
    table = nullptr;
    if (engine::GameObject* area = SelectionArea.Get()) area->SetActive(false);
    UnlockPlayer();
}

void GardenSelectionController::LockPlayer() {
    CursorKeeper::Of(world()).Claim(*this);
    if (vThirdPersonCamera* camera = _camera.Get()) camera->SetEnabled(false);
    if (vThirdPersonController* input = _input.Get()) {
        input->forceStop = true;
        input->SetEnabled(false);
    }
}

void GardenSelectionController::UnlockPlayer() {
    CursorKeeper& keeper = CursorKeeper::Of(world());
    // This panel's claim goes first and Settle comes last, once the camera and the controller are
    // enabled again and forceStop is off.
    keeper.Release(*this);
    if (vThirdPersonCamera* camera = _camera.Get()) camera->SetEnabled(true);
    if (vThirdPersonController* input = _input.Get()) {
        input->SetEnabled(true);
        input->forceStop = false;
    }
    // Captured again only for a player who walks under no other panel.
    keeper.Settle();
}

void GardenSelectionController::ExposeMethods(engine::MethodList& methods) {
    methods.Add("SelectCard", [this](const engine::MethodArg& arg) {
        // An argument that is not an int is ignored, and the panel stays open.
        if (const int* id = std::get_if<int>(&arg)) SelectCard(*id);
    });
}

}  // namespace filiz
