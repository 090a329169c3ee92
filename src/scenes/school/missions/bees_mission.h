#pragma once
// What the bee garden keeps on the scene's side: the bees' beating wings, the prompt at the plot the child stands
// at, and the counters that show while the garden's quest runs.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace filiz {

class BeeBehavior;
class BeeHiveController;
class GardenSelectionController;
class QuestISO;
class TableInteractable;

/// The bees' colliders, which only the bees' avoidance looks for.
inline constexpr int kBeeLayer = 14;

/// Beats a bee's two wings: fast while it flies, slowly while it rests.
class BeeWings : public engine::Component {
public:
    float flyingBeats = 14;  ///< beats a second in flight
    float restingBeats = 2;  ///< beats a second at rest
    float sweep = 55;        ///< degrees from the top of a beat to its bottom
    engine::Ref<engine::Transform> left, right;
    engine::Ref<BeeBehavior> bee;

    void Update() override;

private:
    float phase_ = 0;
};

/// While the garden's quest runs: the counters on screen, and at the plot the child stands at the line that says
/// what the use key does there.
class BeeGardenView : public engine::Component {
public:
    QuestISO* quest = nullptr;
    engine::Ref<BeeHiveController> garden;
    engine::Ref<engine::GameObject> counters;
    engine::Ref<engine::GameObject> selection;  ///< the panel's controller's object, woken when the quest is given
    std::string prompt;                         ///< in the device's wording

    void Update() override;

private:
    engine::Ref<TableInteractable> lastPlot_;
    bool wasOpen_ = false;
    bool wasBuilt_ = false;
};

}  // namespace filiz
