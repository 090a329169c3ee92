#pragma once
// The main menu's way back to the city: its button is shown while one of the city's quests is running, and a
// click loads the city again.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace filiz {

class QuestISO;

class CityReturnButton : public engine::Component {
public:
    std::vector<QuestISO*> cityQuests;   ///< the city's quests; any one running shows the button
    engine::Ref<engine::Button> button;  ///< shown or hidden with its object
    std::string citySceneName = "Greenholm";

    /// Whether one of `quests` is running.
    [[nodiscard]] static bool ShouldShow(const std::vector<QuestISO*>& quests);
    /// Shows or hides the button by the quests' states.
    void Refresh();
    /// The button's click: loads the city through the scene loader.
    void GoToCity();

    void Start() override;

private:
    engine::Connection click_;
};

}  // namespace filiz
