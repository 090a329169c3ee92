/*
 * Ties a world's audio components to one device, taken at construction and kept. Sources and
 * listeners are held as Refs, which may come to read null, so ActiveListener skips such entries
 * and EndFrame sweeps them from the source list. EndFrame then carries settings and poses to the
 * voices before the device updates.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : WorldSystem(world), device_(AudioDevice::Current()) {}

AudioSystem::~AudioSystem() = default;

std::unique_ptr<Voice> AudioSystem::CreateVoice() {
    return device_->CreateVoice();
}

void AudioSystem::Add(AudioSource& source) {
    sources_.emplace_back(source);
}

void AudioSystem::Remove(const AudioSource& source) {
    std::erase_if(sources_, [&](const Ref<AudioSource>& r) { return r.Get() == &source || !r.Get(); });
}

void AudioSystem::Add(AudioListener& listener) {
    // Taking it out first prevents a duplicate and moves a re-enabled listener to the end, where
    // ActiveListener looks first.
    Remove(listener);
    listeners_.emplace_back(listener);
    PlaceListener();
}

void AudioSystem::Remove(const AudioListener& listener) {
    std::erase_if(listeners_, [&](const Ref<AudioListener>& r) { return r.Get() == &listener || !r.Get(); });
}

AudioListener* AudioSystem::ActiveListener() const {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
        if (AudioListener* l = it->Get()) return l;
    return nullptr;
}

void AudioSystem::PlaceListener() {
    if (AudioListener* l = ActiveListener())
        device_->SetListener(l->transform().position(), l->transform().rotation());
    else
        device_->SetListener(Vec3{0}, Quat{1, 0, 0, 0});
}

void AudioSystem::PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume) {
    if (!clip) return;
    auto voice = device_->CreateVoice();
    voice->SetPosition(position);
    // A new voice has a blend of 0, with which the position would not be heard.
    voice->SetSpatialBlend(1);
    voice->PlayOneShot(std::move(clip), volume);
    loose_.push_back(std::move(voice));
}

void AudioSystem::PlayFlat(AudioClipPtr clip, float volume) {
    // One voice serves all flat sounds, since its one-shots overlap; its blend stays at 0.
    if (!flat_) flat_ = device_->CreateVoice();
    flat_->PlayOneShot(std::move(clip), volume);
}

void AudioSystem::EndFrame() {
    PlaceListener();
    std::erase_if(loose_, [](const std::unique_ptr<Voice>& v) { return !v->IsPlaying(); });
    // Must come before the loop below, which dereferences each Ref without a check.
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r.Get(); });
    for (const auto& r : sources_) r.Get()->Sync();
    // Comes last, so that the mix gets this frame's listener and voice settings.
    device_->Update(world().time().unscaledDeltaTime);
}

}  // namespace engine
