#include "engine/terrain/terrain_mesh.h"

#include <bit>
#include <cstring>

namespace engine {

Vec3 TerrainSamplePosition(const TerrainData& data, int x, int z) {
    const float last = static_cast<float>(data.heightmapResolution() - 1);
    const Vec3 size = data.size();
    return {x / last * size.x, data.GetHeight(x, z) * size.y, z / last * size.z};
}

void AppendTerrainCell(std::vector<uint32_t>& indices, int resolution, int x, int z) {
    const auto at = [resolution](int i, int j) { return static_cast<uint32_t>(j * resolution + i); };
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
