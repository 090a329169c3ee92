/*
 * Fills a bowl with water and washes the fruit dipped into it. Interact raises currentWaterLevel
 * to its limit, the tab's event keeps isTabClosed current, and Update pays once when the bowl is
 * full and the tab closed. The trigger methods read the same level: fruit entering deep enough
 * water is washed, and fruit leaving it prompts a check of the mission.
 */
#include "game/water/fruit/bowl.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/floating_score_manager.h"
#include "game/core/ui_controller.h"
#include "game/water/common/close_up_pointer.h"
#include "game/water/common/rotator_tab.h"
#include "game/water/common/water_prompts.h"
#include "game/water/fruit/fruit_interactable.h"
#include "game/water/fruit/water_leak_controller.h"

namespace filiz {

void Bowl::OnEnable() {
    // The callback holds this, so the connection is kept for OnDisable to cut; otherwise the tab
    // could call into a bowl that is disabled or gone.
    if (rotatorTab)
        tabConnection_ = rotatorTab->OnTabStateChanged.Connect(
            [this](RotatorTab* sender, bool isOpen) { HandleTabStateChanged(sender, isOpen); });
    if (!localizedInteractText.IsEmpty())
        interactText =
            water_prompts::ForDevice(localizedInteractText, world().input().TouchSupported()).GetLocalizedString();
    if (!CurrentCamera) CurrentCamera = engine::Camera::main(world());
}

void Bowl::OnDisable() {
    tabConnection_.Disconnect();
}

void Bowl::HandleTabStateChanged(RotatorTab* /*sender*/, bool isOpen) {
    isTabClosed = !isOpen;
}

void Bowl::Interact() {
    if (UIController::Instance) UIController::Instance->ShowMessage(interactText);
    if (IFileedWithWater) return;
    // One call adds one frame's worth of water, so filling goes on only while Interact is called
    // frame after frame.
    currentWaterLevel += waterFillSpeed * world().time().deltaTime;
    if (currentWaterLevel >= waterLevel) {
        currentWaterLevel = waterLevel;
        IFileedWithWater = true;
    }
    if (WaterObject) {
        engine::Transform& water = WaterObject->transform();
        const engine::Vec3 scale = water.localScale();
        // The level serves directly as the water's local y scale; x and z keep their values.
        water.SetLocalScale({scale.x, currentWaterLevel, scale.z});
    }
}

void Bowl::Update() {
    // Tested each frame because filling and closing the tab may finish in either order.
    if (!IFileedWithWater || !isTabClosed || OneTimeScore) return;
    if (FloatingScoreManager::Instance)
        FloatingScoreManager::Instance->SpawnScoreEffect(transform().position(), ScoreAmount,
                                                         ViewCamera(CurrentCamera, world()));
    OneTimeScore = true;
    if (rotatorTab) rotatorTab->Interactable = false;
    if (waterLeakController) waterLeakController->ControllIsMissionDone();
}

void Bowl::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& entering = other.gameObject();
    // The level matters at the moment of entry: fruit put in too early is not washed by later
    // filling until it enters again.
    if (!entering.CompareTag(kFruitTag) || currentWaterLevel < kWashLevel) return;
    if (FruitInteractable* fruit = entering.GetComponent<FruitInteractable>()) fruit->SetWashedMode();
}

void Bowl::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& leaving = other.gameObject();
    if (!leaving.CompareTag(kFruitTag) || currentWaterLevel < kWashLevel) return;
    if (leaving.GetComponent<FruitInteractable>() && waterLeakController) waterLeakController->ControllIsMissionDone();
}

}  // namespace filiz
