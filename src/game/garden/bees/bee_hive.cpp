/*
 * Binds the hive to a bee among its children and offers that bee to the garden on enabling and
 * again each time it reports itself idle.
 */
#include "game/garden/bees/bee_hive.h"

#include "engine/scene/game_object.h"
#include "game/garden/bees/bee_behavior.h"
#include "game/garden/bees/bee_hive_controller.h"

namespace filiz {

void BeeHive::OnEnable() {
    myBee = gameObject().GetComponentInChildren<BeeBehavior>();
    if (BeeBehavior* bee = myBee.Get()) {
        bee->hive = transform();
        idleConnection_ = bee->OnIdleStateAction.Connect([this] { HandleBeeIdle(); });
    }
    HandleBeeIdle();
    if (BeeHiveController* garden = BeeHiveController::Instance.Get()) garden->RegisterHive(*this);
}

void BeeHive::OnDisable() {
    idleConnection_.Disconnect();
    if (BeeHiveController* garden = BeeHiveController::Instance.Get()) garden->UnregisterHive(*this);
}

void BeeHive::HandleBeeIdle() {
    // Marked free before the garden is asked, because CheckFlower may call SendBeeTo within this
    // call and that marks the hive busy. The other order would leave a bee just sent out counted
    // as free.
    myBeeIsFree_ = true;
    if (BeeHiveController* garden = BeeHiveController::Instance.Get()) garden->CheckFlower(*this);
}

void BeeHive::SendBeeTo(engine::Ref<engine::Transform> target) {
    if (BeeBehavior* bee = myBee.Get()) bee->SetTarget(target);
    myBeeIsFree_ = false;
}

}  // namespace filiz
