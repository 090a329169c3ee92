/*
 * Draws the overlay while a load runs: a box, a bold title with the scene name, and under it the
 * lines that UpdateOverlay last stored in _overlayLines. Nothing is measured here, so the figures
 * change only when Update refreshes them, on each 60th frame of a load.
 */
#include <fmt/format.h>

#include "engine/core/device_info.h"
#include "engine/scene/world.h"
#include "engine/ui/overlay.h"
#include "engine/ui/ui_system.h"
#include "game/core/scene_load_manager.h"

namespace filiz {

// The live figures of a running load, over everything.
void SceneLoadManager::OnGUI() {
    if (!showDebugOverlay || !_isLoading) return;
    engine::Overlay& overlay = world().System<engine::UiSystem>().overlay();
    const engine::Vec2 screen = world().input().ScreenSize();
    const OverlayMetrics m = MetricsForDensity(engine::CurrentDeviceInfo().screenDpi);
    const auto margin = static_cast<float>(m.margin);
    const auto line = static_cast<float>(m.lineHeight);
    engine::GuiStyle style = engine::Overlay::DefaultLabelStyle();
    style.fontSize = static_cast<float>(m.fontSize);
    style.textColor = {1, 1, 1, 1};
    style.rich = true;
    const float lines = static_cast<float>(_overlayLines.size());
    overlay.Box({margin, margin, screen.x - 2 * margin, 2 * margin + line * (lines + 2)});
    overlay.Label({2 * margin, margin + static_cast<float>(m.lineHeight / 2), screen.x, line},
                  "<b>SCENE LOAD DEBUG - " + _currentSceneName + "</b>", style);
    float y = margin + line + static_cast<float>(m.lineHeight / 2);
    for (const std::string& text : _overlayLines) {
        overlay.Label({2 * margin, y, screen.x, line}, text, style);
        y += line;
    }
}

}  // namespace filiz
