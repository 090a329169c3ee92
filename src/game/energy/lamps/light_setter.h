#pragma once
// Picks which street lamps glare, once, when it starts: a random three or more of them, and hands that list to
// the mission. With fewer than three lamps listed, all of them glare.
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace filiz {

class LightProbInteractable;
class StreetLambQuestController;

class LightSetter : public engine::Component {
public:
    /// The fewest lamps that glare, when there are that many.
    static constexpr int kMinimumBright = 3;

    std::vector<engine::Ref<LightProbInteractable>> lights;  ///< to choose from; keeps its order
    int brightCount = 0;                                     ///< how many were made to glare, set at start
    /// Receives the chosen lamps; this very list is handed to the mission.
    std::shared_ptr<std::vector<engine::Ref<LightProbInteractable>>> SelectedLights =
        std::make_shared<std::vector<engine::Ref<LightProbInteractable>>>();
    engine::Ref<StreetLambQuestController> questController;
    engine::Color FixableLightColor{1, 0.25f, 0.1f, 1};  ///< the warning colour of a glaring lamp

    void SetRandomBrightLights();

    void Start() override;
};

}  // namespace filiz
