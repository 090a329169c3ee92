#pragma once
// Geometry as the modelling kit makes it and the renderer draws it: flat-shaded triangles with a colour per
// vertex (faces repeat their vertices), no textures. Colours are sRGB with corner darkening already baked in.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
};

struct Mesh {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  ///< three a triangle

    [[nodiscard]] size_t TriangleCount() const { return indices.size() / 3; }
    [[nodiscard]] Bounds ComputeBounds() const;
    /// Appends another mesh, moved by `transform` (normals follow its rotation).
    void Append(const Mesh& other, const Mat4& transform = Mat4(1.0f));
    /// Gives back the spare room that growing one face at a time leaves in the lists, up to half of them: a model
    /// is kept for as long as its level stands.
    void ShrinkToFit();
    /// Bumped whenever the geometry is changed after it was first drawn, so the renderer uploads it again.
    uint32_t revision = 0;
    /// Seen from behind as well, like a blade of grass made of one triangle. The backs of other meshes are not
    /// drawn: they are closed shapes, whose backs are hidden behind their fronts.
    bool twoSided = false;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
