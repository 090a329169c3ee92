/*
 * Registers an item with the collection manager on enabling and, on E, passes the pick-up to the
 * manager and the counter panel. Either may be absent; the other is still told.
 */
#include "game/city/trash/trash_interactable.h"

#include "engine/scene/world.h"
#include "game/city/trash/recycle_ui_setter.h"
#include "game/city/trash/trash_collection_manager.h"
#include "game/core/ui_controller.h"
#include "game/water/common/water_prompts.h"

namespace filiz {

void TrashInteractable::OnEnable() {
    if (TrashCollectionManager* manager = TrashCollectionManager::Instance.Get()) manager->RegisterTrash(*this);
    if (!localizedInteractionText.IsEmpty())
        InteractionText =
            water_prompts::ForDevice(localizedInteractionText, world().input().TouchSupported()).GetLocalizedString();
}

void TrashInteractable::Interact() {
    if (UIController::Instance) UIController::Instance->ShowMessage(InteractionText);
}

void TrashInteractable::InteractAction(engine::GameObject* /*player*/) {
    // The object goes at the end of the frame; until then a second E must not count it again.
    if (pickedUp_) return;
    pickedUp_ = true;
    TrashCollectionManager* manager = TrashCollectionManager::Instance.Get();
    if (manager) manager->CollectThisTrash(*this);
    if (RecycleUISetter* panel = RecycleUISetter::Instance.Get()) panel->SetData(TrashType, 1);
    // Must follow CollectThisTrash: when this was the last item, the guide is aimed at a bin by
    // the carried counts, which have to include it already. It also destroys the object.
    if (manager) manager->UnregisterTrash(*this);
}

}  // namespace filiz
