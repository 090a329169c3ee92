#pragma once
// Lists the scene's enabled cameras on the console when it starts.
#include "engine/scene/component.h"

namespace filiz {

class CameraFinder : public engine::Component {
public:
    void Start() override;
};

}  // namespace filiz
