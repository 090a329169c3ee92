// Pictures of the energy town from where a child walks and from above its square, school and hill, by day and by
// night, for judging by eye; run by hand: filiz_town_shots DIR
#include <fmt/format.h>

#include "app/game_host.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/core/world_controller.h"
#include "game/player/v_third_person_camera.h"
#include "host_pictures.h"
#include "picture_tool.h"
#include "scenes/energy/town_layout.h"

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
    if (!host || !host->StartScene("EnergyScene", error)) {
        fmt::print(stderr, "error: {}\n", error);
        return 1;
    }
    for (int i = 0; i < 30; ++i) host->Frame(1 / 30.0f);
    engine::World& world = host->world();
    if (auto* follow = world.FindObjectOfType<filiz::vThirdPersonCamera>()) follow->SetEnabled(false);
    const View views[] = {
        {"square", {-4, 3.2f, -14}, {18, 1.5f, 8}},   {"cafe", {18, 1.9f, -2}, {18, 2.5f, 16}},
        {"school", {10, 2.2f, -40}, {30, 2.5f, -52}}, {"school_street", {18, 1.9f, -20}, {18, 1.5f, -80}},
        {"east_street", {38, 1.9f, -4}, {100, 5, 0}}, {"hill_path", {72, 1.9f, -3}, {110, 7, 0}},
        {"hill_top", {103, 8.9f, 0}, {120, 7, 0}},    {"from_hill", {122, 9.5f, 4}, {40, 0, -5}},
        {"above", {-30, 60, -110}, {20, 0, -10}},
    };
    engine::Camera* camera = engine::Camera::main(world);
    for (const View& v : views) {
        camera->transform().SetPosition(v.eye);
        camera->transform().LookAt(v.target);
        auto* dayNight = filiz::WorldController::Instance.Get();
        if (dayNight) dayNight->ForceDay();
        for (int i = 0; i < 3; ++i) host->Frame(1 / 30.0f);
        engine::SavePng(host->Screenshot(), fmt::format("{}/town_{}_day.png", dir, v.name));
        if (dayNight) {
            dayNight->ForceNight();
            for (int i = 0; i < 3; ++i) host->Frame(1 / 30.0f);
            engine::SavePng(host->Screenshot(), fmt::format("{}/town_{}_night.png", dir, v.name));
        }
    }
    return 0;
}
