#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/world_system.h"

namespace engine {

class AudioDevice;
class AudioListener;
class AudioSource;
class Voice;

/// Plays a world's sources into the device that was current when the world first asked for sound. At the end of
/// each frame it moves every voice to its source's pose and the ears to the listener's; with a silent device the
/// same runs, unheard.
class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    [[nodiscard]] AudioDevice& device() { return *device_; }
    [[nodiscard]] AudioListener* ActiveListener() const;

    /// Plays `clip` once at a point in the world, with no object to carry it: a splash where something landed.
    void PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume = 1.0f);
    /// Plays `clip` once, the same in both ears: an interface sound.
    void PlayFlat(AudioClipPtr clip, float volume = 1.0f);

    void EndFrame() override;

private:
    friend class AudioSource;
    friend class AudioListener;
    std::unique_ptr<Voice> CreateVoice();
    void Add(AudioSource& source);
    void Remove(const AudioSource& source);
    void Add(AudioListener& listener);
    void Remove(const AudioListener& listener);
    void PlaceListener();

    std::shared_ptr<AudioDevice> device_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;  ///< in the order they were enabled
    std::vector<std::unique_ptr<Voice>> loose_;  ///< of PlayClipAtPoint, until they end
    std::unique_ptr<Voice> flat_;
};

}  // namespace engine
