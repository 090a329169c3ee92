/*
 * Stores a terrain's heights, trees and grass densities, and answers questions about the ground
 * between samples. The grids are flat vectors, row by row, with cell (x, z) at z * side + x. Block
 * edits are checked before anything is written, so a refused one changes nothing; an accepted one
 * raises the revision of its part, which readers such as TerrainCollider compare. Steepness comes
 * from the normal, the normal from interpolated heights, and those from GetHeight.
 */
#include "engine/terrain/terrain_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<TerrainData> TerrainData::RuntimeCopy() const {
    // The revisions are copied too, so a fresh copy has the same numbers as its source; a reader
    // that caches must compare the data's address as well.
    auto copy = std::make_shared<TerrainData>(*this);
    copy->name = name + "_runtimeClone";
    return copy;
}

void TerrainData::SetHeightmapResolution(int samples) {
    if (samples < kMinHeightmapResolution) {
        LogError("Terrain data '{}': a heightmap needs at least {} samples a side, not {}.", name,
                 kMinHeightmapResolution, samples);
        return;
    }
    resolution_ = samples;
    heights_.assign(static_cast<size_t>(samples) * samples, 0.0f);
    ++heightsRevision_;
}

void TerrainData::SetSize(Vec3 metres) {
    // At least a millimetre per axis, because GetInterpolatedNormal divides by spans scaled from x
    // and z.
    size_ = glm::max(metres, Vec3(1e-3f));
    ++heightsRevision_;
}

float TerrainData::GetHeight(int x, int z) const {
    if (x < 0 || z < 0 || x >= resolution_ || z >= resolution_) return 0;
    return heights_[static_cast<size_t>(z) * resolution_ + x];
}

bool TerrainData::BlockInside(int x, int z, int width, int length, int side, const char* what) const {
    // Zero-sized blocks pass. The far edge is exclusive: on a side of 4, x = 2 with width 2 fits,
    // x = 3 with width 2 does not.
    if (x >= 0 && z >= 0 && width >= 0 && length >= 0 && x + width <= side && z + length <= side) return true;
    LogError("Terrain data '{}': the {} block at ({}, {}) of {} by {} leaves the map of {} a side.", name, what, x, z,
             width, length, side);
    return false;
}

std::vector<float> TerrainData::GetHeights(int x, int z, int width, int length) const {
    if (!BlockInside(x, z, width, length, resolution_, "height")) return {};
    std::vector<float> out;
    out.reserve(static_cast<size_t>(width) * length);
    for (int j = 0; j < length; ++j)
        for (int i = 0; i < width; ++i) out.push_back(GetHeight(x + i, z + j));
    return out;
}

void TerrainData::SetHeights(int x, int z, int width, int length, const std::vector<float>& heights) {
    if (!BlockInside(x, z, width, length, resolution_, "height")) return;
    if (heights.size() != static_cast<size_t>(width) * length) {
        LogError("Terrain data '{}': {} heights given for a block of {} by {}.", name, heights.size(), width, length);
        return;
    }
    for (int j = 0; j < length; ++j)
        for (int i = 0; i < width; ++i)
            heights_[static_cast<size_t>(z + j) * resolution_ + x + i] =
                std::clamp(heights[static_cast<size_t>(j) * width + i], 0.0f, 1.0f);
    ++heightsRevision_;
}

float TerrainData::GetInterpolatedHeight(float u, float v) const {
    if (resolution_ < kMinHeightmapResolution) return 0;
    const float last = static_cast<float>(resolution_ - 1);
    const float fx = Clamp01(u) * last, fz = Clamp01(v) * last;
    // Stops one short of the last sample so that x0 + 1 exists. With 5 samples, u = 1 gives fx =
    // 4, x0 = 3 and tx = 1, which lands on the last sample.
    const int x0 = std::min(static_cast<int>(fx), resolution_ - 2);
    const int z0 = std::min(static_cast<int>(fz), resolution_ - 2);
    const float tx = fx - x0, tz = fz - z0;
    const float a = Lerp(GetHeight(x0, z0), GetHeight(x0 + 1, z0), tx);
    const float b = Lerp(GetHeight(x0, z0 + 1), GetHeight(x0 + 1, z0 + 1), tx);
    return Lerp(a, b, tz) * size_.y;
}

Vec3 TerrainData::GetInterpolatedNormal(float u, float v) const {
    if (resolution_ < kMinHeightmapResolution) return kUp;
    // Central differences over one sample spacing, narrowed at the edges.
    const float du = 1.0f / static_cast<float>(resolution_ - 1);
    const float u0 = Clamp01(u - du), u1 = Clamp01(u + du);
    const float v0 = Clamp01(v - du), v1 = Clamp01(v + du);
    // Measured after clamping, so slopes stay true at the border: with 5 samples over 100 m, u = 0
    // spans 0 to 0.25, or 25 m, where the middle spans 50 m.
    const float dx = (u1 - u0) * size_.x, dz = (v1 - v0) * size_.z;
    const float sx = (GetInterpolatedHeight(u1, v) - GetInterpolatedHeight(u0, v)) / dx;
    const float sz = (GetInterpolatedHeight(u, v1) - GetInterpolatedHeight(u, v0)) / dz;
    // For a surface y = h(x, z) the upward normal is (-dh/dx, 1, -dh/dz). Its y of 1 keeps the
    // length above zero; a rise of 1 m per metre along x gives 45 degrees in GetSteepness.
    return glm::normalize(Vec3(-sx, 1, -sz));
}

float TerrainData::GetSteepness(float u, float v) const {
    // Rounding can leave y a hair above 1, for which acos returns NaN.
    return std::acos(std::clamp(GetInterpolatedNormal(u, v).y, -1.0f, 1.0f)) * kRadToDeg;
}

void TerrainData::SetTreePrototypes(std::vector<TreePrototype> prototypes) {
    treePrototypes_ = std::move(prototypes);
    ++treesRevision_;
}

void TerrainData::SetTreeInstances(std::vector<TreeInstance> instances) {
    trees_ = std::move(instances);
    ++treesRevision_;
}

void TerrainData::AddTreeInstance(const TreeInstance& instance) {
    trees_.push_back(instance);
    ++treesRevision_;
}

void TerrainData::SetDetailPrototypes(std::vector<DetailPrototype> prototypes) {
    detailPrototypes_ = std::move(prototypes);
    // Layers are kept by index, not by prototype name: reordering prototypes leaves the densities
    // where they were. Surplus layers are dropped and new ones start at 0.
    detailLayers_.resize(detailPrototypes_.size(),
                         std::vector<int>(static_cast<size_t>(detailResolution_) * detailResolution_, 0));
    ++detailRevision_;
}

void TerrainData::SetDetailResolution(int cells) {
    detailResolution_ = std::max(cells, 0);
    for (auto& layer : detailLayers_) layer.assign(static_cast<size_t>(detailResolution_) * detailResolution_, 0);
    ++detailRevision_;
}

std::vector<int> TerrainData::GetDetailLayer(int x, int y, int width, int height, int layer) const {
    if (layer < 0 || layer >= static_cast<int>(detailLayers_.size())) {
        LogError("Terrain data '{}' has no detail layer {}; it has {}.", name, layer, detailLayers_.size());
        return {};
    }
    if (!BlockInside(x, y, width, height, detailResolution_, "detail")) return {};
    const auto& cells = detailLayers_[layer];
    std::vector<int> out;
    out.reserve(static_cast<size_t>(width) * height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) out.push_back(cells[static_cast<size_t>(y + j) * detailResolution_ + x + i]);
    return out;
}

// Here layer comes before the block's size, while GetDetailLayer takes it last; all are ints, so
// the compiler accepts a mix-up.
void TerrainData::SetDetailLayer(int x, int y, int layer, int width, int height, const std::vector<int>& densities) {
    if (layer < 0 || layer >= static_cast<int>(detailLayers_.size())) {
        LogError("Terrain data '{}' has no detail layer {}; it has {}.", name, layer, detailLayers_.size());
        return;
    }
    if (!BlockInside(x, y, width, height, detailResolution_, "detail")) return;
    if (densities.size() != static_cast<size_t>(width) * height) {
        LogError("Terrain data '{}': {} densities given for a block of {} by {}.", name, densities.size(), width,
                 height);
        return;
    }
    auto& cells = detailLayers_[layer];
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            cells[static_cast<size_t>(y + j) * detailResolution_ + x + i] =
                std::clamp(densities[static_cast<size_t>(j) * width + i], 0, kMaxDetailDensity);
    ++detailRevision_;
}

// Out-of-range requests return 0 without the console error of GetDetailLayer, so a caller may
// probe past the edges.
int TerrainData::DetailDensity(int layer, int x, int y) const {
    if (layer < 0 || layer >= static_cast<int>(detailLayers_.size())) return 0;
    if (x < 0 || y < 0 || x >= detailResolution_ || y >= detailResolution_) return 0;
    return detailLayers_[layer][static_cast<size_t>(y) * detailResolution_ + x];
}

}  // namespace engine
