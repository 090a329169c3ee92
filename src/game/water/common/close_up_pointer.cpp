/*
 * Answers two questions for the pointer tools: which camera to cast rays from, and whether the
 * interface covers the pointer.
 */
#include "game/water/common/close_up_pointer.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace filiz {

engine::Camera* DrawingCamera(const engine::Ref<engine::Camera>& taken) {
    engine::Camera* camera = taken.Get();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

engine::Camera* ViewCamera(const engine::Ref<engine::Camera>& taken, engine::World& world) {
    if (engine::Camera* camera = DrawingCamera(taken)) return camera;
    return engine::Camera::main(world);
}

bool PointerOnInterface(engine::World& world, bool touchDevice) {
    const engine::UiSystem* ui = world.FindSystem<engine::UiSystem>();
    // Without an interface system nothing can cover the scene.
    if (!ui) return false;
    const engine::Input& input = world.input();
    // The first finger is tested by its own id; if it is not over the interface, the default
    // pointer still decides.
    if (touchDevice && input.TouchCount() > 0 && ui->IsPointerOverUI(input.GetTouch(0).fingerId)) return true;
    return ui->IsPointerOverUI();
}

}  // namespace filiz
