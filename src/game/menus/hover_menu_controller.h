#pragma once
// A menu whose buttons hover: switching the menu off returns every button it found at start to its idle state.
#include <vector>

#include "engine/scene/component.h"

namespace filiz {

class HoverHandler;

class HoverMenuController : public engine::Component {
public:
    /// The hover buttons on this object and its active children, collected at start.
    std::vector<engine::Ref<HoverHandler>> hoverHandlers;

    void Start() override;
    void OnDisable() override;
};

}  // namespace filiz
