#include "game/menus/game_hover_quest.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace filiz {

void Game_HoverQuest::Start() {
    rectTransform = gameObject().GetComponent<engine::RectTransform>();
    // An element's rect transform scales through its object's transform, so both give the same scale.
    originalScale = transform().localScale();
}

void Game_HoverQuest::OnPointerEnter(engine::PointerEventData& /*e*/) {
    ChangeTo({originalScale.x * hoverScale.x, originalScale.y * hoverScale.y, originalScale.z});
}

void Game_HoverQuest::OnPointerExit(engine::PointerEventData& /*e*/) {
    ChangeTo(originalScale);
}

void Game_HoverQuest::ChangeTo(engine::Vec3 target) {
    if (scaleRoutine) StopRoutine(scaleRoutine);
    scaleRoutine = {};
    // The routine's first step runs here, in the frame of the pointer event.
    const engine::RoutineHandle handle = StartRoutine(ScaleTo(target));
    if (handle) scaleRoutine = handle;
}

engine::Routine Game_HoverQuest::ScaleTo(engine::Vec3 target) {
    const engine::Vec3 start = transform().localScale();
    float elapsed = 0;
    while (elapsed < animationDuration) {
        elapsed += world().time().deltaTime;
        const float u = std::clamp(elapsed / animationDuration, 0.0f, 1.0f);
        const float s = u * u * (3 - 2 * u);
        transform().SetLocalScale(start + (target - start) * s);
        co_await engine::NextFrame();
    }
    transform().SetLocalScale(target);
    scaleRoutine = {};
}

}  // namespace filiz
