#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {
class AudioSource;
}

namespace filiz {

/// The interface sound player: one source that follows a chosen point and plays short clips once, overlapping.
class SoundController : public engine::Component {
public:
    /// The last sound player to wake.
    static engine::Ref<SoundController> instance;

    engine::Ref<engine::Transform> FollowPoint;
    engine::Ref<engine::AudioSource> UISounds;

    void PlayUIClip(engine::AudioClipPtr clip);

    void Awake() override;
    void Update() override;
};

}  // namespace filiz
