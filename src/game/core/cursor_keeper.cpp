/*
 * Decides whether the cursor is free or captured from a list of claims and the state of the
 * player. Claim frees the cursor at once, while Release only drops the claim, so a closing panel
 * needs Release first and Settle after it. Settle asks ShouldCapture and applies the answer to
 * both lock and visibility.
 */
#include "game/core/cursor_keeper.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/player/v_third_person_controller.h"

namespace filiz {

CursorKeeper& CursorKeeper::Of(engine::World& world) {
    return world.System<CursorKeeper>();
}

void CursorKeeper::Claim(const engine::Object& owner) {
    // Ids are kept instead of pointers, so a destroyed owner can be recognised by an id that no
    // longer resolves.
    if (!IsClaimedBy(owner)) claims_.push_back(owner.Id());
    engine::Input& input = world().input();
    input.SetCursorLock(engine::CursorLockMode::None);
    input.SetCursorVisible(true);
}

void CursorKeeper::Release(const engine::Object& owner) {
    std::erase(claims_, owner.Id());
}

bool CursorKeeper::IsClaimedBy(const engine::Object& owner) const {
    return std::find(claims_.begin(), claims_.end(), owner.Id()) != claims_.end();
}

bool CursorKeeper::IsClaimed() const {
    // A panel destroyed while open (its scene was left) holds nothing any more.
    return std::any_of(claims_.begin(), claims_.end(),
                       [](engine::ObjectId id) { return engine::Object::Resolve(id) != nullptr; });
}

bool CursorKeeper::ShouldCapture() const {
    if (IsClaimed()) return false;
    engine::World& w = world();
    if (w.ActiveScene().name == kMenuScene) return false;
    if (w.input().TouchSupported()) return false;
    // A missing game manager, player or controller counts as a reason not to capture, so the
    // cursor stays usable when there is nobody to steer.
    const GameManager* game = GameManager::Instance.Get();
    if (!game || game->isCurrentSystemisMobile) return false;
    const engine::Transform* player = game->Player.Get();
    if (!player || !player->gameObject().activeInHierarchy()) return false;
    const vThirdPersonController* controller = player->gameObject().GetComponent<vThirdPersonController>();
    return controller && controller->enabled() && !controller->forceStop;
}

void CursorKeeper::Settle() {
    // IsClaimed already passes over dead ids; dropping them here keeps the list from growing.
    std::erase_if(claims_, [](engine::ObjectId id) { return engine::Object::Resolve(id) == nullptr; });
    const bool capture = ShouldCapture();
    engine::Input& input = world().input();
    input.SetCursorLock(capture ? engine::CursorLockMode::Locked : engine::CursorLockMode::None);
    input.SetCursorVisible(!capture);
}

}  // namespace filiz
