#pragma once
// A bin of one trash kind. It shows its kind's picture; E while its lid is closed and something of its kind is
// carried opens the lid, delivers at the moment it is open, slides a bag in and closes the lid again.
#include <string>

#include "engine/core/math.h"
#include "engine/locale/localization.h"
#include "engine/render/canvas_draw.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/city/trash/trash_type.h"
#include "game/player/interactable.h"

namespace engine {
class SpriteRenderer;
}

namespace filiz {

class TrashBinInteractable : public engine::Component, public IInteractable {
public:
    engine::Ref<engine::GameObject> MoveablePart;    ///< the lid; its local rotation is animated
    engine::Ref<engine::GameObject> TrashPack;       ///< the bag shown sliding in during a delivery
    engine::Ref<engine::Transform> TrashPackTarget;  ///< its local position is where the bag slides to
    engine::Quat OpenRotation{1, 0, 0, 0};           ///< the lid's local rotation when open
    engine::Quat CloseRotation{1, 0, 0, 0};          ///< the lid's local rotation when closed
    engine::RoutineHandle CurrentAnimation;          ///< the delivery now running, if any
    float AnimationDuration = 1;                     ///< seconds for the lid to open, and again to close
    float AutoCloseDelay = 2;                        ///< seconds the bag takes to slide in; the lid closes after
    filiz::TrashState TrashState = filiz::TrashState::Closed;
    TrashType trashType = TrashType::Paper;
    engine::Ref<engine::SpriteRenderer> iconRenderer;  ///< found on the bin or its children when it starts
    engine::TextureId paperIcon = 0;
    engine::TextureId metalIcon = 0;
    engine::TextureId plasticIcon = 0;
    engine::TextureId glassIcon = 0;
    engine::TextureId organicIcon = 0;
    std::string InteractionText = "Inspect Trash";
    engine::LocalizedString localizedString;

    [[nodiscard]] bool CanInteract() const override { return TrashState == filiz::TrashState::Closed; }
    void Interact() override;
    void OnInteractExit() override {}
    /// Opens the lid for a delivery when it is closed and something of the bin's kind is carried.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractionText; }

    /// Starts a delivery, stopping one still recorded.
    void OpenTrash();

    void Start() override;
    void OnEnable() override;

private:
    engine::Routine OpenAndAutoClose();
    engine::Routine AnimateRotation(engine::Quat targetRotation, float animationDuration);
    engine::Routine AnimateTrashPack(engine::Vec3 targetPos, float animationDuration);

    /// Where the bag rests between deliveries.
    engine::Vec3 packStart_{0};
    bool packStartKnown_ = false;
};

}  // namespace filiz
