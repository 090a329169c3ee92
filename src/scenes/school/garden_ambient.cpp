#include "scenes/school/garden_ambient.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace filiz {

void WingBeat::Update() {
    const float t = static_cast<float>(world().time().time) + phase;
    const float beat = sweep * std::sin(t * beatRate * 2 * engine::kPi);
    if (auto* right = rightWing.Get()) right->SetLocalEulerAngles({0, 0, beat});
    if (auto* left = leftWing.Get()) left->SetLocalEulerAngles({0, 0, -beat});
}

void AnimalCall::Start() {
    source_ = gameObject().GetComponent<engine::AudioSource>();
    // The first call comes part of the way into a pause, so that the animals do not all call at the start.
    untilNext = DrawPause() * 0.5f;
}

void AnimalCall::Update() {
    untilNext -= world().time().deltaTime;
    if (untilNext > 0) return;
    untilNext = DrawPause();
    engine::AudioSource* source = source_.Get();
    if (!source || !source->clip) return;
    source->Play();
    ++calls_;
}

float AnimalCall::DrawPause() {
    return world().random().Range(minPause, std::max(minPause, maxPause));
}

}  // namespace filiz
