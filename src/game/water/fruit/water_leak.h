#pragma once
// The kitchen tap's stream: a trigger volume that feeds what it touches by calling its Interact at every physics
// step, so that a bowl under it fills.
#include <string>

#include "engine/scene/component.h"

namespace filiz {

class WaterLeak : public engine::Component {
public:
    /// The stream feeds nothing until the scene lets it.
    bool CanInteract = false;
    /// Only objects with this tag are fed.
    std::string waterTag = "MiniGame";

    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace filiz
