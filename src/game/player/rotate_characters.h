#pragma once
// Turns the main menu's display figures slowly about their own up axes.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace filiz {

class RotateCharacters : public engine::Component {
public:
    float Speed = 1;  ///< degrees per second
    std::vector<engine::Ref<engine::Transform>> RotateableObject;

    void Update() override;
};

}  // namespace filiz
