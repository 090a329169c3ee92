/*
 * Switches lights off group by group in a routine, and reports the summed waits so that a caller
 * can time what follows.
 */
#include "game/energy/cafe/light_closeable_animation.h"

#include "engine/render/light.h"

namespace filiz {

void LightCloseableAnimation::ExposeMethods(engine::MethodList& methods) {
    methods.Add("CloseLights", [this] { CloseLights(); });
}

engine::Routine LightCloseableAnimation::CloseLightsWithDelay() {
    for (size_t group = 0; group < LightHolders.size(); ++group) {
        // Only this number is carried across the wait; a reference into the list could dangle if
        // the list changed meanwhile.
        const float delay = LightHolders[group].Delay;
        co_await engine::Seconds(delay);
        // Read again after the wait: the list is the scene's and may have changed meanwhile.
        if (group >= LightHolders.size()) co_return;
        for (const engine::Ref<engine::Light>& light : LightHolders[group].Lights)
            if (engine::Light* l = light.Get()) l->SetEnabled(false);
    }
}

float LightCloseableAnimation::ReturnTotalSeconds() const {
    float total = 0;
    // The waits run one after another, so they add up: 1, 0.5 and 2 give 3.5.
    for (const LightHolder& holder : LightHolders) total += holder.Delay;
    return total;
}

void LightCloseableAnimation::CloseLights() {
    StartRoutine(CloseLightsWithDelay());
}

}  // namespace filiz
