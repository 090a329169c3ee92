#pragma once
// What the player can use: doors, closets, taps, mission entries, animals, bins. A component that can be used
// also derives from IInteractable; the player's checker finds it by its collider on the interactable layer.
#include <string>

namespace engine {
class GameObject;
class Component;
}  // namespace engine

namespace filiz {

/// The physics layer that scenes put the colliders of usable objects on; the characters have a layer of their own.
inline constexpr int kInteractableLayer = 9;

class IInteractable {
public:
    virtual ~IInteractable() = default;

    /// Whether the object may be used now.
    [[nodiscard]] virtual bool CanInteract() const = 0;
    /// Called every frame while the object is the target; shows its prompt.
    virtual void Interact() = 0;
    /// The object has stopped being the player's target.
    virtual void OnInteractExit() = 0;
    /// Performs the object's action. `player` is the object that acts (the character, a tool), or null.
    virtual void InteractAction(engine::GameObject* player) = 0;
    /// The prompt shown while the object is targeted.
    [[nodiscard]] virtual std::string GetInteractionText() const = 0;
};

/// Declared for completeness of the contract; nothing collects yet.
class ICollectible {
public:
    virtual ~ICollectible() = default;
    virtual void Collect() = 0;
};

}  // namespace filiz
