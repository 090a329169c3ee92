#include "game/energy/lamps/light_prob_interactable.h"

#include "engine/render/light.h"
#include "engine/scene/world.h"
#include "game/core/ui_controller.h"
#include "game/core/world_controller.h"
#include "game/energy/lamps/street_lamb_quest_controller.h"
#include "game/water/common/water_prompts.h"

namespace filiz {

void LightProbInteractable::Awake() {
    lightSource->color = engine::Color{1, 1, 1, 1};
    DefaultColor = engine::Color{1, 1, 1, 1};
    BaseLightIntensity = lightSource->intensity;
}

void LightProbInteractable::OnEnable() {
    shownPrompt_ = water_prompts::ForDevice(InteractionTextLocalized, world().input().TouchSupported());
    text_ = shownPrompt_.Subscribe([this](const std::string& text) { InteractionText = text; });
    StartRoutine(SubscribeAtEndOfFrame());
}

void LightProbInteractable::OnDisable() {
    dayNight_.Disconnect();
    text_.Disconnect();
}

// The world's controller may wake after the lamp in the same scene; by the end of the frame it has. A lamp
// switched off meanwhile keeps out: disabling ends no routine, and it would follow the changes while off.
engine::Routine LightProbInteractable::SubscribeAtEndOfFrame() {
    co_await engine::EndOfFrame();
    if (!enabled()) co_return;
    dayNight_ =
        WorldController::Instance->OnDayNightChange.Connect([this](bool isDay) { HandleDayNightChange(isDay); });
}

void LightProbInteractable::HandleDayNightChange(bool isDay) {
    lightSource->SetEnabled(!isDay);
}

void LightProbInteractable::SetFixableLight(int intensity, engine::Color wrongColor) {
    isThisBright = true;
    lightSource->intensity = static_cast<float>(intensity);
    lightSource->color = wrongColor;
}

void LightProbInteractable::SetDefaultLight() {
    isThisBright = false;
    lightSource->intensity = BaseLightIntensity;
    lightSource->color = DefaultColor;
}

void LightProbInteractable::Interact() {
    if (isThisBright) UIController::Instance->ShowMessage(InteractionText);
}

void LightProbInteractable::InteractAction(engine::GameObject* /*player*/) {
    if (!isThisBright) return;
    SetDefaultLight();
    StreetLambQuestController::Instance->RemoveBright(*this);
    StreetLambQuestController::Instance->CheckQuest();
}

}  // namespace filiz
