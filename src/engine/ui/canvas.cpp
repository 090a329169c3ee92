/*
 * Works out how a canvas is sized on screen and which group settings reach an object. Canvases
 * join the interface system when enabled and leave it when disabled, so only enabled ones are
 * registered. Group state is gathered by walking from the object up its parents.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

// Blends in logarithms, so doubling one side and halving the other cancel out. From 1280x720 to
// 2560x720 at match 0.5, w is 1 and h is 0, giving a scale of about 1.41.
float Canvas::ScaleFor(Vec2 screenSize) const {
    if (renderMode == CanvasRenderMode::WorldSpace) return worldPixelsPerUnit;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1;
    const float w = std::log2(screenSize.x / referenceResolution.x);
    const float h = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(w + (h - w) * Clamp01(matchWidthOrHeight));
}

void Canvas::Awake() {
    RequireRect(gameObject());
}

void Canvas::OnEnable() {
    world().System<UiSystem>().Register(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = world().FindSystem<UiSystem>()) ui->Unregister(*this);
}

GroupState EffectiveGroupState(const GameObject& object) {
    GroupState state;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group && group->enabled()) {
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            if (group->ignoreParentGroups) break;
        }
        // Tested after the group, so a group on the canvas object itself still counts.
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return state;
}

}  // namespace engine
