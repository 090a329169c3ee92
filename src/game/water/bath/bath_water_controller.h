#pragma once
// The bath's water follows its tap; the first opening also shows the question.
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class RotatorTab;

class Bath_WaterController : public engine::Component {
public:
    engine::Ref<RotatorTab> rotatorTab;
    engine::Ref<engine::GameObject> WaterArea;
    engine::Ref<engine::GameObject> QuestionArea;
    bool oneTime = true;

    void HandleTabStateChanged(RotatorTab* sender, bool isOpen);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection tabConnection;
};

}  // namespace filiz
