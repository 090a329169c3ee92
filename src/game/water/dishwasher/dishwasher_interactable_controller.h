#pragma once
// A group of panel buttons with its "right" flag, and the machine's completion. A start press completes the
// mission when every listed group is right; the dish-washer lists its one group, the laundry machine its
// programme and temperature groups. The completion runs once.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/quests/tip_giver.h"

namespace engine {
class Camera;
}

namespace filiz {

class QuestGiver;
class QuestISO;
class DishwasherButtonInteractable;

class DishwasherInteractableController : public engine::Component, public IFlagMethods {
public:
    static constexpr int kPoints = 20;

    engine::Ref<filiz::QuestGiver> QuestGiver;  ///< gives the next quest; the scene's giver when empty
    bool IsEverytingTrue = false;               ///< once set, never cleared
    engine::Ref<engine::Camera> _camera;        ///< for the score flight; the main camera when empty
    QuestISO* myQuest = nullptr;
    /// The groups that must all be right; this group counts only when it is listed.
    std::vector<engine::Ref<DishwasherInteractableController>> OtherControllers;
    engine::Event<> CompletionEvent;

    /// The start button's check: completes the mission when every listed group is right.
    void ControllEverything();
    /// Marks the group right when the button is the right programme.
    void CheckButton(const DishwasherButtonInteractable& button);
    [[nodiscard]] bool GetIsEverytingTrue() const { return IsEverytingTrue; }
    [[nodiscard]] bool IsCompleted() const { return completed; }

    void ListFlagMethods(FlagMethodList& methods) override;

private:
    bool completed = false;
};

}  // namespace filiz
