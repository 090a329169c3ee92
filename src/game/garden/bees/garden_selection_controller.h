#pragma once
// The bee garden's selection panel: a plot opens it, the player is held still with the cursor free, and a card
// builds its choice on that plot and closes the panel again.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class TableInteractable;
class vThirdPersonCamera;
class vThirdPersonController;

class GardenSelectionController : public engine::Component {
public:
    static engine::Ref<GardenSelectionController> Instance;

    engine::Ref<engine::GameObject> SelectionArea;  ///< the panel with its cards
    engine::Ref<TableInteractable> table;           ///< the plot that opened the panel
    /// Else the first in the scene when the controller wakes, so it wakes after the character is chosen.
    engine::Ref<vThirdPersonCamera> _camera;
    engine::Ref<vThirdPersonController> _input;

    /// Opens the panel for `plot` and holds the player.
    void SetYourself(TableInteractable& plot);
    /// A card: builds `id` on the plot that opened the panel, then closes it.
    void SelectCard(int id);

    void Awake() override;
    void OnDestroy() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void ClearSelection();
    void LockPlayer();
    void UnlockPlayer();
};

}  // namespace filiz
