#pragma once
// What the street lamps' scene adds to their rules: a glaring lamp's glass pulses in the warning colour with its
// light; at the foot of each glaring lamp the walking child is told to put on the energy glasses; and while the
// glasses are on, their label tells the power of the lamp looked at and, on a touch device, the buttons that put
// them on and fix a lamp show when they can be used.
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/locale/localization.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/player/interactable.h"

namespace filiz {

class CameraLightInteraction;
class CanvasInformationPrinter;
class LightProbInteractable;
class QuestISO;
class TPS_FPS_Changer;

/// The glass of one street lamp: the lamp's warm glow, or while the lamp glares its warning colour, pulsing.
class LampGlare : public engine::Component {
public:
    float pulsesPerSecond = 1.6f;
    float pulseDepth = 0.35f;  ///< share of the glow that comes and goes
    engine::Ref<LightProbInteractable> lamp;
    engine::MaterialPtr glass;
    engine::Color normalGlow;
    engine::Color warningGlow;

    void LateUpdate() override;

private:
    float phase_ = 0;
};

/// Stands at the foot of a street lamp, where the walking child's checker finds it while the lamp glares and the
/// glasses are off: it tells the child to put them on.
class LampHint : public engine::Component, public IInteractable {
public:
    engine::Ref<LightProbInteractable> lamp;
    engine::Ref<TPS_FPS_Changer> glasses;
    QuestISO* quest = nullptr;
    engine::LocalizedString prompt;

    /// The lamp glares, its quest runs and the glasses are off.
    [[nodiscard]] bool Wanted() const;

    [[nodiscard]] bool CanInteract() const override { return Wanted(); }
    void Interact() override;
    void OnInteractExit() override {}
    void InteractAction(engine::GameObject* player) override;
    [[nodiscard]] std::string GetInteractionText() const override { return text_; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    std::string text_;
    engine::Connection textConnection_;
};

/// The glasses' view while the lamps' quest runs: the label follows the lamp the finder has found, the touch
/// buttons show when they can be used, and everything of the view goes when the mission does.
class LampGlassesView : public engine::Component {
public:
    engine::Ref<TPS_FPS_Changer> glasses;
    engine::Ref<CameraLightInteraction> finder;
    engine::Ref<CanvasInformationPrinter> printer;
    engine::Ref<engine::GameObject> overlay;    ///< the glasses' overlay, shown in first person only
    engine::Ref<engine::GameObject> putOn;      ///< touch: puts the glasses on and off
    engine::Ref<engine::GameObject> fixButton;  ///< touch: fixes the lamp looked at
    bool touch = false;

    void LateUpdate() override;
    void OnDisable() override;
};

}  // namespace filiz
