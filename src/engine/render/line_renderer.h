#pragma once
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// A polyline drawn as a flat ribbon that turns to face the camera, like a path on the ground.
class LineRenderer : public Component {
public:
    std::vector<Vec3> positions;
    /// Positions are world points; otherwise they are in the object's space and follow it.
    bool useWorldSpace = true;
    float startWidth = 0.1f;  ///< metres
    float endWidth = 0.1f;    ///< metres
    Color color{};
    /// When set, its colour multiplies `color`, so that lines can share a recolourable look.
    MaterialPtr material;
    bool loop = false;

    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    [[nodiscard]] int positionCount() const { return static_cast<int>(positions.size()); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
