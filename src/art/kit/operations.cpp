#include "art/kit/operations.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "art/kit/kit_random.h"

namespace filiz::kit {

using engine::Mat4;
using engine::Mesh;
using engine::Vec3;

Mat4 Pose(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(engine::EulerToQuat(eulerDegrees)) *
           glm::scale(Mat4(1), scale);
}

void RecomputeNormals(Mesh& mesh) {
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        engine::Vertex& a = mesh.vertices[mesh.indices[t]];
        engine::Vertex& b = mesh.vertices[mesh.indices[t + 1]];
        engine::Vertex& c = mesh.vertices[mesh.indices[t + 2]];
        const Vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        const float len = glm::length(cross);
        if (!(len > 1e-12f)) continue;  // a face squashed flat keeps the normal it had
        a.normal = b.normal = c.normal = cross / len;
    }
}

void AppendTransformed(Mesh& into, const Mesh& part, const Mat4& transform) {
    const auto base = static_cast<uint32_t>(into.vertices.size());
    const size_t firstIndex = into.indices.size();
    const bool flips = glm::determinant(glm::mat3(transform)) < 0;
    for (const engine::Vertex& v : part.vertices)
        into.vertices.push_back({Vec3(transform * engine::Vec4(v.position, 1)), v.normal, v.color});
    for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
        into.indices.push_back(base + part.indices[t]);
        into.indices.push_back(base + part.indices[t + (flips ? 2 : 1)]);
        into.indices.push_back(base + part.indices[t + (flips ? 1 : 2)]);
    }
    for (size_t t = firstIndex; t + 2 < into.indices.size(); t += 3) {
        engine::Vertex& a = into.vertices[into.indices[t]];
        engine::Vertex& b = into.vertices[into.indices[t + 1]];
        engine::Vertex& c = into.vertices[into.indices[t + 2]];
        const Vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        const float len = glm::length(cross);
        if (len > 1e-12f) a.normal = b.normal = c.normal = cross / len;
    }
}

Mesh Transformed(const Mesh& part, const Mat4& transform) {
    Mesh out;
    out.name = part.name;
    AppendTransformed(out, part, transform);
    return out;
}

Mesh Mirrored(const Mesh& mesh, int axis) {
    Vec3 s(1);
    s[axis] = -1;
    return Transformed(mesh, glm::scale(Mat4(1), s));
}

Mesh WithMirror(const Mesh& half, int axis) {
    Mesh out = half;
    Vec3 s(1);
    s[axis] = -1;
    AppendTransformed(out, half, glm::scale(Mat4(1), s));
    return out;
}

Mesh Merge(std::span<const Mesh> parts) {
    Mesh out;
    for (const Mesh& part : parts) AppendTransformed(out, part, Mat4(1));
    return out;
}

void Jitter(Mesh& mesh, Vec3 amount, uint64_t seed) {
    for (engine::Vertex& v : mesh.vertices) {
        // The offset is a function of where the corner is, so the copies of one corner stay together.
        const auto q = glm::ivec3(glm::round(v.position * 1000.0f));
        const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(q.x)) * 73856093ull) ^
                             (static_cast<uint64_t>(static_cast<uint32_t>(q.y)) * 19349663ull << 20) ^
                             (static_cast<uint64_t>(static_cast<uint32_t>(q.z)) * 83492791ull << 40);
        KitRandom random(key ^ (seed * 0x9E3779B97F4A7C15ull));
        v.position += Vec3(random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)) * amount;
    }
    RecomputeNormals(mesh);
}

void Recolor(Mesh& mesh, engine::Color color) {
    for (engine::Vertex& v : mesh.vertices) v.color = color;
}

void Shade(Mesh& mesh, float factor) {
    for (engine::Vertex& v : mesh.vertices) v.color = v.color.Scaled(factor);
}

}  // namespace filiz::kit
