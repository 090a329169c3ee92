#pragma once
// The message panel as a level has it, for rules that show their prompts in it, and the game's words for a test.
#include <map>
#include <memory>
#include <string>

#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/ui_controller.h"

namespace filiz::testing {

struct MessagePanelStage {
    engine::GameObject* panel = nullptr;
    engine::Text* label = nullptr;

    explicit MessagePanelStage(engine::World& world) {
        engine::GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        panel = &world.CreateObject("Message panel", &canvas.transform());
        label = &world.CreateObject("Text", &panel->transform()).AddComponent<engine::Text>();
        auto& controller = canvas.AddComponent<UIController>();
        controller.interactMessagePanel = *panel;
    }
    /// What the panel shows now, or nothing when it is hidden.
    [[nodiscard]] std::string Shown() const { return panel->activeSelf() ? label->text : std::string(); }
};

/// Installs tables in Turkish and English for as long as it lives.
class TestWords {
public:
    explicit TestWords(const std::map<std::string, std::map<std::string, std::string>>& tables,
                       const std::string& selected = "tr") {
        auto words = std::make_unique<engine::Localization>();
        words->Initialize(tables, selected);
        engine::Localization::Install(std::move(words));
    }
    ~TestWords() { engine::Localization::Install(nullptr); }
    TestWords(const TestWords&) = delete;
    TestWords& operator=(const TestWords&) = delete;
};

}  // namespace filiz::testing
