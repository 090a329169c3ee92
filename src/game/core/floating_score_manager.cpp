/*
 * Runs each score gain as its own routine, so several labels can be in flight at once. The three
 * Spawn methods differ only in how they turn their source into a canvas position; Fly then moves
 * the label and, on arrival, calls GameManager's AddScore, which comes back through
 * UpdateScoreText to refresh the counter.
 */
#include "game/core/floating_score_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"

namespace filiz {

engine::Ref<FloatingScoreManager> FloatingScoreManager::Instance;

void FloatingScoreManager::Awake() {
    // The first instance keeps its place, and a later one destroys itself without touching
    // Instance.
    if (Instance && Instance.Get() != this) {
        world().Destroy(*this);
        return;
    }
    Instance = this;
}

engine::Vec2 FloatingScoreManager::CanvasPositionOf(const engine::RectTransform& element) const {
    const engine::Rect canvas = canvasRectTransform->CanvasRect();
    // Subtracting the centre makes the canvas's middle the origin: with the canvas centre at (960,
    // 540), an element centred at (1760, 1000) gives (800, 460).
    return element.CanvasRect().Center() - canvas.Center();
}

engine::Vec2 FloatingScoreManager::WorldToCanvasPosition(engine::Vec3 worldPoint, engine::Camera* camera) const {
    engine::Camera* cam = camera ? camera : engine::Camera::main(world());
    // With no camera to be found, the flight starts from the canvas's centre.
    if (!cam) return {0, 0};
    const engine::Vec3 screen = cam->WorldToScreenPoint(worldPoint);
    return canvasRectTransform->ScreenToLocal({screen.x, screen.y});
}

void FloatingScoreManager::SpawnScoreEffect(engine::Vec3 worldPoint, int points, engine::Camera* camera) {
    StartRoutine(Fly(WorldToCanvasPosition(worldPoint, camera), points));
}

void FloatingScoreManager::SpawnScoreEffectFromCanvas(engine::Vec2 canvasPoint, int points) {
    StartRoutine(Fly(canvasPoint, points));
}

void FloatingScoreManager::SpawnScoreEffectFromUI(const engine::RectTransform& from, int points) {
    StartRoutine(Fly(CanvasPositionOf(from), points));
}

void FloatingScoreManager::UpdateScoreText(const std::string& text) {
    if (engine::Text* label = scoreTargetUI->gameObject().GetComponentInChildren<engine::Text>(true))
        label->text = text;
}

engine::Routine FloatingScoreManager::Fly(engine::Vec2 start, int points) {
    engine::GameObject& copy = world().Instantiate(floatingScoreTemplate, &canvasRectTransform->transform());
    copy.transform().SetAsLastSibling();
    // The label may be destroyed while the routine waits between frames, so it is held by a Ref
    // and tested before each use; the points are added even if it is gone.
    engine::Ref<engine::GameObject> label(copy);
    if (engine::Text* text = copy.GetComponentInChildren<engine::Text>()) text->text = "+" + std::to_string(points);
    // The label is placed from the canvas's centre, so that its position and the counter's share one frame
    // whatever their anchors, and it lands on the counter at every window size.
    engine::RectTransform& rect = engine::RequireRect(copy);
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.anchoredPosition = start;
    const engine::Vec2 end = CanvasPositionOf(*scoreTargetUI);
    float elapsed = 0;
    while (true) {
        // Testing before the division below lets a duration of 0 finish at once. With a duration
        // of 1 and frames of 0.4 s, t runs 0.4, 0.8, 1, and the points come on the following
        // frame.
        if (elapsed >= animationDuration) {
            if (label) world().Destroy(*label);
            GameManager::Instance->AddScore(points);
            co_return;
        }
        elapsed += world().time().deltaTime;
        const float t = engine::Clamp01(elapsed / animationDuration);
        if (label) engine::RequireRect(*label).anchoredPosition = start + (end - start) * t;
        co_await engine::NextFrame();
    }
}

}  // namespace filiz
