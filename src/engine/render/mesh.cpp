#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

Bounds Mesh::ComputeBounds() const {
    if (vertices.empty()) return {};
    Bounds b{vertices[0].position, vertices[0].position};
    for (const Vertex& v : vertices) b.Encapsulate(v.position);
    return b;
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const auto base = static_cast<uint32_t>(vertices.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // Grown geometrically: an exact reserve per call makes merging many small meshes quadratic.
    if (vertices.capacity() < vertices.size() + other.vertices.size()) {
        vertices.reserve(std::max(vertices.size() + other.vertices.size(), vertices.capacity() * 2));
    }
    for (const Vertex& v : other.vertices) {
        vertices.push_back({Vec3(transform * Vec4(v.position, 1)), glm::normalize(normalMatrix * v.normal), v.color});
    }
    if (indices.capacity() < indices.size() + other.indices.size()) {
        indices.reserve(std::max(indices.size() + other.indices.size(), indices.capacity() * 2));
    }
    // A mirroring transform turns the faces inside out unless each triangle's winding is turned with it.
    const bool flips = glm::determinant(glm::mat3(transform)) < 0;
    for (size_t t = 0; t + 2 < other.indices.size(); t += 3) {
        indices.push_back(base + other.indices[t]);
        indices.push_back(base + other.indices[t + (flips ? 2 : 1)]);
        indices.push_back(base + other.indices[t + (flips ? 1 : 2)]);
    }
}

void Mesh::ShrinkToFit() {
    vertices.shrink_to_fit();
    indices.shrink_to_fit();
}

}  // namespace engine
