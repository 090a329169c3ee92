#include "game/player/v_pickup_item.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace filiz {

void vPickupItem::Start() {
    _audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void vPickupItem::OnTriggerEnter(engine::Collider& other) {
    if (taken_ || !other.gameObject().CompareTag("Player")) return;
    taken_ = true;
    for (engine::MeshRenderer* renderer : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->SetEnabled(false);
    if (!_audioClip) {
        // Without a clip there is nothing to wait for: the pickup goes at once, and the scene is told.
        engine::LogError("{}: the pickup has no clip to play; it is removed at once", DebugName());
        world().Destroy(gameObject());
        return;
    }
    _audioSource->PlayOneShot(_audioClip);
    // The clip's length times the removal, so the sound is heard to its end.
    world().Destroy(gameObject(), _audioClip->Length());
}

}  // namespace filiz
