#include "game/menus/camera_finder.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace filiz {

void CameraFinder::Start() {
    std::vector<engine::Camera*> cameras;
    for (engine::Camera* camera : world().FindObjectsOfType<engine::Camera>())
        if (camera->enabled()) cameras.push_back(camera);
    engine::LogInfo("[CameraFinder] Sahnedeki kamera sayısı: {}", cameras.size());
    // This engine has one drawing path, with no per-camera render type or camera stack to report.
    for (const engine::Camera* camera : cameras)
        engine::LogInfo("Kamera: {} | Aktif: {}", camera->gameObject().name, camera->enabled() ? "True" : "False");
}

}  // namespace filiz
