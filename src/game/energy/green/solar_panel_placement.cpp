/*
 * Moves a set of panels to one local height a step per frame, and separately loads the next scene
 * after a wait. Enabling starts the movement afresh from wherever the panels stand, and disabling
 * stops it. The scene request runs on its own timer and does not check whether the panels have
 * arrived.
 */
#include "game/energy/green/solar_panel_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/world.h"
#include "game/core/scene_load_manager.h"

namespace filiz {

void SolarPanelPlacement::OnEnable() {
    if (placementRoutine) StopRoutine(placementRoutine);
    placementRoutine = StartRoutine(RisePanels());
}

void SolarPanelPlacement::OnDisable() {
    if (placementRoutine) StopRoutine(placementRoutine);
    placementRoutine = {};
}

void SolarPanelPlacement::GoNextSceneAfterDelay() {
    // The token is owned by the waiting routine, so this expires with it, even when the wait is
    // cut short.
    if (!sceneWait_.expired()) return;
    StartRoutine(LoadSchoolLater());
}

engine::Routine SolarPanelPlacement::RisePanels() {
    if (solarPanels.empty()) {
        placementRoutine = {};
        co_return;
    }
    bool moving = true;
    while (moving) {
        moving = false;
        const float step = speed * world().time().deltaTime;
        for (size_t i = 0; i < solarPanels.size(); ++i) {
            engine::GameObject* panel = solarPanels[i].Get();
            if (!panel) continue;
            engine::Transform& t = panel->transform();
            engine::Vec3 p = t.localPosition();
            const float difference = targetY - p.y;
            // Lands on the target once a step would reach or pass it, so a panel never swings
            // around it. With a target of 0 and a step of 0.01, a height of -0.015 goes to -0.005
            // and then to 0. A panel above the target comes down the same way.
            p.y = std::abs(difference) <= step ? targetY : p.y + (difference >= 0 ? step : -step);
            t.SetLocalPosition(p);
            // Still on its way unless it is within rounding of the target.
            const float tolerance =
                std::max(1e-6f * std::max(std::abs(p.y), std::abs(targetY)), 8 * std::numeric_limits<float>::min());
            if (std::abs(targetY - p.y) >= tolerance) moving = true;
        }
        co_await engine::NextFrame();
    }
    // Writes the exact height, taking up whatever the tolerance let through.
    for (const engine::Ref<engine::GameObject>& panel : solarPanels) {
        if (!panel) continue;
        engine::Vec3 p = panel->transform().localPosition();
        p.y = targetY;
        panel->transform().SetLocalPosition(p);
    }
    placementRoutine = {};
}

engine::Routine SolarPanelPlacement::LoadSchoolLater() {
    // The token lives as long as this wait: deactivating the field ends the wait, and a later request then
    // starts a new one.
    const std::shared_ptr<int> waiting = std::make_shared<int>(0);
    sceneWait_ = waiting;
    co_await engine::Seconds(kSceneDelay);
    // Cleared by hand because the token itself lives until this routine ends; a request made
    // during the load can thus start a new wait.
    sceneWait_.reset();
    SceneLoadManager::Instance->LoadScene(kNextScene);
}

void SolarPanelPlacement::ExposeMethods(engine::MethodList& methods) {
    methods.Add("GoNextSceneAfterDelay", [this] { GoNextSceneAfterDelay(); });
}

}  // namespace filiz
