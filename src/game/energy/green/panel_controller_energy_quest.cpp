/*
 * Fires animator triggers that open or close a panel; both calls can also be reached by name.
 */
#include "game/energy/green/panel_controller_energy_quest.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"

namespace filiz {

void PanelController_EnergyQuest::Start() {
    // An animator assigned beforehand is kept; the lookup on the same object is only the fallback.
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
}

void PanelController_EnergyQuest::OpenPanel() {
    animator->SetTrigger("SetOpen");
}

void PanelController_EnergyQuest::ClosePanel() {
    animator->SetTrigger("SetClose");
}

void PanelController_EnergyQuest::ExposeMethods(engine::MethodList& methods) {
    methods.Add("OpenPanel", [this] { OpenPanel(); });
    methods.Add("ClosePanel", [this] { ClosePanel(); });
}

}  // namespace filiz
