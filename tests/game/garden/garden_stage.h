#pragma once
// A patch of the school garden for its missions: a flat navigable lawn, the quest logic with the mission's quest
// and two after it, the message panel, the animal screen that slides in, and the path guide with the character
// at one corner. A test builds its mission in `Build`, inside the scene's construction, so everything wakes
// together.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../message_panel_stage.h"
#include "../quests/quest_scene.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/screen_animation.h"
#include "game/player/path_controller.h"

namespace garden_test {

using namespace engine;
using namespace filiz;

struct GardenStage : quest_test::QuestScene {
    QuestISO* mission = nullptr;
    QuestISO* next = nullptr;
    QuestISO* later = nullptr;
    std::unique_ptr<filiz::testing::MessagePanelStage> messages;
    ScreenAnimation* screen = nullptr;
    PathController* guide = nullptr;

    void Build(const std::function<void(World&)>& build) {
        mission = &Quest("Mission");
        next = &Quest("Next");
        later = &Quest("Later");
        Load([this, build](QuestGiver& g) {
            World& w = g.world();
            g.questList.push_back(Entry(*mission));
            g.questList.push_back(Entry(*next));
            g.questList.push_back(Entry(*later));
            GameObject& lawn = w.CreateObject("Lawn");
            lawn.transform().SetPosition({0, -0.1f, 0});
            lawn.AddComponent<BoxCollider>(Vec3{40, 0.2f, 40});
            messages = std::make_unique<filiz::testing::MessagePanelStage>(w);
            GameObject& canvas = messages->panel->transform().parent()->gameObject();
            GameObject& open = w.CreateObject("Open position", &canvas.transform());
            RequireRect(open).Place({0, 0.5f}, {0, 0}, {400, 600});
            GameObject& panel = w.CreateObject("Animal screen", &canvas.transform());
            RequireRect(panel).Place({0, 0.5f}, {0, 0}, {400, 600});
            screen = &panel.AddComponent<ScreenAnimation>();
            screen->EndPos = open.GetComponent<RectTransform>();
            GameObject& character = w.CreateObject("Character");
            character.transform().SetPosition({-15, 0, -15});
            GameObject& line = w.CreateObject("Path line");
            line.AddComponent<LineRenderer>();
            line.SetActive(false);
            guide = &w.CreateObject("Path guide").AddComponent<PathController>();
            guide->PlayerPos = character.transform();
            guide->lineRenderer = line.GetComponent<LineRenderer>();
            if (build) build(w);
            w.System<NavigationSystem>().BakeNow();
        });
    }

    void Frames(int n, float step = 0.02f) {
        for (int i = 0; i < n; ++i) world.Step(step);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }
    [[nodiscard]] Transform* GuideTarget() const { return guide->TargetMission.Get(); }
    [[nodiscard]] std::string Prompt() const { return messages->Shown(); }
};

}  // namespace garden_test
