/*
 * Turns heights into positions and triangle indices, hashes a height grid, and makes coarse copies
 * of meshes. TerrainSamplePosition and AppendTerrainCell fit together only if the caller stores
 * points row by row along x, so that sample (x, z) has index z * resolution + x, as
 * TerrainCollider does. MixFingerprint serves both the height hash and the duplicate-face test in
 * SimplifiedMesh.
 */
#include "engine/terrain/terrain_mesh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace engine {

Vec3 TerrainSamplePosition(const TerrainData& data, int x, int z) {
    const float last = static_cast<float>(data.heightmapResolution() - 1);
    const Vec3 size = data.size();
    return {x / last * size.x, data.GetHeight(x, z) * size.y, z / last * size.z};
}

void AppendTerrainCell(std::vector<uint32_t>& indices, int resolution, int x, int z) {
    const auto at = [resolution](int i, int j) { return static_cast<uint32_t>(j * resolution + i); };
    // At resolution 3, cell (1, 0) has a = 1, b = 2, c = 4, d = 5 and yields triangles 1 5 2 and 1
    // 4 5.
    const uint32_t a = at(x, z), b = at(x + 1, z), c = at(x, z + 1), d = at(x + 1, z + 1);
    // Wound so that the edges' cross product points up, as the renderer and the physics expect of a floor.
    for (uint32_t i : {a, d, b, a, c, d}) indices.push_back(i);
}

uint64_t MixFingerprint(uint64_t h, uint64_t value) {
    // splitmix64 over the running value: cheap and well spread.
    uint64_t z = h + 0x9E3779B97F4A7C15ull + value;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t TerrainHeightsFingerprint(const TerrainData& data) {
    const int n = data.heightmapResolution();
    const Vec3 size = data.size();
    uint64_t h = MixFingerprint(0, static_cast<uint64_t>(n));
    for (float f : {size.x, size.y, size.z}) h = MixFingerprint(h, std::bit_cast<uint32_t>(f));
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) h = MixFingerprint(h, std::bit_cast<uint32_t>(data.GetHeight(x, z)));
    return h;
}

}  // namespace engine

namespace engine {

Mesh SimplifiedMesh(const Mesh& mesh, float cellSize) {
    // Vertex clustering: every corner moves to the mean of the corners in its grid cell.
    struct Cluster {
        Vec3 sum{0};
        int count = 0;
    };
    std::unordered_map<uint64_t, Cluster> clusters;
    // The second pass needs finished means, so the first notes each vertex's cluster here.
    std::vector<uint64_t> keyOf(mesh.vertices.size());
    const float inverse = 1.0f / std::max(cellSize, 1e-4f);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 p = mesh.vertices[i].position * inverse;
        // Floor, not truncation, keeps -0.5 (cell -1) apart from 0.5 (cell 0). The mask keeps 21
        // bits, so three axes fit one 64-bit key without overlapping.
        const auto cell = [](float f) { return static_cast<uint64_t>(static_cast<int64_t>(std::floor(f)) & 0x1FFFFF); };
        const uint64_t key = cell(p.x) | (cell(p.y) << 21) | (cell(p.z) << 42);
        keyOf[i] = key;
        Cluster& c = clusters[key];
        c.sum += mesh.vertices[i].position;
        ++c.count;
    }
    Mesh out;
    out.name = mesh.name;
    std::unordered_set<uint64_t> seen;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        const uint64_t ka = keyOf[a], kb = keyOf[b], kc = keyOf[c];
        // Two corners in one cluster move to the same point, leaving no area.
        if (ka == kb || kb == kc || ka == kc) continue;
        // The same three clusters in any turn are the same face.
        uint64_t lo = std::min({ka, kb, kc}), hi = std::max({ka, kb, kc});
        // XOR cancels the smallest and largest: for 5, 2 and 9, removing 2 and 9 leaves 5.
        const uint64_t mid = ka ^ kb ^ kc ^ lo ^ hi;
        if (!seen.insert(MixFingerprint(MixFingerprint(lo, mid), hi)).second) continue;
        Vec3 p[3];
        const uint32_t corner[3] = {a, b, c};
        for (int k = 0; k < 3; ++k) {
            const Cluster& cl = clusters[keyOf[corner[k]]];
            p[k] = cl.sum / static_cast<float>(cl.count);
        }
        const Vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
        // Three different clusters can still have means in a line, and a near-zero cross product
        // gives no usable normal.
        if (glm::dot(n, n) < 1e-12f) continue;
        const Vec3 normal = glm::normalize(n);
        const auto base = static_cast<uint32_t>(out.vertices.size());
        // Each face gets its own three vertices, so it shades flat; the colour is the original
        // corner's, not a mean over the cluster.
        for (int k = 0; k < 3; ++k) out.vertices.push_back({p[k], normal, mesh.vertices[corner[k]].color});
        for (uint32_t k = 0; k < 3; ++k) out.indices.push_back(base + k);
    }
    return out;
}

}  // namespace engine
