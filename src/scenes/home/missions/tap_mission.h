#pragma once
// What the dripping tap's scene adds to its rules: a tap found mended when the scene starts looks mended, the screws
// come out once the new faucet is in place, and while the close-up plays an arrow points at what to do next when
// the child has done nothing for a while; a line says what to do on entering and once the new faucet is on.
#include "engine/locale/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Animator;
}

namespace filiz {

class QuestISO;
class MissionCloseUp;
class MissionTipArrow;
class RemoveKitchenFaucet;
class ScrewPlacementController;

class TapRepairView : public engine::Component {
public:
    engine::Ref<RemoveKitchenFaucet> swap;
    engine::Ref<ScrewPlacementController> mission;
    engine::Ref<MissionCloseUp> closeUp;
    engine::Ref<engine::GameObject> screws;  ///< hidden until the new faucet is in place
    engine::Ref<MissionTipArrow> faucetTip;  ///< over the worn faucet
    engine::Ref<MissionTipArrow> screwTip;   ///< over the next loose screw
    /// What to do now, said on entering the close-up and when the new faucet is in place.
    engine::LocalizedString faucetStep;
    engine::LocalizedString screwStep;
    /// For the mended look of a tap whose quest is done when the scene starts.
    QuestISO* quest = nullptr;
    engine::Ref<engine::GameObject> worn;
    engine::Ref<engine::GameObject> fresh;
    engine::Ref<engine::Animator> animator;

    /// The new faucet in place with every screw in its hole, dry.
    void ShowMended();

    void Start() override;
    void Update() override;

private:
    float idle_ = 0;  ///< seconds in the close-up since the last thing done
    int progress_ = 0;
    bool wasIn_ = false;
    bool wasSwapped_ = false;
};

}  // namespace filiz
