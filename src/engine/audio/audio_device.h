#pragma once
// The sound output and the voices that play into it. Each voice is a point in the world (or, with a spatial blend
// of 0, a sound with no place), heard from the listener's pose.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace engine {

class Voice;

/// The output. Without a sound device it is silent but keeps every voice's state and timing, so the game runs the
/// same. Voices share its core, so either may be dropped first.
class AudioDevice {
public:
    /// The system's default output; without one, one warning and a silent device.
    static std::unique_ptr<AudioDevice> OpenDefault();
    /// Mixes into memory on request (`Render`), for tests: stereo at `sampleRate`, no head model.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate = 48000);
    /// No output at all.
    static std::unique_ptr<AudioDevice> Silent();

    /// The device that worlds made from now on play into. The app installs the default output; until then, and in
    /// tests, it is a silent one.
    [[nodiscard]] static std::shared_ptr<AudioDevice> Current();
    /// Null puts back a silent device. A world keeps the device that was current when it first played a sound.
    static void Install(std::shared_ptr<AudioDevice> device);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    [[nodiscard]] bool IsSilent() const;
    [[nodiscard]] bool IsLoopback() const;
    /// Frames per second of the mix; 0 when silent.
    [[nodiscard]] int SampleRate() const;

    [[nodiscard]] std::unique_ptr<Voice> CreateVoice();

    /// Where the sound is heard from: +x is the right ear, +z the way the listener faces.
    void SetListener(Vec3 position, Quat rotation);
    /// Scales everything; 0 to 1.
    void SetMasterVolume(float volume);

    /// Pushes every voice's settings, relative to the listener, to the mix; ends one-shots that have finished and,
    /// on a silent device, moves the voices' play heads on by `deltaSeconds`. Once a frame.
    void Update(float deltaSeconds);

    /// Loopback only: updates, then mixes `frames` frames of interleaved left and right samples.
    [[nodiscard]] std::vector<float> Render(int frames);

    struct Core;

private:
    explicit AudioDevice(std::shared_ptr<Core> core);
    std::shared_ptr<Core> core_;
};

/// One sound source. Settings take effect at the next update or play.
class Voice {
public:
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetClip(AudioClipPtr clip);
    [[nodiscard]] const AudioClipPtr& clip() const { return clip_; }
    void SetVolume(float volume) { volume_ = volume; }  ///< 0 to 1
    void SetPitch(float pitch) { pitch_ = pitch; }      ///< playback rate; 1 is as recorded
    /// A clip made to loop loops whatever this says; a one-shot never does.
    void SetLoop(bool loop) { loop_ = loop; }
    void SetPosition(Vec3 position) { position_ = position; }     ///< world metres
    void SetSpatialBlend(float blend) { spatialBlend_ = blend; }  ///< 0 the same in both ears, 1 placed in space
    /// Full volume up to `minDistance`, then falling as min / distance, and no further beyond `maxDistance`.
    void SetDistances(float minDistance, float maxDistance);

    /// From the start of the clip.
    void Play();
    /// Ends the clip and every one-shot.
    void Stop();
    /// Holds the clip where it is; `UnPause` goes on from there.
    void Pause();
    void UnPause();
    /// Plays `clip` once over whatever is playing, from this voice's place; one-shots overlap one another.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

    /// The clip or a one-shot is sounding (paused is not).
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPaused() const { return paused_; }
    /// Seconds into the clip.
    [[nodiscard]] float Time() const;

private:
    friend class AudioDevice;
    friend struct AudioDevice::Core;
    explicit Voice(std::shared_ptr<AudioDevice::Core> core);
    [[nodiscard]] bool Loops() const { return loop_ || (clip_ && clip_->loop); }

    struct OneShot {
        unsigned source = 0;
        AudioClipPtr clip;
        float volumeScale = 1;
        float remaining = 0;  ///< seconds; a silent device's clock
    };

    std::shared_ptr<AudioDevice::Core> core_;
    unsigned source_ = 0;
    AudioClipPtr clip_;
    float volume_ = 1, pitch_ = 1, spatialBlend_ = 0, minDistance_ = 1, maxDistance_ = 500;
    bool loop_ = false;
    Vec3 position_{0};
    bool playing_ = false, paused_ = false;
    float silentTime_ = 0;  ///< seconds played, on a silent device
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
