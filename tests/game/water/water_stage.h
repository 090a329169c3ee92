#pragma once
// A level for the home's water close-ups: the quest logic, the score keeper with its flying points, and a main
// camera five metres back from the origin looking along +z. A test builds its mission in `Build`, which runs
// inside the scene's construction so that everything wakes together.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../core/score_display.h"
#include "../quests/quest_scene.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/camera.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/floating_score_manager.h"
#include "game/core/game_manager.h"

namespace water_test {

using namespace engine;
using namespace filiz;

/// An animator whose controller knows these triggers; each leads to a state of the trigger's own name.
inline ControllerPtr TriggerStates(const std::vector<std::string>& triggers) {
    auto controller = std::make_shared<AnimatorController>();
    auto still = std::make_shared<AnimationClip>();
    still->name = "Still";
    std::vector<AnimatorTransition> out;
    for (const std::string& t : triggers) {
        controller->parameters.push_back({t, ParameterType::Trigger});
        AnimatorTransition go{t, {{t, ConditionMode::If}}};
        go.duration = 0;
        out.push_back(go);
    }
    controller->states.push_back({"Idle", still, 1, out});
    for (const std::string& t : triggers) controller->states.push_back({t, still, 1, out});
    return controller;
}

struct WaterStage : quest_test::QuestScene {
    Camera* camera = nullptr;
    /// The quests that the giver hands out in turn: the mission under test first.
    QuestISO* mission = nullptr;
    QuestISO* next = nullptr;
    QuestISO* later = nullptr;

    void SetUp() override { Prefs::Install(nullptr); }
    void TearDown() override { Prefs::Install(nullptr); }

    /// Builds the level with `build` run before anything wakes, then steps the first frame, in which the giver
    /// hands out `mission`.
    void Build(const std::function<void(World&)>& build) {
        mission = &Quest("Mission");
        next = &Quest("Next");
        later = &Quest("Later");
        Load([this, build](QuestGiver& g) {
            World& w = g.world();
            g.questList.push_back(Entry(*mission));
            g.questList.push_back(Entry(*next));
            g.questList.push_back(Entry(*later));
            score_display::Build(w);
            GameObject& eye = w.CreateObject("Main Camera");
            eye.tag = "MainCamera";
            eye.transform().SetPosition({0, 0, -5});
            camera = &eye.AddComponent<Camera>();
            if (build) build(w);
        });
        world.Step(0.02f);
    }

    [[nodiscard]] int Score() const { return GameManager::Instance->Score; }
    /// The player finishes the quest after the mission at once; a stray second completion of the mission would
    /// then hand out the one after.
    void FinishNext() { QuestManager::Instance->RemoveQuest(*next); }

    void Frames(int n, float step = 0.02f) {
        for (int i = 0; i < n; ++i) world.Step(step);
    }
    void Seconds(float seconds, float step = 0.02f) { Frames(static_cast<int>(seconds / step + 0.5f), step); }

    /// A left click where the camera sees the point: pressed in one frame, released in the next.
    void ClickAt(Vec3 worldPoint) {
        const Vec3 screen = camera->WorldToScreenPoint(worldPoint);
        const Vec2 at(screen.x, screen.y);
        world.input().Push({.type = InputEvent::Type::MouseMove, .position = at});
        world.input().Push({.type = InputEvent::Type::MouseDown, .button = MouseButton::Left, .position = at});
        world.Step(0.02f);
        world.input().Push({.type = InputEvent::Type::MouseUp, .button = MouseButton::Left, .position = at});
        world.Step(0.02f);
    }
    void Hold(Key key, bool down) {
        world.input().Push({.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, .key = key});
    }
};

}  // namespace water_test
