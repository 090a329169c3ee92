#pragma once
#include <string>

#include "engine/scene/component.h"

namespace filiz {

/// Greets the player on the message panel once the scene has started.
class StartMessage : public engine::Component {
public:
    std::string key;  ///< the text's key in the locale tables

    void Start() override;

private:
    engine::Routine ShowWhenReady();
};

}  // namespace filiz
