#pragma once
// Finds what the walking character can use. Each frame it takes the usable object nearest to a point on the
// character, tells the one it had before that it is no longer the target, lets the new one show its prompt, and
// uses it when the player presses E (or taps the on-screen interact button).
#include <array>
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "game/player/interactable.h"

namespace engine {
class Collider;
}

namespace filiz {

class PlayerInteractableChecker : public engine::Component {
public:
    /// The point around which the search runs, usually at the character's chest.
    engine::Ref<engine::Transform> detectionCenter;
    /// Metres. Indoors keep it smaller than the thickness of a room's wall plus the character's half width, so
    /// nothing is used through a wall; the default suits open ground.
    float detectionRadius = 3.0f;
    /// The layers searched, one bit per layer; empty finds nothing.
    uint32_t interactableLayer = 1u << kInteractableLayer;

    /// The search looks at this many colliders at most, the nearest to the point first.
    static constexpr int kSlots = 3;

    /// Finds the nearest usable object and uses it at once, without a prompt and without changing the remembered
    /// target. The on-screen interact button calls this.
    void Interact();

    /// The number of colliders the last search returned.
    [[nodiscard]] int Hitcount() const { return _hitcount; }
    /// The target of the last frame, or null.
    [[nodiscard]] IInteractable* CurrentTarget() const;

    void Update() override;

private:
    [[nodiscard]] IInteractable* FindInteractable();
    void PerformInteraction(IInteractable* interact);

    std::array<engine::Collider*, kSlots> _hits{};
    int _hitcount = 0;
    /// Held as a weak handle, so a target destroyed in the meantime is sent nothing.
    engine::Ref<engine::Component> _previousInteractable;
};

}  // namespace filiz
