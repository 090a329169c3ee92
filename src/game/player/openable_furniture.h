#pragma once
// Doors, a closet, a sliding glass door and an oven door that the player opens and closes with the interaction
// key. Each member plays its own opening and closing states on its animator and shows a localized prompt while it
// is the player's target; the motion itself lives in the animator's states.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "game/player/interactable.h"

namespace filiz {

/// What tells one member of the family from another.
struct FurnitureStates {
    const char* opening;     ///< animator state played when opening
    const char* closing;     ///< animator state played when closing
    const char* openingLog;  ///< console line on opening
    const char* closingLog;  ///< console line on closing
    const char* prompt;      ///< the table entry the prompt comes from, unless the scene gives another
};

class OpenableFurniture : public engine::Component, public IInteractable {
public:
    /// The piece is open. Cleared when the component starts, whatever the scene set.
    bool open = false;
    /// Source of the prompt.
    engine::LocalizedString localizedInteractionText;
    /// The current prompt, written whenever the localized string delivers its text.
    std::string InteractText;

    [[nodiscard]] bool CanInteract() const override { return true; }
    void Interact() override;
    void OnInteractExit() override {}
    /// Closes the piece when it is open, else opens it; the state plays from its start at once.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractText; }

    void SetInteractText(const std::string& text) { InteractText = text; }
    [[nodiscard]] const FurnitureStates& States() const { return states_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

protected:
    explicit OpenableFurniture(FurnitureStates states) : states_(states) {
        if (states.prompt) localizedInteractionText = engine::LocalizedString(states.prompt);
    }
    /// The member's own animator field.
    [[nodiscard]] virtual engine::Ref<engine::Animator>& PieceAnimator() = 0;

private:
    void Play(const char* state, const char* log, bool nowOpen);

    FurnitureStates states_;
    engine::Connection textSubscription_;
};

/// A closet's doors.
class ClosetopencloseDoor final : public OpenableFurniture {
public:
    static constexpr FurnitureStates kStates{"ClosetOpening", "ClosetClosing", "you are opening the door",
                                             "you are closing the door", "prompt.closet"};
    engine::Ref<engine::Animator> Closetopenandclose;
    ClosetopencloseDoor() : OpenableFurniture(kStates) {}

protected:
    engine::Ref<engine::Animator>& PieceAnimator() override { return Closetopenandclose; }
};

/// The oven's door, which flips down.
class OvenFlip final : public OpenableFurniture {
public:
    static constexpr FurnitureStates kStates{"OpenOven", "ClosingOven", "you are opening the Window",
                                             "you are closing the Window", "prompt.oven"};
    engine::Ref<engine::Animator> openandcloseoven;
    OvenFlip() : OpenableFurniture(kStates) {}

protected:
    engine::Ref<engine::Animator>& PieceAnimator() override { return openandcloseoven; }
};

/// The sliding glass door.
class BRGlassDoor final : public OpenableFurniture {
public:
    static constexpr FurnitureStates kStates{"BRGlassDoorOpen", "BRGlassDoorClose", "you are opening",
                                             "you are closing", "prompt.glass_door"};
    engine::Ref<engine::Animator> openandclose;
    BRGlassDoor() : OpenableFurniture(kStates) {}

protected:
    engine::Ref<engine::Animator>& PieceAnimator() override { return openandclose; }
};

/// A room's door.
class opencloseDoor final : public OpenableFurniture {
public:
    static constexpr FurnitureStates kStates{"Opening", "Closing", "you are opening the door",
                                             "you are closing the door", "prompt.door"};
    engine::Ref<engine::Animator> openandclose;
    opencloseDoor() : OpenableFurniture(kStates) {}

protected:
    engine::Ref<engine::Animator>& PieceAnimator() override { return openandclose; }
};

/// A second kind of room door, with states of its own.
class opencloseDoor1 final : public OpenableFurniture {
public:
    static constexpr FurnitureStates kStates{"Opening 1", "Closing 1", "you are opening the door",
                                             "you are closing the door", "prompt.door"};
    engine::Ref<engine::Animator> openandclose1;
    opencloseDoor1() : OpenableFurniture(kStates) {}

protected:
    engine::Ref<engine::Animator>& PieceAnimator() override { return openandclose1; }
};

}  // namespace filiz
