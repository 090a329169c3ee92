/*
 * Shows and hides the tip's arrow. Cancelling only hides it: IGivedTip stays set, so the tip still
 * counts as given.
 */
#include "game/water/faucet/screw_tip_giver.h"

#include "engine/core/log.h"

namespace filiz {

void ScrewTipGiver::GiveTip() {
    engine::LogInfo("Arrow is Active");
    if (engine::GameObject* arrow = Arrow.Get()) arrow->SetActive(true);
    IGivedTip = true;
}

void ScrewTipGiver::CancelTip() {
    if (engine::GameObject* arrow = Arrow.Get()) arrow->SetActive(false);
}

void ScrewTipGiver::ListFlagMethods(FlagMethodList& methods) {
    methods.Add("IGivedMyTip", [this] { return IGivedTip; });
}

}  // namespace filiz
