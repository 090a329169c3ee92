#pragma once
// A door's leaf, which gives way to the child: while it swings, and for as long as it then stands where the child
// is, it pushes nothing. A door opened onto a child in its swing would otherwise sweep the child into the corner
// behind it, and one shut onto a child would wedge it against the frame; a real leaf stops at a child's foot.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace filiz {

class DoorLeaf : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> solid;  ///< the leaf's collider that stops the character
    uint32_t characterLayers = 0;            ///< the layers it gives way to
    float clearance = 0.05f;                 ///< metres a child stands off the leaf before it stops the child again

    void LateUpdate() override;

private:
    /// Whether a character stands within the clearance of the leaf's box.
    [[nodiscard]] bool Touched();

    engine::Vec3 lastPosition_{0};
    engine::Quat lastRotation_{1, 0, 0, 0};
};

}  // namespace filiz
