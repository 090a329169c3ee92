#pragma once
// The garden's life that no mission needs: butterflies' wings beating as they follow their routes, and the
// animals' calls, each now and then from where the animal roams.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace filiz {

/// Beats a butterfly's two wings about their hinges.
class WingBeat : public engine::Component {
public:
    float beatRate = 7.0f;  ///< beats a second
    float sweep = 55.0f;    ///< degrees either way from flat
    float phase = 0;        ///< seconds, so that neighbours do not beat in step
    engine::Ref<engine::Transform> leftWing;
    engine::Ref<engine::Transform> rightWing;

    void Update() override;
};

/// Plays the clip of the audio source on its object now and then, at pauses drawn between the bounds, so that an
/// animal is heard without calling on and on.
class AnimalCall : public engine::Component {
public:
    float minPause = 6;   ///< seconds between calls, at least
    float maxPause = 14;  ///< seconds, at most
    float untilNext = 0;  ///< seconds to the next call; drawn when it starts

    void Start() override;
    void Update() override;

    [[nodiscard]] int calls() const { return calls_; }

private:
    [[nodiscard]] float DrawPause();

    engine::Ref<engine::AudioSource> source_;
    int calls_ = 0;
};

}  // namespace filiz
