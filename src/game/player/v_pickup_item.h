#pragma once
// A pickup: when the player touches it, it vanishes with a sound and is removed once the sound has played.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class vPickupItem : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _audioSource;  ///< the source on this object, taken at the start
    engine::AudioClipPtr _audioClip;                ///< required: its length times the removal
    engine::Ref<engine::GameObject> _particle;      ///< scene data; the pickup does not use it

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool taken_ = false;  // a second contact before the removal must not play the sound again
};

}  // namespace filiz
