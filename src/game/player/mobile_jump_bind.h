#pragma once
// The on-screen jump button: a few frames after it is enabled it binds its click to the active character's jump.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace filiz {

class vThirdPersonInput;

class MobileJumpBind : public engine::Component {
public:
    engine::Ref<vThirdPersonInput> controller;
    engine::Ref<engine::Button> jumpButton;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Bind();
    void Jump();
    std::vector<engine::Connection> connections_;
};

}  // namespace filiz
