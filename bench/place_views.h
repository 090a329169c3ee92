#pragma once
// The common body of the tools that photograph a level from fixed points: the level started unseen, the follow
// camera let go, and one picture a view, by day only or by day and by night.
#include <fmt/format.h>

#include <functional>
#include <span>
#include <string>

#include "app/game_host.h"
#include "engine/core/allocator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/core/world_controller.h"
#include "game/player/v_third_person_camera.h"
#include "picture_tool.h"

namespace filiz {

struct PlaceView {
    const char* name;
    engine::Vec3 eye;
    engine::Vec3 target;
};

struct PlaceViews {
    const char* scene;
    const char* prefix;  ///< of every picture's file name
    std::span<const PlaceView> views;
    bool dayAndNight = false;
    /// Pictures that no fixed point gives, taken after the views.
    std::function<void(GameHost&, engine::Camera&, const std::string& dir)> more;
};

/// Reads `TOOL DIR`, takes the pictures into DIR and returns the exit code.
inline int ShootPlaceViews(int argc, char** argv, const PlaceViews& place) {
    std::string dir;
    if (!PictureFolder(argc, argv, "", dir)) return 2;
    engine::TuneAllocator();
    std::string error;
    auto host = GameHost::Create(HostSettings::Offscreen(), error);
    if (!host || !host->StartScene(place.scene, error)) {
        fmt::print(stderr, "error: {}\n", error);
        return 1;
    }
    // Long enough for the welcome to have gone, so that it hides nothing.
    for (int i = 0; i < 300; ++i) host->Frame(1 / 30.0f);
    engine::World& world = host->world();
    if (auto* follow = world.FindObjectOfType<vThirdPersonCamera>()) follow->SetEnabled(false);
    engine::Camera* camera = engine::Camera::main(world);
    const auto shoot = [&](const std::string& name) {
        for (int i = 0; i < 3; ++i) host->Frame(1 / 30.0f);
        engine::SavePng(host->Screenshot(), fmt::format("{}/{}_{}.png", dir, place.prefix, name));
    };
    for (const PlaceView& v : place.views) {
        camera->transform().SetPosition(v.eye);
        camera->transform().LookAt(v.target);
        WorldController* dayNight = place.dayAndNight ? WorldController::Instance.Get() : nullptr;
        if (!dayNight) {
            shoot(v.name);
            continue;
        }
        dayNight->ForceDay();
        shoot(std::string(v.name) + "_day");
        dayNight->ForceNight();
        shoot(std::string(v.name) + "_night");
    }
    if (place.more) place.more(*host, *camera, dir);
    return 0;
}

}  // namespace filiz
