/*
 * Draws a pitch and a volume once, in Awake, and sets the spatial blend to 1; an object without an
 * audio source is left alone.
 */
#include "game/garden/ambient/sound_mixer.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace filiz {

void SoundMixer::Awake() {
    _audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (!_audioSource) return;
    engine::Random& random = world().random();
    _audioSource->pitch = random.Range(kMinPitch, kMaxPitch);
    _audioSource->volume = random.Range(kMinVolume, kMaxVolume);
    _audioSource->spatialBlend = 1;
}

}  // namespace filiz
