/*
 * Moves its object onto FollowPoint every frame, so that clips are played from there; without a
 * point the object stays where it is.
 */
#include "game/core/sound_controller.h"

#include "engine/audio/audio_source.h"

namespace filiz {

engine::Ref<SoundController> SoundController::instance;

void SoundController::Awake() {
    instance = this;
}

void SoundController::Update() {
    if (engine::Transform* point = FollowPoint.Get()) transform().SetPosition(point->position());
}

void SoundController::PlayUIClip(engine::AudioClipPtr clip) {
    UISounds->PlayOneShot(std::move(clip), 1.0f);
}

}  // namespace filiz
