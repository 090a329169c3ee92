#include "engine/render/mesh.h"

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
    vertices.reserve(vertices.size() + other.vertices.size());
    for (const Vertex& v : other.vertices) {
        vertices.push_back({Vec3(transform * Vec4(v.position, 1)), glm::normalize(normalMatrix * v.normal), v.color});
    }
    indices.reserve(indices.size() + other.indices.size());
    for (uint32_t i : other.indices) indices.push_back(base + i);
}

}  // namespace engine
