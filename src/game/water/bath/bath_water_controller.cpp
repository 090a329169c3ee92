/*
 * Mirrors the tap's open state onto the water object, listening only between OnEnable and
 * OnDisable.
 */
#include "game/water/bath/bath_water_controller.h"

#include "game/water/common/rotator_tab.h"

namespace filiz {

void Bath_WaterController::OnEnable() {
    if (RotatorTab* tab = rotatorTab.Get())
        tabConnection = tab->OnTabStateChanged.Connect(
            [this](RotatorTab* sender, bool isOpen) { HandleTabStateChanged(sender, isOpen); });
}

void Bath_WaterController::OnDisable() {
    // The handler captures this component, so the connection must not outlast its enabled time.
    tabConnection.Disconnect();
}

void Bath_WaterController::HandleTabStateChanged(RotatorTab* /*sender*/, bool isOpen) {
    if (engine::GameObject* water = WaterArea.Get()) water->SetActive(isOpen);
    // The flag is spent on the first opening even when no question object is set.
    if (oneTime && isOpen) {
        if (engine::GameObject* question = QuestionArea.Get()) question->SetActive(true);
        oneTime = false;
    }
}

}  // namespace filiz
