/*
 * Keeps one voice on the audio device for a source and passes the component's public fields on to
 * it. The first Play or PlayOneShot makes the voice and lists the source with the world's
 * AudioSystem, which from then on calls Sync at the end of each frame. OnDisable drops both, so
 * holding a voice means being listed.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

AudioSource::AudioSource() = default;

// Defined here, where Voice is a complete type: unique_ptr needs that to delete one, and the
// header only declares it.
AudioSource::~AudioSource() = default;

bool AudioSource::EnsureVoice(const char* call) {
    if (!isActiveAndEnabled()) {
        LogWarning("{}: {} on a disabled audio source is not heard", DebugName(), call);
        return false;
    }
    if (!voice_) {
        AudioSystem& system = world().System<AudioSystem>();
        voice_ = system.CreateVoice();
        system.Add(*this);
    }
    return true;
}

void AudioSource::Sync() {
    if (!voice_) return;
    voice_->SetVolume(volume);
    voice_->SetPitch(pitch);
    voice_->SetLoop(loop);
    voice_->SetSpatialBlend(spatialBlend);
    voice_->SetDistances(minDistance, maxDistance);
    voice_->SetPosition(transform().position());
}

void AudioSource::Play() {
    if (!EnsureVoice("Play")) return;
    // Sync leaves the clip out, so a `clip` assigned during playback waits for the next Play.
    voice_->SetClip(clip);
    // Settings go in before the start, or the sound would begin with the old volume and place.
    Sync();
    voice_->Play();
}

void AudioSource::Stop() {
    if (voice_) voice_->Stop();
}

void AudioSource::Pause() {
    if (voice_) voice_->Pause();
}

void AudioSource::UnPause() {
    if (voice_) voice_->UnPause();
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!EnsureVoice("PlayOneShot")) return;
    Sync();
    voice_->PlayOneShot(std::move(oneShot), volumeScale);
}

bool AudioSource::isPlaying() const {
    return voice_ && voice_->IsPlaying();
}

float AudioSource::time() const {
    return voice_ ? voice_->Time() : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Without a voice the source was never listed, so there is nothing to undo.
    if (!voice_) return;
    voice_.reset();
    if (auto* system = world().FindSystem<AudioSystem>()) system->Remove(*this);
}

void AudioListener::OnEnable() {
    world().System<AudioSystem>().Add(*this);
}

void AudioListener::OnDisable() {
    if (auto* system = world().FindSystem<AudioSystem>()) system->Remove(*this);
}

}  // namespace engine
