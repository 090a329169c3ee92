// Pictures of Greenholm from where a child walks and from above, for judging by eye; run by hand:
// filiz_city_shots DIR
#include <fmt/format.h>

#include "app/game_host.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/player/v_third_person_camera.h"
#include "host_pictures.h"
#include "picture_tool.h"

namespace {

struct View {
    const char* name;
    engine::Vec3 eye;
    engine::Vec3 target;
};

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    if (!filiz::PictureFolder(argc, argv, "", dir)) return 2;
    filiz::TuneAllocator();
    std::string error;
    auto host = filiz::GameHost::Create(filiz::HostSettings::Offscreen(), error);
    if (!host || !host->StartScene("Greenholm", error)) {
        fmt::print(stderr, "error: {}\n", error);
        return 1;
    }
    // Long enough for the welcome to have gone, so that it hides nothing.
    for (int i = 0; i < 300; ++i) host->Frame(1 / 30.0f);
    engine::World& world = host->world();
    if (auto* follow = world.FindObjectOfType<filiz::vThirdPersonCamera>()) follow->SetEnabled(false);
    const View views[] = {
        {"tram_stop", {22, 2.2f, 8}, {8, 1.6f, 12}},
        {"main_street", {30, 2.0f, 11}, {70, 3, 2}},
        {"shops", {40, 1.8f, 9}, {46, 3.5f, -2}},
        {"park", {30, 2.5f, 18}, {20, 1, 45}},
        {"playground", {18, 2.2f, 40}, {8, 1, 30}},
        {"yard", {78, 2.2f, 26}, {64, 1.5f, 34}},
        {"bins", {71, 2.2f, 30}, {71, 0.8f, 20}},
        {"garden", {27, 2.5f, 66}, {27, 0.5f, 80}},
        {"zero_waste_house", {86, 2.0f, 50}, {86, 4, 64}},
        {"quiet_lane", {60, 2.0f, 52}, {100, 3, 52}},
        {"little_square", {90, 2.2f, 18}, {104, 2, 40}},
        {"lane", {54, 2.0f, 16}, {54, 2, 80}},
        {"above", {55, 70, -50}, {55, 0, 45}},
    };
    engine::Camera* camera = engine::Camera::main(world);
    for (const View& v : views) {
        camera->transform().SetPosition(v.eye);
        camera->transform().LookAt(v.target);
        for (int i = 0; i < 3; ++i) host->Frame(1 / 30.0f);
        engine::SavePng(host->Screenshot(), fmt::format("{}/city_{}.png", dir, v.name));
    }
    return 0;
}
