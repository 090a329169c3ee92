#pragma once
// Gives an animal's sound source its own pitch and volume when it wakes, so that a herd does not sound as one.
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace filiz {

class SoundMixer : public engine::Component {
public:
    static constexpr float kMinPitch = 0.6f, kMaxPitch = 1.5f;
    static constexpr float kMinVolume = 0.8f, kMaxVolume = 1.0f;

    engine::Ref<engine::AudioSource> _audioSource;  ///< the source on this object, found on waking

    void Awake() override;
};

}  // namespace filiz
