#pragma once
// The zero-waste house's doors. A quiz door fades the screen, shows the first room and starts the quiz behind
// the fade; a menu door fades and asks for the main menu 8 seconds later. A door answers only while its
// mission is active, which scene events set.
#include <string>
#include <vector>

#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/player/interactable.h"

namespace engine {
class CanvasGroup;
}

namespace filiz {

class ObjectControllerZeroWaste;
class ZeroWasteQuestioManager;

class HomeDoorInteraction : public engine::Component, public IInteractable {
public:
    static constexpr float kEnterFade = 1;        ///< seconds of each half of the door's fade
    static constexpr float kCoveredPause = 0.6f;  ///< seconds the screen stays covered
    static constexpr float kMenuDelay = 8;        ///< seconds from a menu door's fade to the menu
    static constexpr const char* kMenuScene = "MainMenu";

    [[nodiscard]] bool IsMissionActive() const { return isMissionActive_; }
    void SetIsMissionActive(bool active) { isMissionActive_ = active; }

    engine::Ref<engine::CanvasGroup> canvasGroup;                 ///< the full-screen overlay
    std::vector<engine::Ref<engine::GameObject>> OpenAbleAreas;   ///< shown when the screen is covered
    std::vector<engine::Ref<engine::GameObject>> CloseAbleAreas;  ///< hidden when it has cleared
    engine::Ref<ObjectControllerZeroWaste> objectController;
    engine::Ref<ZeroWasteQuestioManager> questionManager;
    engine::Ref<engine::GameObject> House;
    bool ForMainSceneOnly = true;  ///< quiz door (true) or menu door (false)
    std::string interactionText = "Enter Home";
    engine::LocalizedString localizedString;

    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override;
    void OnInteractExit() override {}
    /// Freezes the character and fades, while the mission is active.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return interactionText; }

    /// Aims the path guide at this door.
    void SetPAthHere();
    /// The fade with this door's fields; it runs on whichever component starts it.
    engine::Routine FadeInOut(float duration);
    /// Fades out of the house and gives the character back.
    engine::Routine ExitTheHouse(float duration);

    void Start() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    /// Brings the overlay from clear to covering over `duration` seconds, for as long as the door lives.
    static engine::Routine CoverScreen(engine::Ref<HomeDoorInteraction> self, engine::Ref<engine::CanvasGroup> overlay,
                                       float duration);

    engine::Routine LoadMainMenu();
    void ForMainScene_1();
    void ForMainScene_2();
    void ForMainScene_3();

    bool isMissionActive_ = false;
};

}  // namespace filiz
