#pragma once
// The bath filling while its tap runs: a component on the tap's stream, so that it works exactly while the stream
// is shown. The standing water starts as a small pool under the spout, spreads over the tub and rises a little
// towards the rim, and stops when the tub is full.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class BathFill : public engine::Component {
public:
    float fillSeconds = 6;  ///< seconds of running water from an empty tub to a full one, quicker than life
    /// Where the water stands, in its parent's space (the bath's): the first pool under the spout, and a full tub.
    engine::Vec3 firstPoolAt{0};
    engine::Vec3 fullAt{0};
    float firstPoolSize = 0.15f;  ///< of the full water's footprint, on each side
    /// The standing water, moved and scaled from the first pool to a full tub; hidden while the tub is empty.
    engine::Ref<engine::GameObject> water;

    /// How full the tub is, from 0 to 1.
    [[nodiscard]] float Fill() const { return fill_; }
    /// Sets how full the tub is and shows it at once, with the tap running or not.
    void SetFill(float fill);

    void Update() override;

private:
    float fill_ = 0;
};

}  // namespace filiz
