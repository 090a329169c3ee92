/*
 * Thin handlers that turn named animation calls into an event or a sound, keeping no state between
 * calls.
 */
#include "game/water/common/water_drop_animation_event.h"

#include "game/core/sound_controller.h"

namespace filiz {

void WaterDropAnimationEvent::TriggerWaterDrop() {
    OnWaterDrop.Raise();
}

void WaterDropAnimationEvent::PlayOpenSound() {
    // Without a player or a clip the call stays silent, so either may be left unset.
    if (SoundController::instance && OpenClib) SoundController::instance->PlayUIClip(OpenClib);
}

void WaterDropAnimationEvent::CloseOpenSound() {
    if (SoundController::instance && CloseClib) SoundController::instance->PlayUIClip(CloseClib);
}

void WaterDropAnimationEvent::ExposeMethods(engine::MethodList& methods) {
    // These strings are the names callers use; renaming one breaks its callers.
    methods.Add("TriggerWaterDrop", [this] { TriggerWaterDrop(); });
    methods.Add("PlayOpenSound", [this] { PlayOpenSound(); });
    methods.Add("CloseOpenSound", [this] { CloseOpenSound(); });
}

}  // namespace filiz
