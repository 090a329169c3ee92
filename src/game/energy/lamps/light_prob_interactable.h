#pragma once
// One street lamp of the night walk. It burns at night and goes dark by day, following the changes the world
// announces once it has subscribed; the lamp setter may make it glare in a warning colour, and only the glasses'
// finder restores it.
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "game/energy/lamps/lamp_texts.h"
#include "game/player/interactable.h"

namespace engine {
class Light;
}

namespace filiz {

/// The layer of the lamps' colliders: the glasses' finder searches it, the walking character's checker does not,
/// so a lamp is restored only through the glasses.
inline constexpr int kStreetLampLayer = 13;

class LightProbInteractable : public engine::Component, public IInteractable {
public:
    /// The intensity of a glaring lamp, in the light's own units.
    static constexpr int kBrightIntensity = 255;

    bool isThisBright = false;  ///< glares and waits to be restored
    /// The prompt; on a touch device its touch wording where the table has one.
    engine::LocalizedString InteractionTextLocalized{lamp_texts::kFix};
    std::string InteractionText;   ///< resolved when the lamp is enabled
    float BaseLightIntensity = 1;  ///< the normal intensity; the light's own when the lamp wakes
    engine::Ref<engine::Light> lightSource;
    engine::Color DefaultColor{1, 1, 1, 1};  ///< the normal colour: white

    /// The light is on exactly at night.
    void HandleDayNightChange(bool isDay);
    /// Makes the lamp glare: `intensity` and `wrongColor`.
    void SetFixableLight(int intensity, engine::Color wrongColor);
    /// Back to the normal intensity and colour, for good.
    void SetDefaultLight();

    [[nodiscard]] bool CanInteract() const override { return true; }
    /// Shows the prompt while the lamp glares.
    void Interact() override;
    void OnInteractExit() override {}
    /// Restores a glaring lamp and tells the mission; a normal lamp ignores it. `player` is not read.
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return InteractionText; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SubscribeAtEndOfFrame();

    engine::LocalizedString shownPrompt_;  ///< the wording for this device, which the subscription reads
    engine::Connection dayNight_;
    engine::Connection text_;
};

}  // namespace filiz
