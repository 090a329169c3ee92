// Pictures of the terrain garden of the benchmark by day, from a child's eye and from above; for judging the
// ground, trees and grass by eye, run by hand: filiz_garden_shots DIR
#include <fmt/format.h>

#include "app/game_host.h"
#include "engine/core/allocator.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/terrain/terrain.h"
#include "picture_tool.h"
#include "scenes/common/bench_scenes.h"

// Runs the garden scene in an offscreen host and saves three PNG pictures into the given folder.
// The first is taken through the camera as the scene has it, so it must come before the loop that
// moves that same camera to two further viewpoints. A bad folder argument ends the run with 2, a
// failed start or a missing object with 1.
int main(int argc, char** argv) {
    std::string dir;
    if (!filiz::PictureFolder(argc, argv, "", dir)) return 2;
    engine::TuneAllocator();
    std::string error;
    auto host = filiz::GameHost::Create(filiz::HostSettings::Offscreen(), error);
    if (!host) {
        fmt::print(stderr, "error: {}\n", error);
        return 1;
    }
    filiz::AddBenchScenes(host->world().catalog());
    if (!host->StartScene(filiz::kTerrainGardenScene, error)) {
        fmt::print(stderr, "error: {}\n", error);
        return 1;
    }
    // Thirty steps of 1/30 s give the scene one second of game time before the first picture.
    for (int i = 0; i < 30; ++i) host->Frame(1 / 30.0f);
    engine::SavePng(host->Screenshot(), fmt::format("{}/garden_child.png", dir));

    engine::GameObject* eye = host->world().Find("Camera");
    engine::GameObject* garden = host->world().Find("Garden");
    if (!eye || !garden) return 1;
    const auto& terrain = *garden->GetComponent<engine::Terrain>();
    // The camera stands at `from` and looks at `to`: garden_above looks 42 down over 50 along z,
    // about 40 degrees below level.
    struct View {
        const char* name;
        engine::Vec3 from, to;
    } views[] = {
        {"garden_above", {48, 42, -6}, {48, 0, 44}},
        {"garden_pond", terrain.GroundPoint({20, 0, 44}) + engine::Vec3(0, 1.5f, 0), terrain.GroundPoint({30, 0, 58})},
    };
    for (const View& v : views) {
        eye->transform().SetPosition(v.from);
        // Aimed after the move, since the direction to `to` depends on where the camera stands.
        eye->transform().LookAt(v.to);
        for (int i = 0; i < 3; ++i) host->Frame(1 / 30.0f);
        engine::SavePng(host->Screenshot(), fmt::format("{}/{}.png", dir, v.name));
    }
    return 0;
}
