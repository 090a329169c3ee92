#include "game/menus/world_to_canvas_position.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace filiz {

namespace {

/// The anchored position that puts the element's pivot on a screen point, whatever its anchors: the point in its
/// parent's rectangle (the canvas's when it has no other) less the anchors' reference point there.
engine::Vec2 AnchoredPositionAt(engine::Vec2 screenPoint, const engine::RectTransform& canvas,
                                const engine::RectTransform& element) {
    const engine::Transform* parentTransform = element.transform().parent();
    const engine::RectTransform* parent =
        parentTransform ? parentTransform->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!parent) parent = &canvas;
    const engine::Rect area = parent->rect();
    const engine::Vec2 anchor =
        area.Min() + area.Size() * (element.anchorMin + (element.anchorMax - element.anchorMin) * element.pivot);
    return parent->ScreenToLocal(screenPoint) - anchor;
}

}  // namespace

void WorldToCanvasPosition::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main(world());
    if (!canvasRect)
        if (engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>())
            canvasRect = canvas->gameObject().GetComponent<engine::RectTransform>();
}

void WorldToCanvasPosition::Update() {
    engine::Transform* followed = target.Get();
    engine::RectTransform* canvas = canvasRect.Get();
    engine::RectTransform* element = uiElement.Get();
    engine::Camera* camera = mainCamera.Get();
    if (!followed || !canvas || !element || !camera) return;
    const engine::Vec3 screen = camera->WorldToScreenPoint(followed->position());
    // These lines come every frame, so they stay at the information level that only a verbose console shows.
    if (screen.z < 0) {
        engine::LogInfo("Target is behind the camera, hiding UI element. ({:.2f}, {:.2f}, {:.2f})", screen.x, screen.y,
                        screen.z);
        element->gameObject().SetActive(false);
        return;
    }
    element->gameObject().SetActive(true);
    const engine::Vec2 local = canvas->ScreenToLocal({screen.x, screen.y});
    engine::LogInfo("Target is bal bla ({:.2f}, {:.2f})", local.x, local.y);
    element->anchoredPosition = AnchoredPositionAt({screen.x, screen.y}, *canvas, *element);
}

}  // namespace filiz
