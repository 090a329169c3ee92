#include "game/water/common/rotator_tab.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/ui_controller.h"
#include "game/water/common/water_prompts.h"

namespace filiz {

namespace {

/// How close two rotations are: the absolute dot product, capped at 1 (1 is the same orientation).
float Closeness(engine::Quat a, engine::Quat b) {
    return std::min(std::abs(glm::dot(a, b)), 1.0f);
}

}  // namespace

void RotatorTab::Interact() {
    if (UIController::Instance) UIController::Instance->ShowMessage(interactText);
}

void RotatorTab::InteractAction(engine::GameObject* /*player*/) {
    if (!Interactable) return;
    // The toggle reads only the last finished turn, so a use while a turn runs asks for that same turn again.
    switch (previousMode) {
        case RotatorMode::None:
        case RotatorMode::BaseMode:
            switch_Mode = RotatorMode::Rotate;
            break;
        case RotatorMode::Rotate:
            switch_Mode = RotatorMode::BaseMode;
            break;
    }
}

void RotatorTab::OnEnable() {
    if (interactTextLocalized.IsEmpty()) return;
    // The prompt follows the locale: the text arrives now and again after every change of language.
    interactTextLocalized = water_prompts::ForDevice(interactTextLocalized, world().input().TouchSupported());
    textConnection_ = interactTextLocalized.Subscribe([this](const std::string& text) { SetInteractText(text); });
}

void RotatorTab::OnDisable() {
    textConnection_.Disconnect();
    // A turn cut short by hiding the handle would otherwise leave it turning for ever; the request stays, so the
    // turn goes on from where it stopped once the handle is back.
    if (isRotating) {
        StopRoutine(turn_);
        isRotating = false;
    }
}

void RotatorTab::Start() {
    baseRotation = transform().rotation();
    previousMode = RotatorMode::None;
    isTabOpen = false;
}

void RotatorTab::Update() {
    if (isRotating) return;
    if (switch_Mode == RotatorMode::Rotate || switch_Mode == RotatorMode::BaseMode)
        turn_ = StartRoutine(Turn(switch_Mode));
}

engine::Routine RotatorTab::Turn(RotatorMode mode) {
    const engine::Quat target = mode == RotatorMode::Rotate ? TargetRotation : baseRotation;
    isRotating = true;
    while (true) {
        const engine::Quat current = transform().rotation();
        const float d = Closeness(current, target);
        const float angle = 2.0f * std::acos(d) * engine::kRadToDeg;
        if (d > 0.999999f || angle <= angleThreshold) break;
        const float step = RotationSpeed * world().time().deltaTime;
        transform().SetRotation(glm::slerp(current, target, std::min(step / angle, 1.0f)));
        co_await engine::NextFrame();
    }
    transform().SetRotation(target);
    // Cleared before the state is told, so that a listener may ask for the next turn from its handler.
    isRotating = false;
    switch_Mode = RotatorMode::None;
    previousMode = mode;
    const bool isOpen = glm::dot(target, TargetRotation) > 0.999999f;
    isTabOpen = isOpen;
    OnTabStateChanged.Raise(this, isOpen);
}

void RotatorTab::ExposeMethods(engine::MethodList& methods) {
    methods.Add("SetOpenTab", [this] { SetOpenTab(); });
    methods.Add("SetCloseTab", [this] { SetCloseTab(); });
}

}  // namespace filiz
