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
    /// Bumped whenever the geometry is changed after it was first drawn, so the renderer uploads it again.
    uint32_t revision = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
