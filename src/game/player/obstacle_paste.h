#pragma once
// Sizes a navigation obstacle from the box collider on the same object, so the two always agree.
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace engine {
class NavMeshObstacle;
}

namespace filiz {

class ObstaclePaste : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> B_collider;
    engine::Ref<engine::NavMeshObstacle> navMeshObstacle;

    /// Takes the box collider and the obstacle of this object and copies the box's centre and size into the
    /// obstacle. Offered to the scene as "Set".
    void SetValues();

protected:
    void ExposeMethods(engine::MethodList& methods) override;
};

}  // namespace filiz
