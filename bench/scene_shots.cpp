// Pictures of the game's scenes as the game builds them, by day and, where a scene has night, by night; for
// judging by eye, run by hand: filiz_scene_shots DIR [SCENE...]
#include <fmt/format.h>

#include <filesystem>

#include "app/game_host.h"
#include "engine/core/allocator.h"
#include "engine/render/renderer.h"
#include "game/core/world_controller.h"
#include "host_pictures.h"
#include "picture_tool.h"
#include "scenes/scene_list.h"

int main(int argc, char** argv) {
    std::string dir;
    if (!filiz::PictureFolder(argc, argv, " [SCENE...]", dir)) return 2;
    engine::TuneAllocator();
    std::string error;
    auto host = filiz::GameHost::Create(filiz::HostSettings::Offscreen(), error);
    if (!host) {
        fmt::print(stderr, "error: {}\n", error);
        return 1;
    }
    std::vector<std::string> scenes(argv + 2, argv + argc);
    if (scenes.empty()) scenes.push_back(filiz::FirstSceneName());
    for (const std::string& scene : scenes) {
        if (!host->StartScene(scene, error)) {
            fmt::print(stderr, "error: {}\n", error);
            return 1;
        }
        for (int i = 0; i < 90; ++i) host->Frame(1 / 30.0f);
        engine::SavePng(host->Screenshot(), fmt::format("{}/{}_day.png", dir, scene));
        if (filiz::WorldController* dayNight = filiz::WorldController::Instance.Get()) {
            dayNight->ForceNight();
            for (int i = 0; i < 3; ++i) host->Frame(1 / 30.0f);
            engine::SavePng(host->Screenshot(), fmt::format("{}/{}_night.png", dir, scene));
            dayNight->ForceDay();
        }
    }
    return 0;
}
