#include "game/player/mirror_set_controller.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace filiz {

namespace {
constexpr const char* kSwitchOff = "SwitchOff";
}

void MirrorSetController::Start() {
    mirrorCamera = gameObject().GetComponent<engine::Camera>();
    // Off shortly after the start, whoever stands in the zone then: only a fresh entry switches it on.
    Invoke(kSwitchOff, kStartOffDelay);
}

void MirrorSetController::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) SwitchCamera(true);
}

void MirrorSetController::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) SwitchCamera(false);
}

void MirrorSetController::SwitchCamera(bool on) {
    mirrorCamera->SetEnabled(on);
}

void MirrorSetController::ExposeMethods(engine::MethodList& methods) {
    methods.Add(kSwitchOff, [this] { SwitchCamera(false); });
}

}  // namespace filiz
