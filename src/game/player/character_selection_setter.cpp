/*
 * Both setters lead to Choose, which stores the number and then swaps the menu panels; the level's
 * getter reads it back under the same key when it wakes.
 */
#include "engine/storage/key_value_store.h"
#include "game/player/character_selection.h"

namespace filiz {

void CharacterSelectionSetter::SetBoy() {
    Choose(0);
}

void CharacterSelectionSetter::SetGirl() {
    Choose(1);
}

void CharacterSelectionSetter::Choose(int value) {
    engine::Prefs::Current().SetInt(kCharacterSelectionKey, value);
    OpenArea->SetActive(true);
    gameObject().SetActive(false);
}

void CharacterSelectionSetter::ExposeMethods(engine::MethodList& methods) {
    methods.Add("SetBoy", [this] { SetBoy(); });
    methods.Add("SetGirl", [this] { SetGirl(); });
}

}  // namespace filiz
