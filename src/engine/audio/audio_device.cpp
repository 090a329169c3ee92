/*
 * Plays clips through OpenAL, or keeps time without sound when no device is open. The device and
 * its voices share one Core, which owns the context, a pool of idle sources and one buffer per
 * clip, and which lives until the last of them lets go. A voice keeps one source for its main clip
 * and borrows another for each one-shot. Update has to run regularly: it passes changed positions
 * and volumes to the sources, takes back those of finished one-shots and then frees the buffers of
 * clips that are gone. On a silent device it advances the voices' clocks instead.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {

// What the device and its voices share. Every OpenAL call goes through here with the context made current first,
// since a test may hold a loopback device beside the game's own.
struct AudioDevice::Core {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int sampleRate = 0;
    // Looked up at run time by OpenLoopback; null on other devices.
    LPALCRENDERSAMPLESSOFT render = nullptr;

    Vec3 listenerPosition{0};
    Quat listenerRotation{1, 0, 0, 0};
    // Not owned. A voice adds itself on construction and removes itself on destruction, so Update
    // meets only living ones.
    std::vector<Voice*> voices;
    std::vector<ALuint> idleSources;
    bool warnedSources = false;

    // The weak pointer lets a clip die while its buffer is cached, and shows whether the address
    // used as key still belongs to the same clip.
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };
    std::unordered_map<const AudioClip*, Buffer> buffers;
    std::vector<ALuint> staleBuffers;  ///< of clips that are gone, deleted once no source holds them

    [[nodiscard]] bool open() const { return context != nullptr; }

    void Bind() const {
        if (context && alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    // Voices hold the core, so by now each has given its sources back and idleSources has them
    // all. Sources go before buffers, because OpenAL refuses to delete a buffer that a source
    // still holds.
    ~Core() {
        if (!open()) return;
        Bind();
        for (ALuint s : idleSources) alDeleteSources(1, &s);
        for (auto& [clip, b] : buffers) alDeleteBuffers(1, &b.id);
        for (ALuint b : staleBuffers) alDeleteBuffers(1, &b);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    // Returns 0 when the device is silent or OpenAL has no more sources; callers must check for
    // it.
    ALuint TakeSource() {
        if (!open()) return 0;
        Bind();
        if (!idleSources.empty()) {
            ALuint s = idleSources.back();
            idleSources.pop_back();
            return s;
        }
        // Clears any older error, so that the check below judges alGenSources alone.
        alGetError();
        ALuint s = 0;
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) {
            if (!warnedSources) LogWarning("too many sounds at once; some are not heard");
            warnedSources = true;
            return 0;
        }
        return s;
    }

    void GiveBack(ALuint s) {
        if (s == 0 || !open()) return;
        Bind();
        // OpenAL doesn't let a playing source change its buffer, so the stop comes first.
        // Detaching the buffer is what allows it to be deleted later.
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        idleSources.push_back(s);
    }

    // Returns the clip's cached buffer, or converts and uploads it on first use. A missing or
    // empty clip gives 0, which OpenAL takes as no buffer. The device must be open.
    ALuint BufferFor(const AudioClipPtr& clip) {
        if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return 0;
        Bind();
        auto it = buffers.find(clip.get());
        if (it != buffers.end()) {
            // A new clip can be allocated at the address of one that has died. The old weak
            // pointer then no longer locks to it, and the old buffer is set aside rather than
            // deleted, as a source may still hold it.
            if (it->second.clip.lock() == clip) return it->second.id;
            staleBuffers.push_back(it->second.id);
            buffers.erase(it);
        }
        std::vector<ALshort> pcm(clip->samples.size());
        std::transform(clip->samples.begin(), clip->samples.end(), pcm.begin(), [](float v) {
            // 1 becomes 32767, -1 becomes -32767, and values beyond that range are clipped instead
            // of wrapping round.
            return static_cast<ALshort>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        });
        ALuint id = 0;
        alGenBuffers(1, &id);
        alBufferData(id, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)),
                     clip->sampleRate);
        buffers[clip.get()] = {clip, id};
        return id;
    }

    void DropGoneClips() {
        for (auto it = buffers.begin(); it != buffers.end();) {
            if (it->second.clip.expired()) {
                staleBuffers.push_back(it->second.id);
                it = buffers.erase(it);
            } else {
                ++it;
            }
        }
        // Clears older errors so that the first deletion isn't blamed for them. Each later check
        // reads and clears its own.
        alGetError();
        std::erase_if(staleBuffers, [](ALuint b) {
            alDeleteBuffers(1, &b);
            return alGetError() == AL_NO_ERROR;  // still queued on a source otherwise; try again later
        });
    }

    // The listener stays at the origin of the mix; each source is placed relative to it, with the distance gain
    // worked out here, so that a spatial blend between flat and placed is one formula.
    void Place(const Voice& v, ALuint s, float volumeScale) const {
        const Vec3 rel = glm::inverse(listenerRotation) * (v.position_ - listenerPosition);
        const float d = glm::length(rel);
        // The floor avoids a division by zero, and raising maxD to at least minD keeps the clamp's
        // bounds in order.
        const float minD = std::max(v.minDistance_, 1e-3f);
        const float maxD = std::max(v.maxDistance_, minD);
        // Full volume up to minD, then falling as minD / d: with distances 1 and 20, a sound at 4
        // has 0.25. Past maxD it stays at its last value, here 0.05, and doesn't fade to nothing.
        const float attenuation = minD / std::clamp(d, minD, maxD);
        const float b = std::clamp(v.spatialBlend_, 0.0f, 1.0f);
        // At blend 0.5 an attenuation of 0.25 gives 0.5 + 0.125 = 0.625 of the volume.
        const float gain = std::max(0.0f, v.volume_ * volumeScale) * ((1 - b) + b * attenuation);
        const Vec3 dir = d > 1e-4f ? rel / d : kForward;
        // Narrow the direction towards straight ahead as the blend falls; the mix pans by direction alone.
        const float x = b * dir.x, y = b * dir.y;
        // Picks z so that the direction stays of unit length. A sound directly to the side at
        // blend 0.5 has x = 0.5 and z = 0.866; at blend 0 the result is (0, 0, 1).
        const float z = std::sqrt(std::max(0.0f, 1 - x * x - y * y)) * (dir.z < 0 && b > 0 ? -1.0f : 1.0f);
        alSourcef(s, AL_GAIN, gain);
        alSourcef(s, AL_PITCH, std::clamp(v.pitch_, 0.05f, 10.0f));
        alSource3f(s, AL_POSITION, x, y, -z);  // the mix faces -z; this game faces +z
    }
};

AudioDevice::AudioDevice(std::shared_ptr<Core> core) : core_(std::move(core)) {}

// Only silences the voices. Those that outlive the device still hold the core and their sources,
// and return them in their own destructors.
AudioDevice::~AudioDevice() {
    if (!core_->open()) return;
    core_->Bind();
    for (Voice* v : core_->voices) {
        if (v->source_) alSourceStop(v->source_);
        for (auto& o : v->oneShots_) alSourceStop(o.source);
    }
}

namespace {

void SetUpMix(AudioDevice::Core& c) {
    c.Bind();
    // Place works out the distance gain itself, so OpenAL's own falloff has to be off or it would
    // count twice.
    alDistanceModel(AL_NONE);
    alListener3f(AL_POSITION, 0, 0, 0);
    const ALfloat orientation[] = {0, 0, -1, 0, 1, 0};
    alListenerfv(AL_ORIENTATION, orientation);
    ALCint rate = 0;
    // Reads back the rate the device really runs at, which may differ from the one asked for.
    alcGetIntegerv(c.device, ALC_FREQUENCY, 1, &rate);
    c.sampleRate = rate;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Silent() {
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::make_shared<Core>()));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    auto core = std::make_shared<Core>();
    core->device = alcOpenDevice(nullptr);
    if (core->device) core->context = alcCreateContext(core->device, nullptr);
    if (!core->context) {
        // Core's destructor does nothing without a context, so a device that opened must be closed
        // here.
        if (core->device) alcCloseDevice(core->device);
        core->device = nullptr;
        LogWarning("no sound device could be opened; the game plays without sound");
        return Silent();
    }
    SetUpMix(*core);
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(core)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    auto core = std::make_shared<Core>();
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    core->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // Both extension functions are needed; without either one the device stays null and the silent
    // fallback below is taken.
    if (open && core->render) core->device = open(nullptr);
    if (core->device) {
        // Render relies on this format: two floats a frame. HRTF and the limiter are off, so
        // neither alters the mixed samples. The list ends with 0.
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     sampleRate,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     ALC_OUTPUT_LIMITER_SOFT,
                                     ALC_FALSE,
                                     0};
        core->context = alcCreateContext(core->device, attributes);
    }
    if (!core->context) {
        if (core->device) alcCloseDevice(core->device);
        core->device = nullptr;
        LogWarning("the sound library cannot mix into memory; the loopback device is silent");
        return Silent();
    }
    core->loopback = true;
    SetUpMix(*core);
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(core)));
}

namespace {
std::shared_ptr<AudioDevice>& CurrentDevice() {
    // Starts out silent, and Install replaces null with a silent device, so Current never returns
    // null.
    static std::shared_ptr<AudioDevice> device = AudioDevice::Silent();
    return device;
}
}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Current() {
    return CurrentDevice();
}

void AudioDevice::Install(std::shared_ptr<AudioDevice> device) {
    CurrentDevice() = device ? std::move(device) : std::shared_ptr<AudioDevice>(Silent());
}

bool AudioDevice::IsSilent() const {
    return !core_->open();
}

bool AudioDevice::IsLoopback() const {
    return core_->loopback;
}

int AudioDevice::SampleRate() const {
    return core_->sampleRate;
}

std::unique_ptr<Voice> AudioDevice::CreateVoice() {
    return std::unique_ptr<Voice>(new Voice(core_));
}

// Only stores the pose. Sources that are already sounding follow at the next Update.
void AudioDevice::SetListener(Vec3 position, Quat rotation) {
    core_->listenerPosition = position;
    core_->listenerRotation = glm::normalize(rotation);
}

void AudioDevice::SetMasterVolume(float volume) {
    if (!core_->open()) return;
    core_->Bind();
    alListenerf(AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void AudioDevice::Update(float deltaSeconds) {
    Core& c = *core_;
    if (!c.open()) {
        for (Voice* v : c.voices) {
            // Pitch speeds up the clock as it would the sound: at pitch 2, a clip of 1 second
            // lasts half a second.
            const float step = deltaSeconds * std::max(v->pitch_, 0.0f);
            if (v->playing_ && !v->paused_) {
                v->silentTime_ += step;
                const float length = v->clip_ ? v->clip_->Length() : 0.0f;
                if (length <= 0) {
                    v->playing_ = false;
                } else if (v->silentTime_ >= length) {
                    if (v->Loops())
                        v->silentTime_ = std::fmod(v->silentTime_, length);
                    else
                        v->playing_ = false;
                }
            }
            for (auto& o : v->oneShots_) o.remaining -= step;
            std::erase_if(v->oneShots_, [](const Voice::OneShot& o) { return o.remaining <= 0; });
        }
        return;
    }
    c.Bind();
    // OpenAL keeps the time here, so deltaSeconds isn't used. Placement and looping are sent again
    // on each update, which is how changes to a voice reach a sound already playing.
    for (Voice* v : c.voices) {
        if (v->source_) {
            c.Place(*v, v->source_, 1.0f);
            alSourcei(v->source_, AL_LOOPING, v->Loops() ? AL_TRUE : AL_FALSE);
        }
        for (auto& o : v->oneShots_) {
            ALint state = AL_STOPPED;
            alGetSourcei(o.source, AL_SOURCE_STATE, &state);
            if (state == AL_STOPPED) {
                c.GiveBack(o.source);
                // 0 marks the shot for the erase below. On an open device a shot is stored only
                // with a real source, so no other can match.
                o.source = 0;
            } else {
                c.Place(*v, o.source, o.volumeScale);
            }
        }
        std::erase_if(v->oneShots_, [](const Voice::OneShot& o) { return o.source == 0; });
    }
    // Comes after the finished shots have let go of their buffers, so that those can be deleted in
    // the same update.
    c.DropGoneClips();
}

// Returns interleaved stereo, so 480 frames make 960 floats. Without a loopback device they are
// all zero.
std::vector<float> AudioDevice::Render(int frames) {
    std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * 2, 0.0f);
    if (!core_->loopback || frames <= 0) return out;
    // Brings the sources up to date with the voices and listener before mixing.
    Update(0);
    core_->render(core_->device, out.data(), frames);
    return out;
}

Voice::Voice(std::shared_ptr<AudioDevice::Core> core) : core_(std::move(core)) {
    core_->voices.push_back(this);
}

Voice::~Voice() {
    // Returns the one-shots' sources; the main one follows, and GiveBack ignores it if it is 0.
    Stop();
    core_->GiveBack(source_);
    std::erase(core_->voices, this);
}

// Setting the same clip again changes nothing and lets it play on. A different one stops the main
// sound and waits for Play, while one-shots continue.
void Voice::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    const bool wasPlaying = playing_ || IsPlaying();
    if (source_ && core_->open()) {
        core_->Bind();
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
    }
    if (wasPlaying) playing_ = false;
    paused_ = false;
    clip_ = std::move(clip);
}

void Voice::SetDistances(float minDistance, float maxDistance) {
    minDistance_ = minDistance;
    maxDistance_ = maxDistance;
}

// Starts from the beginning, even when already playing. The source is taken at the first Play and
// then kept; if none was free, the next Play tries again.
void Voice::Play() {
    paused_ = false;
    silentTime_ = 0;
    playing_ = clip_ != nullptr;
    if (!core_->open() || !clip_) return;
    if (!source_) source_ = core_->TakeSource();
    if (!source_) return;
    core_->Bind();
    // A restart may find the source playing, and its buffer can only be set once it has stopped.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(core_->BufferFor(clip_)));
    alSourcei(source_, AL_LOOPING, Loops() ? AL_TRUE : AL_FALSE);
    core_->Place(*this, source_, 1.0f);
    alSourcePlay(source_);
}

// Ends the one-shots as well and returns their sources, but keeps the main source for the next
// Play.
void Voice::Stop() {
    playing_ = false;
    paused_ = false;
    silentTime_ = 0;
    if (core_->open()) {
        core_->Bind();
        if (source_) alSourceStop(source_);
        for (auto& o : oneShots_) core_->GiveBack(o.source);
    }
    oneShots_.clear();
}

// Holds the main sound only; one-shots play on.
void Voice::Pause() {
    if (!IsPlaying() && !playing_) return;
    paused_ = true;
    if (source_ && core_->open()) {
        core_->Bind();
        alSourcePause(source_);
    }
}

void Voice::UnPause() {
    // alSourcePlay resumes a paused source but restarts a playing one, so a call without a pause
    // must do nothing.
    if (!paused_) return;
    paused_ = false;
    if (source_ && core_->open()) {
        core_->Bind();
        alSourcePlay(source_);
    }
}

// Each shot has its own source, so shots can overlap each other and the main clip. When no source
// is free, the shot is dropped.
void Voice::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || clip->samples.empty()) return;
    // The length is the countdown that a silent device uses to end the shot.
    OneShot shot{0, clip, volumeScale, clip->Length()};
    if (core_->open()) {
        shot.source = core_->TakeSource();
        if (!shot.source) return;
        core_->Bind();
        alSourcei(shot.source, AL_BUFFER, static_cast<ALint>(core_->BufferFor(clip)));
        alSourcei(shot.source, AL_LOOPING, AL_FALSE);
        core_->Place(*this, shot.source, volumeScale);
        alSourcePlay(shot.source);
    }
    oneShots_.push_back(std::move(shot));
}

bool Voice::IsPlaying() const {
    // A paused voice still counts as playing while a one-shot runs, and the same holds on an open
    // device.
    if (!core_->open()) return (playing_ && !paused_) || !oneShots_.empty();
    core_->Bind();
    auto sounding = [](ALuint s) {
        ALint state = AL_STOPPED;
        if (s) alGetSourcei(s, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    };
    if (sounding(source_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& o) { return sounding(o.source); });
}

// The position within the clip, not the time since Play: both the silent clock and OpenAL's offset
// move faster at a higher pitch.
float Voice::Time() const {
    if (!core_->open()) return silentTime_;
    if (!source_) return 0;
    core_->Bind();
    ALfloat t = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &t);
    return t;
}

}  // namespace engine
