#pragma once
// The café's hours: the player sets the opening time on one tablet and the closing time on the other and
// confirms. Right times switch the lights off group by group, and half a second after the last group day comes,
// the character is back, the play area goes and the quest completes. Wrong times are simply not taken.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Button;
}

namespace filiz {

class LightCloseableAnimation;
class QuestISO;
class TabletClockHolder;

class CoffeQuestController : public engine::Component {
public:
    /// Seconds of game time from the last group going out to the end.
    static constexpr float kCloseDelay = 0.5f;

    engine::Ref<TabletClockHolder> ClosingTime;
    engine::Ref<TabletClockHolder> OpeningTime;
    QuestISO* quest = nullptr;
    int OpeningHour = 8;
    int OpeningMinute = 0;
    int ClosingHour = 22;
    int ClosingMinute = 0;
    engine::Ref<engine::GameObject> Player;      ///< shown again at the end
    engine::Ref<engine::GameObject> PlayGround;  ///< the café's play area, hidden at the end
    engine::Ref<LightCloseableAnimation> animator;
    engine::Ref<engine::Button> ConfirmButton;  ///< no longer interactable once the times are taken
    /// Raised at the end, before the cursor is settled: the scene gives back the close-up here.
    engine::Event<> OnQuestClosed;

    /// The confirm button: takes the times if both tablets show the targets.
    void CheckQuest();
    /// Day, the character back, the play area hidden, the quest done, once; runs by name after the lights.
    void CloseQuest();
    [[nodiscard]] bool Accepted() const { return accepted_; }

protected:
    void ExposeMethods(engine::MethodList& methods) override;

private:
    bool accepted_ = false;
    bool closed_ = false;
};

}  // namespace filiz
