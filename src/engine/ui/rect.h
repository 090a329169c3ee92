#pragma once
#include "engine/core/math.h"

namespace engine {

/// An axis-aligned rectangle in pixels or canvas units, from its bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    [[nodiscard]] Vec2 Min() const { return {x, y}; }
    [[nodiscard]] Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vec2 Size() const { return {width, height}; }
    [[nodiscard]] Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    /// The overlap of two rectangles; empty (zero size) when they do not meet.
    [[nodiscard]] Rect Intersect(const Rect& o) const {
        const Vec2 lo = glm::max(Min(), o.Min());
        const Vec2 hi = glm::max(lo, glm::min(Max(), o.Max()));
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    [[nodiscard]] Rect Inset(float d) const { return {x + d, y + d, width - 2 * d, height - 2 * d}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
