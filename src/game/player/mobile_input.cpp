#include "game/player/mobile_input.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/player/v_third_person_input.h"

namespace filiz {

bool StoredMobileMode() {
    return engine::Prefs::Current().GetInt(vThirdPersonInput::kModeKey, 0) != 0;
}

void MobileInputChecker::Awake() {
    CheckPlatform();
}

bool MobileInputChecker::IsMobile() const {
    // The engine counts a device as handheld when it plays by touch (a phone, or `--touch` on a desktop).
    return world().input().TouchSupported();
}

void MobileInputChecker::CheckPlatform() {
    const bool mobile = IsMobile();
    engine::LogInfo("[MobileInputChecker] Tespit Edilen Cihaz: {}", mobile ? "MOBİL" : "PC");
    // Every change reaches the file at once, so the store needs no separate save.
    engine::Prefs::Current().SetInt(vThirdPersonInput::kModeKey, mobile ? 1 : 0);
    if (NickNameApply) NickNameApply->SetActive(mobile);
}

void MobileInputGetter::Start() {
    if (StoredMobileMode()) {
        engine::LogInfo("[MobileInputGetter] Mobil Kontroller Aktif Edildi.");
    } else {
        gameObject().SetActive(false);
    }
}

void MobileInputGetter::Update() {
    if (!UnlockCursor) return;
    world().input().SetCursorLock(engine::CursorLockMode::None);
    world().input().SetCursorVisible(true);
    UnlockCursor = false;
}

}  // namespace filiz
