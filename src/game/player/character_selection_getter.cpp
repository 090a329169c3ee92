/*
 * Applies the stored character choice in two steps: Awake copies the number, and Start turns it
 * into SetBoy or SetGirl, which both end in Show. The two setters are also offered by name, and
 * calling one switches the scene without changing the store.
 */
#include "engine/storage/key_value_store.h"
#include "game/core/game_manager.h"
#include "game/player/character_selection.h"
#include "game/player/path_controller.h"
#include "game/player/v_third_person_camera.h"

namespace filiz {

void CharacterSelectionGetter::Awake() {
    isSelectedBoy = engine::Prefs::Current().GetInt(kCharacterSelectionKey, kDefaultCharacterSelection);
}

void CharacterSelectionGetter::Start() {
    // Any value but 0 selects the girl.
    if (isSelectedBoy != 0) {
        SetGirl();
    } else {
        SetBoy();
    }
}

void CharacterSelectionGetter::SetBoy() {
    Show(*Boy, *Girl);
}

void CharacterSelectionGetter::SetGirl() {
    Show(*Girl, *Boy);
}

void CharacterSelectionGetter::Show(engine::GameObject& shown, engine::GameObject& hidden) {
    hidden.SetActive(false);
    shown.SetActive(true);
    // The path guide is optional: a scene without one simply has no line to draw.
    if (PathController::Instance) PathController::Instance->PlayerPos = shown.transform();
    // Unlike the guide, the camera and the score keeper are required here, so both must be in
    // place before Start runs.
    cam->SetMainTarget(&shown.transform());
    GameManager::Instance->Player = shown.transform();
}

void CharacterSelectionGetter::ExposeMethods(engine::MethodList& methods) {
    methods.Add("SetBoy", [this] { SetBoy(); });
    methods.Add("SetGirl", [this] { SetGirl(); });
}

}  // namespace filiz
