#pragma once
// A button of a machine's control panel: a programme (mode) or the start button. A press sinks the button in
// and lets it out again; while it moves, further presses raise `OnPressed` but change nothing.
#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "game/player/interactable.h"
#include "game/quests/tip_giver.h"

namespace filiz {

class DishwasherInteractableController;

enum class DishwasherButtonType : int32_t { None = 0, Start_Cancel = 1, Mode = 2 };

class DishwasherButtonInteractable : public engine::Component, public IInteractable, public IFlagMethods {
public:
    DishwasherButtonType ButtonType = DishwasherButtonType::None;
    /// Its group; found among the parents at start when empty.
    engine::Ref<DishwasherInteractableController> dishwasherInteractableController;
    bool IsTrueMod = false;  ///< this programme is the right one
    bool isPressed = false;  ///< pressed at least once
    std::string InteractionText;
    engine::LocalizedString LocalizedInteractionText;
    engine::Event<> OnPressed;            ///< raised on every press
    float BackOffset = 0.306f;            ///< local z, metres, the button is pushed to
    float AnimationTime = 2;              ///< seconds of a whole press, in and out
    engine::RoutineHandle AnimationClip;  ///< the press in progress

    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override;
    void OnInteractExit() override {}
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractionText; }
    /// The press: in over half of `totalTime`, out over the other half.
    engine::Routine BackButtonAnimation(float totalTime);
    /// Pressed, and the right programme.
    [[nodiscard]] bool OnPressedControll() const { return isPressed && IsTrueMod; }
    [[nodiscard]] bool IsAnimating() const { return static_cast<bool>(AnimationClip); }

    void ListFlagMethods(FlagMethodList& methods) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    bool animating = false;
    engine::Vec3 restPosition{0};  ///< local position before the press in progress
};

}  // namespace filiz
