/*
 * Moves a single active mark through the room list: SetUp activates the entry at the index, and
 * SwitchNext deactivates that entry before activating the following one.
 */
#include "game/city/zero_waste/object_controller_zero_waste.h"

namespace filiz {

void ObjectControllerZeroWaste::SetUp() {
    if (CurrentObjectIndex < 0 || CurrentObjectIndex >= static_cast<int>(MyObjects.size())) return;
    if (engine::GameObject* room = MyObjects[CurrentObjectIndex].Get()) room->SetActive(true);
}

void ObjectControllerZeroWaste::SwitchNext() {
    if (MyObjects.empty()) return;
    const int count = static_cast<int>(MyObjects.size());
    if (CurrentObjectIndex >= 0 && CurrentObjectIndex < count)
        if (engine::GameObject* room = MyObjects[CurrentObjectIndex].Get()) room->SetActive(false);
    // Wraps in both directions: with 3 rooms, index 2 gives 0, and -5 gives (-4 % 3 + 3) % 3 = 2.
    CurrentObjectIndex = ((CurrentObjectIndex + 1) % count + count) % count;
    if (engine::GameObject* room = MyObjects[CurrentObjectIndex].Get()) room->SetActive(true);
}

}  // namespace filiz
