#pragma once
// The compost's plus and minus buttons and its rule: holding a button moves nitrogen one step and carbon one
// step the other way, and a carbon-to-nitrogen ratio within 25 to 35 balances the heap. When every heap is
// balanced the quest completes.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace filiz {

class ElementMeter;
class QuestISO;

class RecycleUIElementSetter : public engine::Component {
public:
    static constexpr float TARGET_RATIO = 30;
    static constexpr float RATIO_TOLERANCE = 5;

    /// The heaps in the order they started; each appends itself.
    std::vector<engine::Ref<ElementMeter>> elementMeters;
    engine::Event<> OnMissionDone;
    QuestISO* myQuest = nullptr;
    /// The setter that woke last.
    static engine::Ref<RecycleUIElementSetter> Instance;
    engine::Ref<ElementMeter> elementMeter;  ///< the heap being adjusted; stays set after it is balanced
    engine::Ref<engine::Button> IncraseAzot;
    engine::Ref<engine::Button> DecraseAzot;
    int AzotLevel = 0;
    int KarbonLevel = 0;

    /// A heap is being adjusted: its nitrogen is copied here and the buttons appear.
    void RegisterYourself(int currentAzotLevel, ElementMeter* element);
    /// One step each; nothing at the bounds.
    void IncraseAzotLevel();
    void DecraseAzotLevel();

    void Awake() override;
    void Start() override;

private:
    void SetupRepeatButton(engine::Button* button, void (RecycleUIElementSetter::*step)());
    void UpdateLevelText();
    void UpdateButtonsInteractable();
    void CheckMission();
    void SetButtonsActive(bool active);

    std::vector<engine::Connection> holds_;
    bool done_ = false;
};

}  // namespace filiz
