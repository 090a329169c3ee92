/*
 * Works as the shared control panel for the heaps, adjusting one registered meter at a time. A
 * meter hands itself over through RegisterYourself, and each hold event of a button then runs one
 * step. A step changes both levels, writes them to the meter, refreshes the buttons and calls
 * CheckMission. That last call closes a balanced heap, aims the path guide at the next open one,
 * or finishes the quest when none is left.
 */
#include "game/city/compost/recycle_ui_element_setter.h"

#include "engine/scene/world.h"
#include "engine/ui/selectable.h"
#include "game/city/compost/element_meter.h"
#include "game/menus/ui_repeat_button.h"
#include "game/player/path_controller.h"
#include "game/quests/quest_giver.h"
#include "game/quests/quest_manager.h"

namespace filiz {

engine::Ref<RecycleUIElementSetter> RecycleUIElementSetter::Instance;

void RecycleUIElementSetter::Awake() {
    Instance = engine::Ref<RecycleUIElementSetter>(this);
}

// Until a meter registers there is nothing to write the levels to, and with AzotLevel at 0 the
// minus button starts disabled.
void RecycleUIElementSetter::Start() {
    SetupRepeatButton(IncraseAzot.Get(), &RecycleUIElementSetter::IncraseAzotLevel);
    SetupRepeatButton(DecraseAzot.Get(), &RecycleUIElementSetter::DecraseAzotLevel);
    UpdateLevelText();
    UpdateButtonsInteractable();
}

void RecycleUIElementSetter::RegisterYourself(int currentAzotLevel, ElementMeter* element) {
    elementMeter = engine::Ref<ElementMeter>(element);
    AzotLevel = currentAzotLevel;
    KarbonLevel = 100 - currentAzotLevel;
    // Balancing a heap hides the buttons, so they must be shown again for the next one.
    SetButtonsActive(true);
    UpdateLevelText();
    UpdateButtonsInteractable();
}

void RecycleUIElementSetter::IncraseAzotLevel() {
    // This bound and the one in DecraseAzotLevel keep nitrogen within 0 to 100; the opposite steps
    // keep the sum at 100.
    if (AzotLevel >= 100) return;
    AzotLevel += 1;
    KarbonLevel -= 1;
    UpdateLevelText();
    UpdateButtonsInteractable();
    CheckMission();
}

void RecycleUIElementSetter::DecraseAzotLevel() {
    if (AzotLevel <= 0) return;
    AzotLevel -= 1;
    KarbonLevel += 1;
    UpdateLevelText();
    UpdateButtonsInteractable();
    CheckMission();
}

// The member pointer lets one helper wire both buttons. A repeat component already on the button
// is reused, and a missing button is skipped.
void RecycleUIElementSetter::SetupRepeatButton(engine::Button* button, void (RecycleUIElementSetter::*step)()) {
    if (!button) return;
    engine::GameObject& object = button->gameObject();
    UI_RepeatButton* repeat = object.GetComponent<UI_RepeatButton>();
    if (!repeat) repeat = &object.AddComponent<UI_RepeatButton>();
    holds_.push_back(repeat->onHold.Connect([this, step] { (this->*step)(); }));
}

void RecycleUIElementSetter::UpdateLevelText() {
    if (ElementMeter* meter = elementMeter.Get()) meter->SetValues(AzotLevel, KarbonLevel);
}

void RecycleUIElementSetter::UpdateButtonsInteractable() {
    if (engine::Button* plus = IncraseAzot.Get()) plus->interactable = AzotLevel < 100;
    if (engine::Button* minus = DecraseAzot.Get()) minus->interactable = AzotLevel > 0;
}

void RecycleUIElementSetter::SetButtonsActive(bool active) {
    if (engine::Button* plus = IncraseAzot.Get()) plus->gameObject().SetActive(active);
    if (engine::Button* minus = DecraseAzot.Get()) minus->gameObject().SetActive(active);
}

void RecycleUIElementSetter::CheckMission() {
    // Nitrogen of 0 is left out because the ratio divides by it.
    if (ElementMeter* meter = elementMeter.Get(); meter && AzotLevel != 0) {
        const float ratio = static_cast<float>(KarbonLevel) / static_cast<float>(AzotLevel);
        // With whole levels that add up to 100, only 3 nitrogen fits: 97 / 3 is about 32.3, while
        // 98 / 2 is 49 and 96 / 4 is 24.
        if (ratio >= TARGET_RATIO - RATIO_TOLERANCE && ratio <= TARGET_RATIO + RATIO_TOLERANCE) {
            SetButtonsActive(false);
            meter->Reset();
        }
    }
    // Runs after every step, balanced or not, so the guide points at the first open heap in start
    // order, which may be the one being adjusted.
    for (const engine::Ref<ElementMeter>& each : elementMeters) {
        ElementMeter* m = each.Get();
        if (m && !m->SetNormal) {
            if (PathController* guide = PathController::Instance.Get()) guide->SetNewTarget(&m->transform());
            return;
        }
    }
    // Every heap is balanced. The quest ends once, even if a step arrives after that.
    if (done_) return;
    // Set before the quest calls and the event, so a step triggered from them cannot finish the
    // quest again.
    done_ = true;
    if (myQuest && QuestManager::Instance) {
        QuestManager::Instance->AddInfo(*myQuest);
        QuestManager::Instance->RemoveQuest(*myQuest);
    }
    if (QuestGiver* giver = QuestGiver::Instance.Get()) giver->GiveQuest();
    OnMissionDone.Raise();
}

}  // namespace filiz
