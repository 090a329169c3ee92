#pragma once
#include <string>

#include "engine/physics/physics_types.h"

namespace engine {

/// A surface that colliders share: friction and bounce with their combine rules. Made at run time and handed to
/// colliders by shared pointer; a change to its values is felt from the next physics step.
struct PhysicMaterial : MaterialValues {
    std::string name;

    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string materialName) : name(std::move(materialName)) {}
};

}  // namespace engine
