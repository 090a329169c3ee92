#pragma once
// The choice of the boy or the girl: made in the main menu, kept in the store, and acted on by each level scene.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class vThirdPersonCamera;

/// The store's key for the chosen character: 0 the boy, 1 the girl.
inline constexpr const char* kCharacterSelectionKey = "CharacterSelection";
/// Read when nothing has been chosen yet: the girl.
inline constexpr int kDefaultCharacterSelection = 1;

/// On the main menu's character panel: the two buttons store the choice and open the next part of the menu.
class CharacterSelectionSetter : public engine::Component {
public:
    engine::Ref<engine::GameObject> OpenArea;  ///< shown once the choice is made

    /// Store 0 (the boy) or 1 (the girl), show OpenArea and hide this panel.
    void SetBoy();
    void SetGirl();

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void Choose(int value);
};

/// In each level scene: shows the stored character, hides the other, and hands the shown one to the follow
/// camera, the path guide and the score keeper, before the player moves.
class CharacterSelectionGetter : public engine::Component {
public:
    engine::Ref<engine::GameObject> Boy;
    engine::Ref<engine::GameObject> Girl;
    engine::Ref<vThirdPersonCamera> cam;
    /// A copy of the stored value, so 1 means the girl and 0 the boy.
    int isSelectedBoy = kDefaultCharacterSelection;

    void SetBoy();
    void SetGirl();

    void Awake() override;
    void Start() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    void Show(engine::GameObject& shown, engine::GameObject& hidden);
};

}  // namespace filiz
