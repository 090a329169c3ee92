/*
 * Holds one heap's levels and its way in and out of the adjusting view. Start rolls the split and
 * joins the setter's list; InteractAction then registers the meter with the setter, which sends
 * each new level back through SetValues. Once the ratio fits, the setter calls Reset, which
 * restores the character and closes the meter.
 */
#include "game/city/compost/element_meter.h"

#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/city/compost/recycle_ui_element_setter.h"
#include "game/core/localization_title_setter.h"
#include "game/core/ui_controller.h"

namespace filiz {

void ElementMeter::Start() {
    azotLevel = world().random().Range(0, 101);
    // Carbon takes the remainder, so a roll of 37 nitrogen gives 63 carbon.
    karbonLevel = 100 - azotLevel;
    if (!interactionText.IsEmpty()) InteractionText = interactionText.GetLocalizedString();
    ShowLevels();
    if (RecycleUIElementSetter* setter = RecycleUIElementSetter::Instance.Get())
        setter->elementMeters.emplace_back(this);
}

void ElementMeter::Interact() {
    if (SetNormal) return;
    if (UIController::Instance) UIController::Instance->ShowMessage(InteractionText);
}

void ElementMeter::InteractAction(engine::GameObject* player) {
    if (SetNormal) return;
    if (RecycleUIElementSetter* setter = RecycleUIElementSetter::Instance.Get())
        setter->RegisterYourself(azotLevel, this);
    if (engine::GameObject* camera = myCamera.Get()) camera->SetActive(true);
    if (player)
        if (engine::Transform* rig = player->transform().parent()) {
            // Kept because Reset receives no player and needs the rig to show it again.
            Player = engine::Ref<engine::GameObject>(&rig->gameObject());
            rig->gameObject().SetActive(false);
        }
    engine::Input& input = world().input();
    input.SetCursorLock(engine::CursorLockMode::None);
    input.SetCursorVisible(true);
}

void ElementMeter::Reset() {
    engine::Input& input = world().input();
    input.SetCursorLock(engine::CursorLockMode::Locked);
    input.SetCursorVisible(false);
    if (engine::GameObject* rig = Player.Get()) rig->SetActive(true);
    if (engine::GameObject* camera = myCamera.Get()) camera->SetActive(false);
    // From here on Interact and InteractAction return at once, and the setter's search for
    // unbalanced heaps passes this one over.
    SetNormal = true;
}

// The sum is not checked here; the caller must pass levels that add up to 100.
void ElementMeter::SetValues(int AzotLevel_, int CarbonLevel_) {
    azotLevel = AzotLevel_;
    karbonLevel = CarbonLevel_;
    ShowLevels();
}

void ElementMeter::ShowLevels() {
    if (LocalizationTitleSetter* label = AzotLevel.Get()) label->UpdatePointerText(std::to_string(azotLevel));
    if (LocalizationTitleSetter* label = CarbonLevel.Get()) label->UpdatePointerText(std::to_string(karbonLevel));
}

}  // namespace filiz
