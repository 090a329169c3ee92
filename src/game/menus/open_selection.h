#pragma once
// Decides once, when the menu starts, whether the player still has to give a nickname (the login panel) or
// has registered earlier in this launch (the intro panel).
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace filiz {

class OpenSelection : public engine::Component {
public:
    engine::Ref<engine::GameObject> LoginPanel;
    engine::Ref<engine::GameObject> IntroPanel;

    /// Needs the run's nickname holder; without it this step fails with a console error.
    void Start() override;
};

}  // namespace filiz
