#pragma once
// Screws by touch: a tap on a loose screw sends it to the nearest free hole. A close-up carries either this or
// a drag tool, never both, since both act on the same press.
#include <cstdint>

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace filiz {

class ScrewClickManager : public engine::Component {
public:
    static constexpr float kRayLength = 100;

    uint32_t clickLayer = 0xFFFFFFFFu;    ///< layers the tap's ray may hit
    engine::Ref<engine::Camera> mainCam;  ///< the main camera, taken at start when unset

    void Start() override;
    void Update() override;
};

}  // namespace filiz
