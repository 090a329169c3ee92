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
    for (uint32_t i : other.indices) indices.push_back(base + i);
}

}  // namespace engine
