#pragma once
// A school garden of build plots in rows of four, each with its own light and material, over flat ground: the mission
// controller with its two labels and layout store, the selection panel, and templates for the hive (with its
// bee), the lavender and the daisy. The giver hands out the garden's quest on the first frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../quests/quest_scene.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/text.h"
#include "game/core/localization_title_setter.h"
#include "game/garden/bees/bee_behavior.h"
#include "game/garden/bees/bee_hive.h"
#include "game/garden/bees/bee_hive_controller.h"
#include "game/garden/bees/bee_hive_saver.h"
#include "game/garden/bees/garden_selection_controller.h"
#include "game/garden/bees/lavander.h"
#include "game/garden/bees/table_interactable.h"

namespace garden_test {

using namespace engine;
using namespace filiz;

inline constexpr int kBeeLayer = 10;
/// Plots this far apart: a bee resting at one does not push a bee arriving at the next.
inline constexpr float kPlotSpacing = 4;

struct BeeGarden : quest_test::QuestScene {
    BeeHiveController* garden = nullptr;
    GardenSelectionController* panel = nullptr;
    BeeHiveSaver* saver = nullptr;
    std::vector<TableInteractable*> plots;
    QuestISO* mission = nullptr;
    QuestISO* next = nullptr;
    int wins = 0;

    void SetUp() override { Prefs::Install(nullptr); }
    void TearDown() override { Prefs::Install(nullptr); }

    static Template HiveTemplate() {
        return Template("Hive", [](GameObject& root) {
            root.AddComponent<BeeHive>();
            GameObject& bee = root.world().CreateObject("Bee", &root.transform());
            bee.layer = kBeeLayer;
            bee.AddComponent<SphereCollider>(0.2f).isTrigger = true;
            bee.AddComponent<BeeBehavior>().beeLayer = 1u << kBeeLayer;
        });
    }
    static Template FlowerTemplate() {
        return Template("Lavender", [](GameObject& root) { root.AddComponent<Lavander>(); });
    }
    static Template DaisyTemplate() {
        return Template("Daisy", [](GameObject&) {});
    }

    static LocalizationTitleSetter& Label(World& w, const char* name) {
        GameObject& o = w.CreateObject(name);
        o.AddComponent<Text>();
        auto& label = o.AddComponent<LocalizationTitleSetter>();
        label.Titles.push_back({LocalizedString{}, "count", "0"});
        return label;
    }

    /// Builds the garden with `count` plots, four to a row, and steps the first frame.
    void Build(int count) {
        mission = &Quest("Bees");
        next = &Quest("Next");
        Load([this, count](QuestGiver& g) {
            World& w = g.world();
            g.questList.push_back(Entry(*mission));
            g.questList.push_back(Entry(*next));
            GameObject& ground = w.CreateObject("Ground");
            ground.transform().SetPosition({0, -0.5f, 0});
            ground.AddComponent<BoxCollider>(Vec3(200, 1, 200));

            GameObject& controller = w.CreateObject("Bee garden");
            garden = &controller.AddComponent<BeeHiveController>();
            garden->myQuest = mission;
            garden->BeePolonize = Label(w, "Pollinated");
            garden->DaisyCount = Label(w, "Daisies");
            saver = &controller.AddComponent<BeeHiveSaver>();
            garden->saver = saver;
            garden->OnMissionEndEvent.ConnectForever([this] { ++wins; });

            GameObject& selection = w.CreateObject("Selection");
            panel = &selection.AddComponent<GardenSelectionController>();
            GameObject& area = w.CreateObject("Cards", &selection.transform());
            area.SetActive(false);
            panel->SelectionArea = area;

            for (int i = 0; i < count; ++i) {
                GameObject& o = w.CreateObject("Plot " + std::to_string(i));
                o.transform().SetPosition(
                    {kPlotSpacing * static_cast<float>(i % 4), 0, kPlotSpacing * static_cast<float>(i / 4)});
                auto& plot = o.AddComponent<TableInteractable>();
                GameObject& spawn = w.CreateObject("Spawn", &o.transform());
                spawn.transform().SetLocalPosition({0, 0.5f, 0});
                plot.openAbleObjects = {{kPlotHive, HiveTemplate(), spawn.transform()},
                                        {kPlotFlower, FlowerTemplate(), spawn.transform()},
                                        {kPlotDaisy, DaisyTemplate(), spawn.transform()}};
                GameObject& lamp = w.CreateObject("Light", &o.transform());
                plot.MyInteractionLight = lamp.AddComponent<Light>();
                lamp.SetActive(false);
                plot.highlightMaterial = std::make_shared<Material>("Plot " + std::to_string(i));
                plots.push_back(&plot);
                garden->tables.emplace_back(plot);
            }
        });
    }

    /// The player leaves and comes back: the same garden is made afresh, and only the store remembers.
    void Revisit() {
        plots.clear();
        wins = 0;
        ASSERT_TRUE(world.LoadSceneNow("Level"));
        world.Step(0.02f);
    }

    /// Builds on each plot in turn, as the restore and the cards do.
    void Lay(const std::vector<int>& ids) {
        for (size_t i = 0; i < ids.size(); ++i) plots[i]->SetSelectedObject(ids[i]);
        world.Step(0.02f);
    }
    [[nodiscard]] std::vector<int> Layout() const {
        std::vector<int> ids;
        for (const TableInteractable* p : plots) ids.push_back(p->SelectedID);
        return ids;
    }
    [[nodiscard]] int Buildings() const {
        int n = 0;
        for (const TableInteractable* p : plots) n += p->Builded ? 1 : 0;
        return n;
    }
    [[nodiscard]] std::string DaisyLabel() const { return garden->DaisyCount->Titles.back().ReplacedText; }
    [[nodiscard]] Color DaisyColor() const { return garden->DaisyCount->PlaceableText->color; }
};

}  // namespace garden_test
