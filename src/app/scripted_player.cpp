#include "app/scripted_player.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/render/renderer.h"
#include "scenes/scene_list.h"

namespace filiz {

namespace {
constexpr double kLookSeconds = 5.0;  ///< game time spent in a scene that has no quests to play
}

int ScriptedPlayer::Run() {
    std::vector<std::string> scenes;
    if (!options_.scene.empty()) {
        scenes.push_back(options_.scene);
    } else {
        const auto& catalog = host_.world().catalog();
        for (int i = 0; i < catalog.Count(); ++i) scenes.push_back(catalog.PathAt(i).substr(7));
    }
    for (const std::string& scene : scenes)
        if (!PlayScene(scene)) return 2;
    if (options_.monkeySeconds > 0) Monkey(options_.monkeySeconds);
    return 0;
}

void ScriptedPlayer::Frame() {
    host_.Frame(1.0f / static_cast<float>(options_.fps));
}

void ScriptedPlayer::Shot(const std::string& scene, const std::string& moment) {
    if (options_.shotsDir.empty()) return;
    std::filesystem::create_directories(options_.shotsDir);
    engine::SavePng(host_.Screenshot(), fmt::format("{}/{}_{}.png", options_.shotsDir, scene, moment));
}

bool ScriptedPlayer::PlayScene(const std::string& name) {
    std::string error;
    if (!host_.StartScene(name, error)) {
        fmt::print(stderr, "error: {}\n", error);
        return false;
    }
    const int frames = static_cast<int>(kLookSeconds * options_.fps);
    for (int i = 0; i < frames; ++i) {
        Frame();
        if (i == 1) Shot(name, "approach");
        if (i == frames / 2) Shot(name, "play");
    }
    Shot(name, "end");
    fmt::print("scene {}: looked around for {:.0f} s of game time; it has no quests yet\n", name, kLookSeconds);
    return true;
}

void ScriptedPlayer::Monkey(double seconds) {
    engine::World& world = host_.world();
    engine::Random& dice = world.random();
    const engine::Key keys[] = {engine::Key::W, engine::Key::A,     engine::Key::S,  engine::Key::D,
                                engine::Key::E, engine::Key::Space, engine::Key::Up, engine::Key::Left,
                                engine::Key::H, engine::Key::Escape};
    const engine::Vec2 screen = world.input().ScreenSize();
    const int frames = static_cast<int>(seconds * options_.fps);
    for (int i = 0; i < frames; ++i) {
        engine::InputEvent e;
        switch (dice.Range(0, 4)) {
            case 0:
                e.type = dice.Value() < 0.5f ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp;
                e.key = keys[dice.Range(0, static_cast<int>(std::size(keys)))];
                break;
            case 1:
                e.type = engine::InputEvent::Type::MouseMove;
                e.position = {dice.Range(0.0f, screen.x), dice.Range(0.0f, screen.y)};
                break;
            case 2:
                e.type = dice.Value() < 0.5f ? engine::InputEvent::Type::MouseDown : engine::InputEvent::Type::MouseUp;
                e.position = world.input().MousePosition();
                break;
            default:
                e.type = engine::InputEvent::Type::MouseMotion;
                e.delta = {dice.Range(-20.0f, 20.0f), dice.Range(-20.0f, 20.0f)};
        }
        world.input().Push(e);
        Frame();
    }
    fmt::print("monkey: {:.0f} s of random keys and clicks\n", seconds);
}

}  // namespace filiz
