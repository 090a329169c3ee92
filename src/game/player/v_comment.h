#pragma once
// A note left in a scene for whoever edits it; it does nothing in the game.
#include <string>

#include "engine/scene/component.h"

namespace filiz {

class vComment : public engine::Component {
public:
    std::string text;
};

}  // namespace filiz
