#pragma once
// Shows every score gain: a "+N" label flies from where the points were earned to the score counter in a
// second, and only when it arrives are the points added.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace filiz {

class FloatingScoreManager : public engine::Component {
public:
    static engine::Ref<FloatingScoreManager> Instance;

    engine::Ref<engine::RectTransform> canvasRectTransform;
    engine::Template floatingScoreTemplate;  ///< a label; copied for each flight
    engine::Ref<engine::RectTransform> scoreTargetUI;
    float animationDuration = 1.0f;  ///< seconds

    /// Starts a flight from where `camera` (the main camera when null) sees the point.
    void SpawnScoreEffect(engine::Vec3 worldPoint, int points, engine::Camera* camera = nullptr);
    /// Starts a flight from a point in the canvas's own coordinates (from its centre).
    void SpawnScoreEffectFromCanvas(engine::Vec2 canvasPoint, int points);
    /// Starts a flight from an element's place on the canvas.
    void SpawnScoreEffectFromUI(const engine::RectTransform& from, int points);
    void UpdateScoreText(const std::string& text);
    /// The point as the camera sees it, in the canvas's own coordinates.
    [[nodiscard]] engine::Vec2 WorldToCanvasPosition(engine::Vec3 worldPoint, engine::Camera* camera) const;
    /// An element's centre in the canvas's own coordinates.
    [[nodiscard]] engine::Vec2 CanvasPositionOf(const engine::RectTransform& element) const;

    void Awake() override;

private:
    engine::Routine Fly(engine::Vec2 start, int points);
};

}  // namespace filiz
