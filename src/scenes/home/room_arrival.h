#pragma once
#include "engine/scene/component.h"

namespace filiz {

class QuestISO;

/// Ends its quest when the player steps into its zone (a trigger on the same object) while the quest runs.
class RoomArrival : public engine::Component {
public:
    QuestISO* quest = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace filiz
