#pragma once
// A trigger volume at a school door: the player walking in swaps the school to the side it leads to.
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace filiz {

class SchoolEnterExit;

class SchoolTriggerController : public engine::Component {
public:
    enum class TriggerType { Enter = 0, Exit = 1 };

    engine::Ref<SchoolEnterExit> schoolEnterExit;
    engine::Event<> OnExitEvent;  ///< after an Exit trigger has swapped to the outside
    TriggerType triggerType = TriggerType::Enter;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace filiz
