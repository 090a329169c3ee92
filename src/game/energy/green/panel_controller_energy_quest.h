#pragma once
// The green-energy question's panel, which its animator slides in and out.
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace filiz {

class PanelController_EnergyQuest : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;  ///< the panel's own; taken when the component starts

    void OpenPanel();   ///< trigger "SetOpen"
    void ClosePanel();  ///< trigger "SetClose"

    void Start() override;

protected:
    void ExposeMethods(engine::MethodList& methods) override;
};

}  // namespace filiz
