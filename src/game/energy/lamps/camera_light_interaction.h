#pragma once
// The glasses' lamp finder. In first person it follows the camera's line of sight, picks the lamp nearest the
// point looked at, shows its prompt, and restores it on E or the touch button bound to `InteractLamb`.
#include <cstdint>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/energy/lamps/light_prob_interactable.h"
#include "game/player/camera_cushion.h"
#include "game/player/interactable.h"

namespace engine {
class Collider;
}

namespace filiz {

class TPS_FPS_Changer;

class CameraLightInteraction : public engine::Component {
public:
    uint32_t LightLayer = 1u << kStreetLampLayer;  ///< the layers of the lamps' colliders
    /// What the line of sight may hit: everything but the follow camera's cushions, which only it should see.
    uint32_t rayLayers = engine::kAllLayers & ~(1u << kCameraCushionLayer);
    float rayDistance = 10;  ///< metres of the line of sight
    float sphereRadius = 1;  ///< metres around the point looked at
    int maxOverlapResults = 8;
    engine::Key interactionKey = engine::Key::E;
    bool CanFind = false;  ///< on in first person only
    engine::Ref<TPS_FPS_Changer> tpsFpsChanger;
    engine::Ref<engine::GameObject> player;  ///< passed to the lamp; the root of this hierarchy when empty
    engine::Ref<engine::Transform> CamTransform;

    /// The touch button's use: the lamp found last frame shows its prompt and is restored.
    void InteractLamb();
    [[nodiscard]] IInteractable* CurrentInteractable() const;

    void Awake() override;
    void Update() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void Find();

    std::vector<engine::Collider*> _overlapBuffer;
    engine::Ref<engine::Component> _currentInteractable;  ///< weak, so a lamp gone since is not used
};

}  // namespace filiz
