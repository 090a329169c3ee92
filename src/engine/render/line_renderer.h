#pragma once
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// How a line's ribbon is turned.
enum class LineAlignment {
    View,    ///< faces the camera
    Ground,  ///< lies flat, its width level, a little above the points: a path drawn on the floor
};

/// A polyline drawn as a flat ribbon, turned to the camera or laid on the ground.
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
    LineAlignment alignment = LineAlignment::View;
    /// Metres of each leg given to rounding its corners, so that a line of few corners flows; 0 keeps them sharp.
    float cornerRadius = 0;

    /// The points as drawn, in world space: rounded at the corners when `cornerRadius` is set.
    [[nodiscard]] std::vector<Vec3> DrawnPoints() const;

    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    [[nodiscard]] int positionCount() const { return static_cast<int>(positions.size()); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
