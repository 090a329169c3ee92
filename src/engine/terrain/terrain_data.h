#pragma once
// The ground of an outdoor level as data: a square grid of heights, the kinds of tree standing on it and where
// each stands, and the kinds of grass with a grid of integer densities for each. A level holds one as its asset;
// play edits a copy of it (RuntimeCopy), so that leaving the level leaves the asset as it was built.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// A kind of tree: its mesh, standing on its origin and one scale tall, and the material it is drawn with.
struct TreePrototype {
    std::string name;  ///< what a level finds it by
    MeshPtr mesh;
    MaterialPtr material;  ///< none: the mesh's own vertex colours
};

/// One tree standing on the terrain.
struct TreeInstance {
    Vec3 position{0};        ///< normalized: x and z in 0..1 across the terrain, y as a fraction of its height
    float widthScale = 1;    ///< scales the prototype across x and z
    float heightScale = 1;   ///< scales the prototype along y
    float rotation = 0;      ///< degrees about y
    Color color{};           ///< multiplies the prototype's colours, for variety between trees
    int prototypeIndex = 0;  ///< into the terrain data's tree prototypes
};

enum class DetailRenderMode : uint8_t {
    Grass,  ///< tufts of blades made by the terrain, coloured between the prototype's two colours
    Mesh,   ///< the prototype's own mesh, repeated
};

/// A kind of grass or small plant scattered by a detail layer.
struct DetailPrototype {
    std::string name;
    DetailRenderMode renderMode = DetailRenderMode::Grass;
    MeshPtr mesh;            ///< for Mesh mode: standing on its origin, one metre tall and wide
    TextureId texture = 0;   ///< the card picture a level matches the prototype by; tufts are coloured per vertex
    Color healthyColor{};    ///< sRGB at the blades' feet and in the lushest tufts
    Color dryColor{};        ///< sRGB at the tips of the palest tufts
    float minWidth = 0.6f;   ///< metres
    float maxWidth = 1.2f;   ///< metres
    float minHeight = 0.6f;  ///< metres
    float maxHeight = 1.2f;  ///< metres
};

class TerrainData {
public:
    static constexpr int kMinHeightmapResolution = 2;
    static constexpr int kMaxDetailDensity = 255;  ///< per cell; a denser cell is clamped on writing

    std::string name;

    TerrainData() = default;
    explicit TerrainData(std::string dataName) : name(std::move(dataName)) {}

    /// A deep copy for play, named "<name>_runtimeClone": the copy's edits never reach this data.
    [[nodiscard]] std::shared_ptr<TerrainData> RuntimeCopy() const;

    // Heights.
    /// Samples per side (at least 2); the grid is reset to height 0.
    void SetHeightmapResolution(int samples);
    [[nodiscard]] int heightmapResolution() const { return resolution_; }
    /// Metres: width along x, the height of a sample at 1 along y, length along z.
    void SetSize(Vec3 metres);
    [[nodiscard]] Vec3 size() const { return size_; }
    /// Normalized height (0..1) of sample (x, z); 0 outside the grid.
    [[nodiscard]] float GetHeight(int x, int z) const;
    /// A block of normalized heights, row by row along x; empty, with a console error, if it leaves the grid.
    [[nodiscard]] std::vector<float> GetHeights(int x, int z, int width, int length) const;
    /// Writes a block (row by row along x), clamped to 0..1; a block that leaves the grid is refused with an error.
    void SetHeights(int x, int z, int width, int length, const std::vector<float>& heights);
    /// Metres above the terrain's origin at normalized (u, v), bilinear between the four nearest samples;
    /// u and v are clamped to 0..1.
    [[nodiscard]] float GetInterpolatedHeight(float u, float v) const;
    /// The ground's unit normal at normalized (u, v).
    [[nodiscard]] Vec3 GetInterpolatedNormal(float u, float v) const;
    /// Degrees between the ground and the horizontal at normalized (u, v).
    [[nodiscard]] float GetSteepness(float u, float v) const;

    // Trees.
    [[nodiscard]] const std::vector<TreePrototype>& treePrototypes() const { return treePrototypes_; }
    void SetTreePrototypes(std::vector<TreePrototype> prototypes);
    [[nodiscard]] const std::vector<TreeInstance>& treeInstances() const { return trees_; }
    [[nodiscard]] int treeInstanceCount() const { return static_cast<int>(trees_.size()); }
    /// Replaces every tree; instances naming a prototype that does not exist are kept and not drawn.
    void SetTreeInstances(std::vector<TreeInstance> instances);
    void AddTreeInstance(const TreeInstance& instance);

    // Grass.
    [[nodiscard]] const std::vector<DetailPrototype>& detailPrototypes() const { return detailPrototypes_; }
    /// One detail layer per prototype; layers keep their densities where the prototype count allows.
    void SetDetailPrototypes(std::vector<DetailPrototype> prototypes);
    /// Cells per side of every detail layer; all densities are reset to 0.
    void SetDetailResolution(int cells);
    [[nodiscard]] int detailWidth() const { return detailResolution_; }
    [[nodiscard]] int detailHeight() const { return detailResolution_; }
    /// A block of densities of `layer`, row by row along x, with y along z; empty, with a console error, if the
    /// layer does not exist or the block leaves the map.
    [[nodiscard]] std::vector<int> GetDetailLayer(int x, int y, int width, int height, int layer) const;
    /// Writes a block of densities (row by row along x), clamped to 0..kMaxDetailDensity; a bad layer or block is
    /// refused with a console error.
    void SetDetailLayer(int x, int y, int layer, int width, int height, const std::vector<int>& densities);
    /// The density of one cell; 0 outside the map.
    [[nodiscard]] int DetailDensity(int layer, int x, int y) const;

    /// Bumped by every edit of that part, so whoever draws or collides with the data knows to look again.
    [[nodiscard]] uint64_t heightsRevision() const { return heightsRevision_; }
    [[nodiscard]] uint64_t treesRevision() const { return treesRevision_; }
    [[nodiscard]] uint64_t detailRevision() const { return detailRevision_; }

private:
    [[nodiscard]] bool BlockInside(int x, int z, int width, int length, int side, const char* what) const;

    int resolution_ = 0;
    Vec3 size_{100, 20, 100};
    std::vector<float> heights_;
    std::vector<TreePrototype> treePrototypes_;
    std::vector<TreeInstance> trees_;
    std::vector<DetailPrototype> detailPrototypes_;
    int detailResolution_ = 0;
    std::vector<std::vector<int>> detailLayers_;
    uint64_t heightsRevision_ = 1;
    uint64_t treesRevision_ = 1;
    uint64_t detailRevision_ = 1;
};

using TerrainDataPtr = std::shared_ptr<TerrainData>;

}  // namespace engine
