#pragma once
// The bath filling while its tap runs: a component on the tap's stream, so that it works exactly while the stream
// is shown, which raises the standing water in the tub from its floor towards the rim and stops when it is full.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace filiz {

class BathFill : public engine::Component {
public:
    float fillSeconds = 6;     ///< seconds of running water from an empty tub to a full one, quicker than life
    float emptyLevel = 0.21f;  ///< metres: the water's surface over an empty tub's floor, in the bath's space
    float fullLevel = 0.48f;   ///< metres: the surface of a full tub, a hand under the rim
    /// The standing water, raised along the bath's up axis; hidden while the tub is empty.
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
