/*
 * Keeps a running average of the frame rate and shows it in one of three ways. Update folds in the
 * newest frame and, in the two label modes, writes the text; OnGUI draws only in overlay mode.
 * Both take their colour from ThresholdColor, as tags inside a label's text or as the overlay's
 * style colour.
 */
#include "game/core/fps_counter.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/overlay.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace filiz {

void FPSCounter::Awake() {
    // Auto is settled once, here, so a label assigned later does not change the mode.
    if (displayMode == DisplayMode::Auto) displayMode = uiText ? DisplayMode::UiText : DisplayMode::Overlay;
    if (engine::Text* t = uiText.Get()) t->fontSize = static_cast<float>(fontSize);
}

void FPSCounter::AddFrame(float dt) {
    const float f = 1.0f / std::max(dt, 0.0001f);
    // Moves the average part of the way to the new rate: from 60, a frame of 0.05 s (20 FPS) at
    // weight 0.08 gives 60 - 40 * 0.08 = 56.8.
    fpsSmooth += (f - fpsSmooth) * std::clamp(smoothing, 0.0f, 1.0f);
}

int FPSCounter::RoundedFps() const {
    return engine::RoundToEven(fpsSmooth);
}

engine::Color FPSCounter::ThresholdColor() const {
    const int n = RoundedFps();
    // The rounded number is compared, so the colour agrees with the figure shown: 59.6 reads as 60
    // and is green by default.
    if (n >= greenThreshold) return greenColor;
    if (n < yellowThreshold) return redColor;
    return yellowColor;
}

std::string FPSCounter::PlainText() const {
    // The time is derived from the average, not from the last frame: 60 FPS gives 16.7 ms.
    const float ms = 1000.0f / std::max(fpsSmooth, 0.0001f);
    return showMs ? fmt::format("{} FPS ({:.1f} ms)", RoundedFps(), ms) : fmt::format("{} FPS", RoundedFps());
}

std::string FPSCounter::BuildText() const {
    if (displayMode != DisplayMode::UiText && displayMode != DisplayMode::StyledText) return PlainText();
    const std::string open = "<color=#" + ThresholdColor().ToHexRGB() + ">";
    const float ms = 1000.0f / std::max(fpsSmooth, 0.0001f);
    return showMs ? fmt::format("{}{} FPS ({:.1f} ms){}", open, RoundedFps(), ms, "</color>")
                  : fmt::format("{}{} FPS{}", open, RoundedFps(), "</color>");
}

void FPSCounter::Update() {
    // Unscaled time keeps the figure true when the game's time is slowed or stopped.
    AddFrame(world().time().unscaledDeltaTime);
    const std::string text = BuildText();
    if (displayMode == DisplayMode::UiText) {
        if (engine::Text* t = uiText.Get()) t->text = text;
    } else if (displayMode == DisplayMode::StyledText) {
        if (engine::Text* t = styledText.Get()) t->text = text;
    }
}

void FPSCounter::OnGUI() {
    if (displayMode != DisplayMode::Overlay) return;
    engine::Overlay& overlay = world().System<engine::UiSystem>().overlay();
    engine::GuiStyle style = engine::Overlay::DefaultLabelStyle();
    style.fontSize = static_cast<float>(std::max(10, fontSize));
    style.textColor = ThresholdColor();
    style.rich = true;
    const std::string text = PlainText();
    const engine::Vec2 size = overlay.CalcSize(text, style);
    const engine::Vec2 at = overlayPosition;
    if (showBackground) {
        const engine::Color previous = overlay.color;
        // The box is 12 wider and 8 taller than the text, which leaves the label drawn at (6, 4)
        // inside it an equal margin on opposite sides.
        overlay.DrawTexture({at.x, at.y, size.x + 12, size.y + 8}, 0, backgroundColor);
        overlay.color = previous;
    }
    overlay.Label({at.x + 6, at.y + 4, size.x, size.y}, text, style);
}

}  // namespace filiz
