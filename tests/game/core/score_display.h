#pragma once
// The score's corner of a level's interface, as tests build it: a canvas with the counter and the flying score
// that lands on it, and the game manager that keeps the score.
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/floating_score_manager.h"
#include "game/core/game_manager.h"

namespace score_display {

/// Builds the corner in `w`; returns the counter's text.
inline engine::Text& Build(engine::World& w) {
    using namespace engine;
    GameObject& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    RectTransform& canvasRect = RequireRect(canvas);
    GameObject& score = w.CreateObject("Score", &canvas.transform());
    RectTransform& scoreRect = RequireRect(score);
    scoreRect.Place({1, 1}, {-100, -40}, {160, 56});
    Text& counter = score.AddComponent<Text>();
    auto& flying = canvas.AddComponent<filiz::FloatingScoreManager>();
    flying.canvasRectTransform = canvasRect;
    flying.scoreTargetUI = scoreRect;
    flying.floatingScoreTemplate = Template("Flying score", [](GameObject& o) {
        RequireRect(o);
        o.AddComponent<Text>();
    });
    w.CreateObject("Game").AddComponent<filiz::GameManager>();
    return counter;
}

}  // namespace score_display
