/*
 * Turns elapsed time into a clamped fill fraction, from which the water's position, size and
 * visibility follow.
 */
#include "scenes/home/missions/bath_fill.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace filiz {

void BathFill::SetFill(float fill) {
    fill_ = std::clamp(fill, 0.0f, 1.0f);
    engine::GameObject* surface = water.Get();
    if (!surface) return;
    engine::Transform& at = surface->transform();
    at.SetLocalPosition(glm::mix(firstPoolAt, fullAt, fill_));
    // At fill 0.5 and firstPoolSize 0.15, side is 0.15 + 0.85 * 0.5 = 0.575.
    const float side = firstPoolSize + (1 - firstPoolSize) * fill_;
    at.SetLocalScale({side, 1, side});
    surface->SetActive(fill_ > 0);
}

void BathFill::Update() {
    // Also keeps the division below from a zero fillSeconds.
    if (fill_ >= 1 || fillSeconds <= 0) return;
    SetFill(fill_ + world().time().deltaTime / fillSeconds);
}

}  // namespace filiz
