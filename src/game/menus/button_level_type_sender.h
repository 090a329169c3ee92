#pragma once
// A level button of the main menu: a click stores its level type in the run's shared record and asks the menu
// to start that level.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/core/level_type.h"

namespace engine {
class Button;
}

namespace filiz {

class ButtonLevelTypeSender : public engine::Component {
public:
    LevelType levelType = LevelType::Water_Missions;
    /// The button on this object, found at start; without one the sender does nothing.
    engine::Ref<engine::Button> myButton;

    void OnButtonClick();

    void Start() override;

private:
    engine::Connection click_;
};

}  // namespace filiz
