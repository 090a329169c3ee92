/*
 * Lights a plot while the player is at it and changes what stands on it. Interact and
 * OnInteractExit handle the highlight alone, while InteractAction opens the panel or clears the
 * plot. SetSelectedObject and DestroyBuildedObject do the actual change, for the player, the
 * restore and the layout rule alike. Both set the plot's own state first, then report a daisy,
 * then ask for the save.
 */
#include "game/garden/bees/table_interactable.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/core/ui_controller.h"
#include "game/garden/bees/bee_hive_controller.h"
#include "game/garden/bees/garden_selection_controller.h"

namespace filiz {

namespace {
constexpr engine::Color kBuiltColor{1, 0, 0, 1};
constexpr engine::Color kEmptyColor{0, 1, 0, 1};
}  // namespace

void TableInteractable::OnEnable() {
    if (!LocalizedString.IsEmpty()) interactionText = LocalizedString.GetLocalizedString();
    destroyText = DestroyString.GetLocalizedString();
}

void TableInteractable::Start() {
    if (BeeHiveController* garden = BeeHiveController::Instance.Get())
        garden->OnMissionStart.Connect(*this, [this] { MissionStart(); });
}

void TableInteractable::Interact() {
    engine::Light* light = MyInteractionLight.Get();
    // An active light means that the plot is already highlighted, so a repeated call does not
    // restart the fade.
    if (!light || light->gameObject().activeSelf()) return;
    const engine::Color c = IsBuilded ? kBuiltColor : kEmptyColor;
    light->color = c;
    SetEmission(c);
    light->intensity = 0;
    light->gameObject().SetActive(true);
    if (lightAnimRoutine) StopRoutine(lightAnimRoutine);
    lightAnimRoutine = StartRoutine(LightFadeIn());
}

void TableInteractable::OnInteractExit() {
    engine::Light* light = MyInteractionLight.Get();
    if (!light || !light->gameObject().activeSelf()) return;
    if (lightAnimRoutine) StopRoutine(lightAnimRoutine);
    light->intensity = 0;
    light->gameObject().SetActive(false);
}

engine::Routine TableInteractable::LightFadeIn() {
    engine::Light* light = MyInteractionLight.Get();
    if (!light) co_return;
    const float start = light->intensity;
    float elapsed = 0;
    while (true) {
        // Fetched again after each wait, because the light may have been destroyed between frames.
        light = MyInteractionLight.Get();
        if (!light) co_return;
        // A duration of 0 ends here on the first pass with full light. With 0.1 seconds and frames
        // of 0.04, the light goes through 0.4 and 0.8, is clamped to 1 on the third frame, and the
        // next pass clears the handle.
        if (elapsed >= lightFadeDuration) {
            light->intensity = 1;
            lightAnimRoutine = {};
            co_return;
        }
        elapsed += world().time().deltaTime;
        const float t = lightFadeDuration > 0 ? std::clamp(elapsed / lightFadeDuration, 0.0f, 1.0f) : 1.0f;
        light->intensity = start + (1 - start) * t;
        co_await engine::NextFrame();
    }
}

void TableInteractable::InteractAction(engine::GameObject* /*player*/) {
    if (IsMissionStarted) {
        if (!IsBuilded) {
            if (UIController* ui = UIController::Instance.Get()) ui->ShowMessage(interactionText);
            if (GardenSelectionController* panel = GardenSelectionController::Instance.Get()) panel->SetYourself(*this);
        } else {
            if (UIController* ui = UIController::Instance.Get()) ui->ShowMessage(destroyText);
            DestroyBuildedObject();
        }
    }
    // Read after the branch above, so a plot that has just been cleared shows green at once.
    SetEmission(IsBuilded ? kBuiltColor : kEmptyColor);
}

void TableInteractable::SetSelectedObject(int id) {
    // Recorded even when no entry matches, as for an empty plot in a restored layout. It has to be
    // set before AddDaisy, whose layout check reads it.
    SelectedID = id;
    for (const OpenAbleObject& entry : openAbleObjects) {
        if (entry.id != id || !entry.buildTemplate) continue;
        engine::Transform* spawn = entry.SpawnPos.Get();
        engine::GameObject& built = world().Instantiate(entry.buildTemplate, spawn);
        built.transform().SetLocalPosition(engine::Vec3{0});
        built.transform().SetLocalRotation(engine::Quat{1, 0, 0, 0});
        Builded = built;
        IsBuilded = true;
    }
    BeeHiveController* garden = BeeHiveController::Instance.Get();
    if (!garden) return;
    // AddDaisy may find the full garden against the rule and clear it, this plot included. Saving
    // afterwards stores what is really left.
    if (id == kPlotDaisy) garden->AddDaisy();
    garden->LayoutChanged();
}

void TableInteractable::DestroyBuildedObject() {
    if (engine::GameObject* built = Builded.Get()) world().Destroy(*built);
    Builded = nullptr;
    IsBuilded = false;
    // The old id is kept aside because the field must already read empty when RemoveDaisy checks
    // the layout.
    const int was = SelectedID;
    SelectedID = kPlotEmpty;
    BeeHiveController* garden = BeeHiveController::Instance.Get();
    if (!garden) return;
    if (was == kPlotDaisy) garden->RemoveDaisy();
    garden->LayoutChanged();
}

void TableInteractable::SetEmission(engine::Color c) {
    if (highlightMaterial) highlightMaterial->emission = c;
}

}  // namespace filiz
