#include "scenes/common/bench_scenes.h"

#include "art/kit/shapes.h"
#include "art/palette.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "scenes/common/outdoor_light.h"

namespace filiz {

void AddBenchScenes(engine::SceneCatalog& catalog) {
    catalog.Add({kLitPlaneScene, nullptr, [](engine::World& world, const std::shared_ptr<void>&) {
                     world.System<engine::RenderSystem>().environment() = DayLight();
                     engine::GameObject& plane = world.CreateObject("Plane");
                     plane.isStatic = true;
                     plane.AddComponent<engine::MeshRenderer>(
                         std::make_shared<engine::Mesh>(kit::BevelBox({40, 0.1f, 40}, 0, palette::kLeaf)));
                     engine::GameObject& eye = world.CreateObject("Camera");
                     eye.tag = "MainCamera";
                     eye.AddComponent<engine::Camera>();
                     eye.transform().SetPosition({0, 4, -12});
                     eye.transform().LookAt({0, 0, 0});
                 }});
}

}  // namespace filiz
