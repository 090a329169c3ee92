#include "art/kit/corner_darkening.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/bake_cache.h"
#include "engine/core/parallel_for.h"

namespace filiz::kit {

using engine::Mesh;
using engine::Vec3;

namespace {

constexpr int kRays = 16;
/// Raised whenever the bake's results change for the same model, so that results kept from before are not reused.
constexpr uint32_t kBakeRevision = 1;

/// Directions over the upper hemisphere of +z, denser towards the pole as light from an even sky arrives.
const std::array<Vec3, kRays>& HemisphereRays() {
    static const std::array<Vec3, kRays> rays = [] {
        std::array<Vec3, kRays> out{};
        const float golden = engine::kPi * (3 - std::sqrt(5.0f));
        for (int i = 0; i < kRays; ++i) {
            const float u = (static_cast<float>(i) + 0.5f) / kRays;
            const float r = std::sqrt(u), a = golden * static_cast<float>(i);
            out[i] = Vec3(r * std::cos(a), r * std::sin(a), std::sqrt(std::max(0.0f, 1 - u)));
        }
        return out;
    }();
    return rays;
}

/// Distance along the ray to the triangle, or a negative value for a miss; both sides count.
float RayTriangle(Vec3 origin, Vec3 dir, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 e1 = b - a, e2 = c - a;
    const Vec3 p = glm::cross(dir, e2);
    const float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-12f) return -1;
    const float inv = 1 / det;
    const Vec3 s = origin - a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0 || u > 1) return -1;
    const Vec3 q = glm::cross(s, e1);
    const float v = glm::dot(dir, q) * inv;
    if (v < 0 || u + v > 1) return -1;
    return glm::dot(e2, q) * inv;
}

/// What one search of the grid keeps between its calls; one for each thread that searches.
struct NearSearch {
    explicit NearSearch(size_t triangles) : stamp(triangles, 0) {}
    std::vector<uint32_t> found;
    std::vector<uint32_t> stamp;
    uint32_t round = 0;
};

/// Triangles sorted into cubes of one reach, so a corner tests only the faces near it. Read only once made, so
/// that several threads can search it at once.
class TriangleGrid {
public:
    TriangleGrid(const Mesh& mesh, float cell) : mesh_(mesh), cell_(cell) {
        for (uint32_t t = 0; t * 3 + 2 < mesh.indices.size(); ++t) {
            engine::Bounds b{Corner(t, 0), Corner(t, 0)};
            b.Encapsulate(Corner(t, 1));
            b.Encapsulate(Corner(t, 2));
            const glm::ivec3 lo = Cell(b.min), hi = Cell(b.max);
            const glm::ivec3 span = hi - lo + 1;
            if (static_cast<int64_t>(span.x) * span.y * span.z > 512) {
                large_.push_back(t);  // a big face is tested by every corner
                continue;
            }
            for (int x = lo.x; x <= hi.x; ++x)
                for (int y = lo.y; y <= hi.y; ++y)
                    for (int z = lo.z; z <= hi.z; ++z) cells_[Key({x, y, z})].push_back(t);
        }
        spheres_.reserve(mesh.indices.size() / 3);
        for (uint32_t t = 0; t * 3 + 2 < mesh.indices.size(); ++t) {
            const Vec3 c = (Corner(t, 0) + Corner(t, 1) + Corner(t, 2)) / 3.0f;
            const float r =
                std::max({glm::length(Corner(t, 0) - c), glm::length(Corner(t, 1) - c), glm::length(Corner(t, 2) - c)});
            spheres_.push_back({c, r});
        }
    }

    /// The triangles that reach within `reach` of `p` and rise above the plane through it, each once.
    const std::vector<uint32_t>& Near(NearSearch& search, Vec3 p, Vec3 normal, float reach) const {
        search.found.clear();
        ++search.round;
        auto consider = [&](uint32_t t) {
            if (search.stamp[t] == search.round) return;
            search.stamp[t] = search.round;
            const auto& [centre, radius] = spheres_[t];
            if (glm::length(centre - p) > reach + radius) return;
            // A face wholly behind the surface cannot close it in.
            if (glm::dot(Corner(t, 0) - p, normal) <= 0 && glm::dot(Corner(t, 1) - p, normal) <= 0 &&
                glm::dot(Corner(t, 2) - p, normal) <= 0)
                return;
            search.found.push_back(t);
        };
        for (uint32_t t : large_) consider(t);
        const glm::ivec3 lo = Cell(p - Vec3(reach)), hi = Cell(p + Vec3(reach));
        for (int x = lo.x; x <= hi.x; ++x)
            for (int y = lo.y; y <= hi.y; ++y)
                for (int z = lo.z; z <= hi.z; ++z) {
                    auto it = cells_.find(Key({x, y, z}));
                    if (it == cells_.end()) continue;
                    for (uint32_t t : it->second) consider(t);
                }
        return search.found;
    }

    [[nodiscard]] size_t TriangleCount() const { return spheres_.size(); }

    Vec3 Corner(uint32_t t, int k) const { return mesh_.vertices[mesh_.indices[t * 3 + k]].position; }

private:
    glm::ivec3 Cell(Vec3 p) const { return glm::ivec3(glm::floor(p / cell_)); }
    static uint64_t Key(glm::ivec3 c) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(c.x) & 0x1FFFFF) << 42) |
               (static_cast<uint64_t>(static_cast<uint32_t>(c.y) & 0x1FFFFF) << 21) |
               (static_cast<uint64_t>(static_cast<uint32_t>(c.z) & 0x1FFFFF));
    }

    const Mesh& mesh_;
    float cell_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
    std::vector<uint32_t> large_;
    std::vector<std::pair<Vec3, float>> spheres_;  ///< bounding sphere of each face
};

float EnclosureIn(const TriangleGrid& grid, NearSearch& search, Vec3 point, Vec3 normal, float reach) {
    const Vec3 reference = std::abs(normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Vec3 u = glm::normalize(glm::cross(reference, normal));
    const Vec3 v = glm::cross(normal, u);
    // Lifted off the surface a little, so the corner's own faces do not count as closing it in.
    const Vec3 origin = point + normal * (reach * 0.01f);
    const std::vector<uint32_t>& near = grid.Near(search, point, normal, reach);
    float closed = 0;
    for (const Vec3& r : HemisphereRays()) {
        const Vec3 dir = u * r.x + v * r.y + normal * r.z;
        float nearest = reach;
        for (uint32_t t : near) {
            const float d = RayTriangle(origin, dir, grid.Corner(t, 0), grid.Corner(t, 1), grid.Corner(t, 2));
            if (d > -1e-5f * reach && d < nearest) nearest = std::max(d, 0.0f);
        }
        closed += 1 - nearest / reach;  // near walls close in more than far ones
    }
    return closed / kRays;
}

/// How closed in each vertex is: its corner's enclosure, the same for every copy of a corner.
std::vector<float> VertexEnclosure(const Mesh& mesh, float reach) {
    const TriangleGrid grid(mesh, reach);
    // Copies of one corner on faces that look the same way darken alike; compute each once.
    std::unordered_map<uint64_t, uint32_t> corners;
    std::vector<uint32_t> cornerOf(mesh.vertices.size());
    std::vector<uint32_t> firstVertex;  // of each corner
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const engine::Vertex& vertex = mesh.vertices[i];
        const auto q = glm::ivec3(glm::round(vertex.position * 1000.0f));
        const auto n = glm::ivec3(glm::round(vertex.normal * 64.0f));
        const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(q.x)) * 73856093ull) ^
                             (static_cast<uint64_t>(static_cast<uint32_t>(q.y)) * 19349663ull << 16) ^
                             (static_cast<uint64_t>(static_cast<uint32_t>(q.z)) * 83492791ull << 32) ^
                             (static_cast<uint64_t>(static_cast<uint32_t>(n.x * 4096 + n.y * 64 + n.z)) << 48);
        auto [it, fresh] = corners.try_emplace(key, static_cast<uint32_t>(firstVertex.size()));
        if (fresh) firstVertex.push_back(static_cast<uint32_t>(i));
        cornerOf[i] = it->second;
    }
    // Each corner stands alone, so the cores share them.
    std::vector<float> enclosure(firstVertex.size());
    constexpr size_t kCornersPerThread = 256;
    engine::ParallelFor(firstVertex.size(), kCornersPerThread, [&](size_t begin, size_t end) {
        NearSearch search(grid.TriangleCount());
        for (size_t k = begin; k < end; ++k) {
            const engine::Vertex& vertex = mesh.vertices[firstVertex[k]];
            enclosure[k] = EnclosureIn(grid, search, vertex.position, vertex.normal, reach);
        }
    });
    std::vector<float> out(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) out[i] = enclosure[cornerOf[i]];
    return out;
}

/// The key of a model's enclosures: everything they are computed from, and nothing else (not the colours).
uint64_t EnclosureKey(const Mesh& mesh, float reach) {
    engine::ContentHash hash;
    hash.Value(kBakeRevision).Value(reach).Value(mesh.vertices.size()).Value(mesh.indices.size());
    for (const engine::Vertex& v : mesh.vertices) hash.Value(v.position).Value(v.normal);
    hash.Values(std::span<const uint32_t>(mesh.indices));
    return hash.Digest();
}

}  // namespace

float Enclosure(const Mesh& mesh, Vec3 point, Vec3 normal, float reach) {
    const TriangleGrid grid(mesh, reach);
    NearSearch search(grid.TriangleCount());
    return EnclosureIn(grid, search, point, glm::normalize(normal), reach);
}

std::vector<float> CornerEnclosures(const Mesh& mesh, float reach) {
    if (reach <= 0 || mesh.indices.empty()) return std::vector<float>(mesh.vertices.size(), 0.0f);
    // The bake is most of a level's making and the same every time for the same model, so its results are kept.
    const uint64_t key = EnclosureKey(mesh, reach);
    std::vector<float> enclosure(mesh.vertices.size());
    if (engine::ReadCachedArray("corners", key, std::span<float>(enclosure))) return enclosure;
    enclosure = VertexEnclosure(mesh, reach);
    engine::WriteCachedArray("corners", key, std::span<const float>(enclosure));
    return enclosure;
}

void BakeCornerDarkening(Mesh& mesh, const CornerDarkening& settings) {
    std::vector<float> brightness(mesh.vertices.size(), 1.0f);
    if (settings.cornerReach > 0 && !mesh.indices.empty()) {
        const std::vector<float> enclosure = CornerEnclosures(mesh, settings.cornerReach);
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            brightness[i] = 1 - (1 - settings.cornerBrightness) * enclosure[i];
        }
    }
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        engine::Vertex& vertex = mesh.vertices[i];
        float k = brightness[i];
        if (settings.floorReach > 0) {
            const float t = std::clamp((vertex.position.y - settings.floorHeight) / settings.floorReach, 0.0f, 1.0f);
            k *= settings.floorBrightness + (1 - settings.floorBrightness) * t * t * (3 - 2 * t);
        }
        vertex.color = vertex.color.Scaled(k);
    }
}

}  // namespace filiz::kit
