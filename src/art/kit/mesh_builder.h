#pragma once
// Collects flat-shaded faces into an engine::Mesh. Every triangle gets its own three vertices and its own normal,
// and is wound so that (b - a) x (c - a) points out of the surface; in our left-handed space that is clockwise
// when seen from the front.
#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace filiz::kit {

class MeshBuilder {
public:
    /// Triangles smaller than this (square metres) are dropped, so no face has an undefined normal.
    static constexpr float kMinArea = 1e-9f;

    /// A triangle facing whichever way its winding says.
    void Triangle(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Color color);
    /// A convex, roughly planar polygon, turned so that it faces `outward` (any vector on the outer side).
    void Face(std::span<const engine::Vec3> ring, engine::Vec3 outward, engine::Color color);
    void Face(std::initializer_list<engine::Vec3> ring, engine::Vec3 outward, engine::Color color) {
        Face(std::span<const engine::Vec3>(ring.begin(), ring.size()), outward, color);
    }
    /// A convex polygon given as an unordered set of its corners: they are sorted around their centre first.
    void ConvexFace(std::vector<engine::Vec3> corners, engine::Vec3 outward, engine::Color color);

    [[nodiscard]] bool Empty() const { return mesh_.vertices.empty(); }
    [[nodiscard]] engine::Mesh Build(std::string name = {}) &&;

private:
    engine::Mesh mesh_;
};

}  // namespace filiz::kit
