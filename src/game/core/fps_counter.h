#pragma once
// A smoothed frame rate, coloured by thresholds, drawn over the screen or written into a label.
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace filiz {

class FPSCounter : public engine::Component {
public:
    enum class DisplayMode { Auto = 0, Overlay = 1, UiText = 2, StyledText = 3 };

    DisplayMode displayMode = DisplayMode::Auto;
    engine::Ref<engine::Text> uiText;
    /// The label of the styled mode, which gets the coloured text.
    engine::Ref<engine::Text> styledText;
    engine::Vec2 overlayPosition{10, 10};  ///< pixels from the screen's top left
    int fontSize = 18;                     ///< the overlay uses at least 10
    bool showMs = true;
    bool showBackground = true;
    float smoothing = 0.08f;   ///< weight of the newest frame, 0 to 1
    int greenThreshold = 60;   ///< at or above: green
    int yellowThreshold = 30;  ///< below: red
    engine::Color greenColor{0.15f, 0.9f, 0.2f, 1};
    engine::Color yellowColor{1, 0.87f, 0, 1};
    engine::Color redColor{1, 0.2f, 0.2f, 1};
    engine::Color backgroundColor{0, 0, 0, 0.45f};
    float fpsSmooth = 60;

    /// The counter's text for its mode: coloured with tags for labels, plain for the overlay.
    [[nodiscard]] std::string BuildText() const;
    [[nodiscard]] engine::Color ThresholdColor() const;
    [[nodiscard]] int RoundedFps() const;
    /// Folds one frame's length into the running average; a zero length counts as 0.0001 s.
    void AddFrame(float unscaledDeltaTime);

    void Awake() override;
    void Update() override;
    void OnGUI() override;

private:
    [[nodiscard]] std::string PlainText() const;
};

}  // namespace filiz
