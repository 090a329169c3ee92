/*
 * Draws how many lamps glare, shuffles a copy of the list, makes the front part of it glare and
 * passes the chosen lamps on to the quest controller.
 */
#include "game/energy/lamps/light_setter.h"

#include <utility>

#include "engine/scene/world.h"
#include "game/energy/lamps/light_prob_interactable.h"
#include "game/energy/lamps/street_lamb_quest_controller.h"

namespace filiz {

void LightSetter::Start() {
    SetRandomBrightLights();
}

void LightSetter::SetRandomBrightLights() {
    engine::Random& random = world().random();
    const int n = static_cast<int>(lights.size());
    // Three at the fewest; a street with fewer lamps has them all glare rather than reach past its list.
    brightCount = n < kMinimumBright ? n : random.Range(kMinimumBright, n + 1);
    std::vector<engine::Ref<LightProbInteractable>> shuffled = lights;
    for (int i = 0; i < n; ++i) {
        // Slot i trades with itself or a later slot, so settled slots are not touched again and no
        // list entry is chosen twice.
        const int j = random.Range(i, n);
        std::swap(shuffled[static_cast<size_t>(i)], shuffled[static_cast<size_t>(j)]);
    }
    for (int i = 0; i < brightCount; ++i) {
        const engine::Ref<LightProbInteractable>& lamp = shuffled[static_cast<size_t>(i)];
        lamp->SetFixableLight(LightProbInteractable::kBrightIntensity, FixableLightColor);
        SelectedLights->push_back(lamp);
    }
    // Comes after the loop because `Initialize` searches the list at once to aim the path guide.
    questController->Initialize(SelectedLights);
}

}  // namespace filiz
