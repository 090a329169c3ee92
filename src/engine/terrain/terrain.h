#pragma once
// Draws a terrain's data: the ground in chunks, the trees merged per cell, and the grass in patches near the
// camera. Everything is made into child objects with mesh renderers, so the ground is batched and casts into the
// cached shadow map like any static floor, while trees and grass, which play may edit, are remade cell by cell.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/terrain/terrain_data.h"

namespace engine {

class MeshRenderer;

class Terrain : public Component {
public:
    /// Ground colours (sRGB), chosen per vertex by height and slope.
    Color grassColor{};
    /// Mixed into the grass in broad, soft swathes, so that a meadow is never one flat colour.
    Color lushColor{};
    float lushAmount = 0;   ///< 0 none to 1: how much of lushColor the swathes take at their heart
    float swatheSize = 14;  ///< metres across a swathe of lush grass
    Color earthColor{};
    Color sandColor{};
    float sandHeight = 0.6f;  ///< metres above the lowest ground: lower than this is sand (a pond's shore)
    float earthSlope = 32;    ///< degrees: steeper ground shows bare earth
    float chunkSize = 32;     ///< metres per side of a ground chunk; smaller culls tighter but costs draws
    float treeCellSize = 12;  ///< metres per side of a cell of merged trees; an edit remakes its cells only
    float treeDistance = 0;   ///< metres beyond which trees are not drawn; 0 draws them at any distance
    /// Metres beyond which a cell of trees draws coarse copies of them; trees are most of a wood's triangles.
    float treeDetailDistance = 20;
    float treeCoarseness = 0.9f;  ///< metres: corners of a far tree closer than this are merged
    float grassPatchSize = 8;     ///< metres per side of a grass patch
    /// Metres from the camera within which grass is drawn. Beyond half of it a patch is thinned and its tufts
    /// shrink and pale into the ground, so that the edge does not show; grass costs most of the terrain's triangles.
    float grassDistance = 36;
    int maxTuftsPerCell = 6;  ///< tufts drawn for the densest cell; more density only adds colour
    bool castShadows = true;
    uint32_t seed = 1;  ///< varies the grass's scatter

    Terrain() = default;
    explicit Terrain(TerrainDataPtr data) : data_(std::move(data)) {}

    [[nodiscard]] const TerrainDataPtr& terrainData() const { return data_; }
    /// Switches to another data, such as a run-time copy; what it draws is remade before the next frame's drawing.
    void SetTerrainData(TerrainDataPtr data);
    /// Metres above the terrain's origin of the ground under `worldPoint` (its x and z), clamped to the terrain.
    [[nodiscard]] float SampleHeight(Vec3 worldPoint) const;
    /// The point on the ground under `worldPoint`, in world space.
    [[nodiscard]] Vec3 GroundPoint(Vec3 worldPoint) const;
    /// The world position of a tree instance's normalized position.
    [[nodiscard]] Vec3 ToWorld(Vec3 normalized) const;

    /// Remakes whatever changed in the data since the last look: called before drawing each frame, and by hand
    /// for a test that builds a frame without stepping.
    void Refresh();

    /// What was remade by the last refreshes, for tests and statistics.
    struct Rebuilds {
        int groundChunks = 0;
        int treeCells = 0;
        int grassPatches = 0;
    };
    [[nodiscard]] const Rebuilds& rebuilds() const { return rebuilds_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Piece {
        Ref<GameObject> object;
        std::shared_ptr<Mesh> mesh;
        uint64_t fingerprint = 0;  // of the data it was made from; equal means nothing to remake
        Vec3 centre{0};            // world space, for distance tests
    };
    struct GrassPatch {
        Piece near, far;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // detail cells covered, half-open
        bool dirty = true;                   // its densities changed since its meshes were made
    };

    void RefreshGround();
    void RefreshTrees();
    void RefreshGrass();
    void BuildGrass(GrassPatch& patch, int i, int j);
    void ChooseDetail();
    [[nodiscard]] const Mesh& FarTree(size_t prototype);
    Piece& EnsurePiece(Piece& piece, const char* kind, int i, int j, bool isStatic, bool shadows);
    void ClearPieces();
    void SetPiecesActive(bool active);
    [[nodiscard]] Color GroundColor(Vec3 local, float minHeight, float steepness) const;

    TerrainDataPtr data_;
    // What each part was last made from: the data, and its revision of that part.
    const TerrainData* builtFrom_ = nullptr;
    const TerrainData* treesFrom_ = nullptr;
    const TerrainData* grassFrom_ = nullptr;
    uint64_t groundRevision_ = 0, treesSeen_ = 0, detailSeen_ = 0;
    uint64_t groundFingerprint_ = 0;
    std::vector<Piece> ground_;
    struct TreeCell {
        Piece near, far;
        bool empty = true;
    };
    std::vector<TreeCell> treeCells_;
    struct FarTreeMesh {
        const Mesh* from = nullptr;
        uint32_t revision = 0;
        float coarseness = 0;
        Mesh mesh;
    };
    std::vector<FarTreeMesh> farTrees_;
    int treeCellsX_ = 0;
    std::vector<GrassPatch> grass_;
    int grassPatchesX_ = 0;
    MaterialPtr vertexColours_;
    Rebuilds rebuilds_;
};

}  // namespace engine
