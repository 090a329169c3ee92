#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Voice;

/// A sound that comes from its object: it follows the transform every frame. Settings may change at any time and
/// are heard from the end of the frame.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1.0f;         ///< 0 to 1
    float pitch = 1.0f;          ///< playback rate: 2 is an octave up and twice as fast
    bool loop = false;           ///< a clip made to loop loops anyway
    float spatialBlend = 0.0f;   ///< 0 the same in both ears (interface sounds), 1 placed in the world
    float minDistance = 1.0f;    ///< metres: full volume this close
    float maxDistance = 500.0f;  ///< metres: no quieter beyond this
    bool playOnAwake = true;     ///< plays the clip each time the source is enabled

    /// The clip from its start.
    void Play();
    /// Ends the clip and the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    /// Plays `clip` once from here, over whatever is playing; one-shots overlap.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);

    /// The clip or a one-shot is sounding; false while paused.
    [[nodiscard]] bool isPlaying() const;
    /// Seconds into the clip.
    [[nodiscard]] float time() const;

    AudioSource();
    void OnEnable() override;
    void OnDisable() override;
    ~AudioSource() override;

private:
    friend class AudioSystem;
    /// Pushes the settings and the pose to the voice.
    void Sync();
    [[nodiscard]] bool EnsureVoice(const char* call);

    std::unique_ptr<Voice> voice_;
};

/// The ears: sound is heard from the pose of the last enabled listener. Without one, from the world's origin.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
