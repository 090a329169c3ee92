/*
 * Measures meshes for the tests and reports in words, where an empty string means that nothing is
 * wrong. ModelProblems ties the checks together: it makes the model, stops at the first sign of a
 * broken mesh, and then gathers the faults of size, closedness and standing height into one
 * message. SoundnessProblems has to pass first, because the other measures index the vertices
 * without checking the range. None of the functions keeps state.
 */
#include "mesh_checks.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <tuple>

namespace filiz::testing {

using engine::Vec3;

std::string SoundnessProblems(const engine::Mesh& mesh) {
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) return fmt::format("{} indices", mesh.indices.size());
    for (uint32_t i : mesh.indices)
        if (i >= mesh.vertices.size()) return fmt::format("index {} past {} vertices", i, mesh.vertices.size());
    for (const engine::Vertex& v : mesh.vertices) {
        // Tested before the length, because a comparison with NaN is false and a NaN normal would
        // pass it.
        for (int k = 0; k < 3; ++k)
            if (!std::isfinite(v.position[k]) || !std::isfinite(v.normal[k])) return "a NaN or infinite vertex";
        if (std::abs(glm::length(v.normal) - 1) > 1e-3f)
            return fmt::format("a normal of length {}", glm::length(v.normal));
        if (!std::isfinite(v.color.r) || v.color.r < 0 || v.color.r > 1 || v.color.g < 0 || v.color.g > 1 ||
            v.color.b < 0 || v.color.b > 1)
            return "a colour outside 0..1";
    }
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const engine::Vertex& a = mesh.vertices[mesh.indices[t]];
        const engine::Vertex& b = mesh.vertices[mesh.indices[t + 1]];
        const engine::Vertex& c = mesh.vertices[mesh.indices[t + 2]];
        // Equal normals at all three corners mean that a corner shared by faces of different
        // directions needs a vertex for each.
        if (glm::length(a.normal - b.normal) > 1e-4f || glm::length(a.normal - c.normal) > 1e-4f)
            return fmt::format("face {} is not flat-shaded", t / 3);
        const Vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product is twice the face's area long; at zero it could not be normalised
        // below.
        if (glm::length(cross) < 1e-12f) return fmt::format("face {} has no area", t / 3);
        // 0.99 allows about 8 degrees between the winding's normal and the stored one.
        if (glm::dot(glm::normalize(cross), a.normal) < 0.99f)
            return fmt::format("face {} is wound against its normal", t / 3);
    }
    return {};
}

bool IsClosed(const engine::Mesh& mesh) {
    using Point = std::tuple<long, long, long>;
    // Corners are matched by place and not by index, as flat-shaded faces do not share vertices.
    // Rounding to a ten-thousandth makes 0.12341 and 0.12344 the same point, 1234.
    auto key = [&](uint32_t i) {
        const Vec3 p = mesh.vertices[i].position * 1e4f;
        return Point{std::lround(p.x), std::lround(p.y), std::lround(p.z)};
    };
    std::map<std::pair<Point, Point>, int> edges;
    for (size_t t = 0; t < mesh.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            const Point a = key(mesh.indices[t + k]), b = key(mesh.indices[t + (k + 1) % 3]);
            // Two corners fell on one grid point, so the face has collapsed.
            if (a == b) return false;
            ++edges[{a, b}];
        }
    for (const auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        // The counts must match in both directions, so an edge where two solids touch passes with
        // two faces each way.
        if (back == edges.end() || back->second != count) return false;
    }
    return true;
}

// Adds up the tetrahedra from the origin to each face; those whose face looks back at the origin
// count as negative, so the origin may lie outside. For a unit cube with a corner at the origin,
// three faces give 0 and the other three a third each.
float SignedVolume(const engine::Mesh& mesh) {
    double volume = 0;
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[t]].position;
        const Vec3 b = mesh.vertices[mesh.indices[t + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[t + 2]].position;
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

std::string SizeProblems(const engine::Mesh& mesh, Vec3 minSize, Vec3 maxSize) {
    const Vec3 size = mesh.ComputeBounds().Size();
    std::string problems;
    for (int k = 0; k < 3; ++k)
        if (size[k] < minSize[k] || size[k] > maxSize[k])
            problems += fmt::format("{}{} is {}, not {} to {}", problems.empty() ? "" : "; ", "xyz"[k], size[k],
                                    minSize[k], maxSize[k]);
    return problems;
}

std::string Differences(const engine::Mesh& a, const engine::Mesh& b) {
    if (a.vertices.size() != b.vertices.size())
        return fmt::format("{} vertices and {}", a.vertices.size(), b.vertices.size());
    // The comparison is exact, and normals and indices are left out of it.
    for (size_t i = 0; i < a.vertices.size(); ++i)
        if (a.vertices[i].position != b.vertices[i].position || a.vertices[i].color != b.vertices[i].color)
            return fmt::format("vertex {} differs", i);
    return "";
}

std::string ModelProblems(const ModelCase& model, uint64_t seed, const ModelChecks& checks) {
    const engine::Mesh mesh = model.make(seed);
    if (mesh.TriangleCount() < checks.minTriangles)
        return fmt::format("{} triangles, not {} or more", mesh.TriangleCount(), checks.minTriangles);
    std::string problems = SoundnessProblems(mesh);
    if (!problems.empty()) return problems;
    const auto add = [&](const std::string& problem) {
        if (!problem.empty()) problems += (problems.empty() ? "" : "; ") + problem;
    };
    if (checks.closed && !IsClosed(mesh)) add("not closed");
    add(SizeProblems(mesh, model.minSize, model.maxSize));
    // A model off the ground has no foot and skips this. With a foot of 0, 0.35 below and 0.02
    // above, a lowest point of -0.3 passes and 0.05 fails.
    if (model.foot) {
        const float low = mesh.ComputeBounds().min.y;
        if (low < *model.foot - checks.footBelow || low > *model.foot + checks.footAbove)
            add(fmt::format("its foot is at {}, not {} to {}", low, *model.foot - checks.footBelow,
                            *model.foot + checks.footAbove));
    }
    return problems;
}

}  // namespace filiz::testing
