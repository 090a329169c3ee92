/*
 * Turns lasting contact into repeated Interact calls, behind three checks in order: the
 * CanInteract switch, the tag and an IInteractable on the object.
 */
#include "game/water/fruit/water_leak.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/player/interactable.h"

namespace filiz {

void WaterLeak::OnTriggerStay(engine::Collider& other) {
    if (!CanInteract) return;
    engine::GameObject& touched = other.gameObject();
    if (!touched.CompareTag(waterTag)) return;
    if (IInteractable* fed = touched.GetComponent<IInteractable>()) fed->Interact();
}

}  // namespace filiz
