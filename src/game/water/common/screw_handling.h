#pragma once
// The screw that the drag tools hand a held object to. Until the faucet repair is part of the build, a stand-in
// with the same face, which no object carries, keeps the tools whole.
#if __has_include("game/water/faucet/screw_controller.h")
#include "game/water/faucet/screw_controller.h"
#else
#include "engine/scene/component.h"

namespace filiz {

class ScrewController : public engine::Component {
public:
    bool isPlaced = false;
    bool isPlacing = false;
    void MatchRotationWithProximit() {}
    void TryPlaceScrew() {}
};

}  // namespace filiz
#endif

namespace filiz {

/// A screw that is placing or placed belongs to its hole: it is not picked up, and letting go of it gives it no
/// gravity back, since its collider has become a trigger.
inline bool ScrewIsTaken(const ScrewController* screw) {
    return screw && (screw->isPlacing || screw->isPlaced);
}

}  // namespace filiz
