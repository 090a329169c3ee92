/*
 * Turns terrain data into meshes on child objects: chunks of ground, and cells of trees and
 * patches of grass that each have a near and a far version. `Refresh`, run from `LateUpdate`,
 * brings ground, trees and grass up to date in turn and then picks by camera distance what is
 * drawn. Each stage first compares the data's pointer and a revision number, then fingerprints, so
 * that unchanged pieces keep their meshes. Grass is only marked as out of date by its stage and is
 * built when it comes into range. Vertices are in the terrain's own coordinates and carry the
 * colours, because the pieces share one material.
 */
#include "engine/terrain/terrain.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/terrain/terrain_mesh.h"

namespace engine {

namespace {

// A seeded value in [0, 1) from a fingerprint, for scatter that is the same on every run.
float Unit(uint64_t h) {
    // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1. A
    // shifted value of 8388608 gives 0.5.
    return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24);
}

// Caps each channel at 1, so 0.9 scaled by 1.2 gives 1 and not 1.08. Alpha is left alone.
Color Scaled(Color c, float k) {
    return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a};
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Gives 0 up to `edge0`, 1 from `edge1`, and an eased rise between: edges 0 and 2 with x = 1 give
// 0.5. The edges must differ, as their difference is the divisor.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// The corners are not shared with neighbouring triangles, so each face can have its own flat
// normal and shade. With 6 vertices already there, the new indices are 6, 7 and 8.
void AddTriangle(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Color ca, Color cb, Color cc, Vec3 normal) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back({a, normal, ca});
    m.vertices.push_back({b, normal, cb});
    m.vertices.push_back({c, normal, cc});
    for (uint32_t i = 0; i < 3; ++i) m.indices.push_back(base + i);
}

}  // namespace

// Builds nothing itself: the next `Refresh` sees that the pointer differs from the one each stage
// last built from.
void Terrain::SetTerrainData(TerrainDataPtr data) {
    data_ = std::move(data);
}

// Height above the terrain's own position, or 0 without data. Only the position is taken off, so a
// turn or scale of the transform plays no part. On a terrain 200 wide at x = 50, a point at x =
// 100 is looked up at 0.25.
float Terrain::SampleHeight(Vec3 worldPoint) const {
    if (!data_) return 0;
    const Vec3 local = worldPoint - transform().position();
    const Vec3 size = data_->size();
    return data_->GetInterpolatedHeight(local.x / size.x, local.z / size.z);
}

Vec3 Terrain::GroundPoint(Vec3 worldPoint) const {
    return {worldPoint.x, transform().position().y + SampleHeight(worldPoint), worldPoint.z};
}

// Without data the size counts as 0, so the result is the terrain's position.
Vec3 Terrain::ToWorld(Vec3 normalized) const {
    const Vec3 size = data_ ? data_->size() : Vec3(0);
    return transform().position() + normalized * size;
}

void Terrain::Awake() {
    vertexColours_ = std::make_shared<Material>("terrain vertex colours");
}

// Pieces that have not been made yet have no object and are passed over.
void Terrain::SetPiecesActive(bool active) {
    const auto set = [active](Piece& p) {
        if (GameObject* o = p.object.Get()) o->SetActive(active);
    };
    for (Piece& p : ground_) set(p);
    for (TreeCell& c : treeCells_) {
        set(c.near);
        set(c.far);
    }
    for (GrassPatch& g : grass_) {
        set(g.near);
        set(g.far);
    }
}

void Terrain::OnEnable() {
    SetPiecesActive(true);
}

void Terrain::OnDisable() {
    SetPiecesActive(false);
}

void Terrain::OnDestroy() {
    ClearPieces();
}

void Terrain::LateUpdate() {
    Refresh();
}

// `ChooseDetail` comes last because it builds and shows what the stages before it have marked or
// made. The material is also made here, so that a call before `Awake` works.
void Terrain::Refresh() {
    if (!vertexColours_) vertexColours_ = std::make_shared<Material>("terrain vertex colours");
    if (!data_ || data_->heightmapResolution() < TerrainData::kMinHeightmapResolution) return;
    RefreshGround();
    RefreshTrees();
    RefreshGrass();
    ChooseDetail();
}

// Makes the object and its mesh only when there is no live object, so callers may ask on every
// rebuild and keep the same mesh. The `shadows` and `isStatic` choices are applied at creation
// only.
Terrain::Piece& Terrain::EnsurePiece(Piece& piece, const char* kind, int i, int j, bool isStatic, bool shadows) {
    if (!piece.object.Get()) {
        GameObject& o = world().CreateObject(fmt::format("{} {} {},{}", gameObject().name, kind, i, j));
        o.transform().SetParent(&transform(), false);
        o.isStatic = isStatic;
        o.layer = gameObject().layer;
        piece.mesh = std::make_shared<Mesh>();
        piece.mesh->name = o.name;
        auto& r = o.AddComponent<MeshRenderer>(piece.mesh, vertexColours_);
        r.castShadows = shadows && castShadows;
        piece.object = Ref<GameObject>(&o);
    }
    return piece;
}

void Terrain::ClearPieces() {
    auto drop = [this](Piece& p) {
        // An object already on its way out is not destroyed again, which matters when this runs
        // from `OnDestroy`. Resetting the piece also lets go of its mesh.
        if (GameObject* o = p.object.Get(); o && !o->IsBeingDestroyed()) world().Destroy(*o);
        p = Piece{};
    };
    for (Piece& p : ground_) drop(p);
    for (TreeCell& c : treeCells_) {
        drop(c.near);
        drop(c.far);
    }
    for (GrassPatch& g : grass_) {
        drop(g.near);
        drop(g.far);
    }
    ground_.clear();
    treeCells_.clear();
    grass_.clear();
}

// Layers three grounds: turf, then earth over steep faces, then sand over low ground. Sand is
// mixed last, so it covers earth where both apply. `steepness` is in degrees, and `minHeight` is
// the terrain's lowest point in the same units as `local.y`.
Color Terrain::GroundColor(Vec3 local, float minHeight, float steepness) const {
    const float height = local.y;
    // Two crossing waves with phases from the seed: smooth, broad and different on every terrain.
    const float k = 2 * kPi / std::max(swatheSize, 0.1f);
    // Stretches the seeded value over a whole turn, so any phase can come up.
    const float phase = Unit(MixFingerprint(seed, 7)) * 6.2832f;
    const float wave = std::sin(local.x * k * 0.8f + phase) * std::sin(local.z * k * 0.6f - phase) +
                       0.5f * std::sin((local.x + local.z) * k * 1.3f + 2 * phase);
    // `wave` runs within -1.5 to 1.5. Below -0.4 the turf is plain `grassColor`; from 0.9 up it
    // takes the full `lushAmount`.
    const Color turf = Mix(grassColor, lushColor, lushAmount * SmoothStep(-0.4f, 0.9f, wave));
    // With `sandHeight` 1, sand is full up to 0.6 above the lowest point, half at 0.9 and gone at
    // 1.2.
    const float sand = 1 - SmoothStep(sandHeight * 0.6f, sandHeight * 1.2f, height - minHeight);
    // With `earthSlope` 30, bare earth begins at 22 degrees, is half mixed at 28 and complete at
    // 34.
    const float earth = SmoothStep(earthSlope - 8, earthSlope + 4, steepness);
    return Mix(Mix(turf, earthColor, earth), sandColor, sand);
}

// Rebuilds the ground as a whole, behind two gates. The revision is a cheap test made on each
// call; the fingerprint then spares the work when the revision moved but the heights and chunk
// size came out the same.
void Terrain::RefreshGround() {
    const TerrainData& data = *data_;
    if (builtFrom_ == data_.get() && data.heightsRevision() == groundRevision_) return;
    builtFrom_ = data_.get();
    groundRevision_ = data.heightsRevision();
    const uint64_t fingerprint = MixFingerprint(TerrainHeightsFingerprint(data), std::bit_cast<uint32_t>(chunkSize));
    if (!ground_.empty() && fingerprint == groundFingerprint_) return;
    groundFingerprint_ = fingerprint;

    const int n = data.heightmapResolution();
    const float spacing = data.size().x / static_cast<float>(n - 1);
    // At least one cell, even when `chunkSize` is smaller than the spacing. A terrain 200 wide
    // with 129 samples has a spacing of 1.5625, so a chunk of 25 takes 16 cells.
    const int cellsPerChunk = std::max(1, static_cast<int>(std::round(chunkSize / spacing)));
    // Rounds up, so that leftover cells get a chunk: 128 cells at 20 per chunk give 147 / 20 = 7
    // chunks, the last one 8 cells wide.
    const int chunks = (n - 1 + cellsPerChunk - 1) / cellsPerChunk;
    // Heights come as fractions of `size.y`, so the search starts from 1 and the result is scaled
    // afterwards.
    float minHeight = 1;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) minHeight = std::min(minHeight, data.GetHeight(x, z));
    minHeight *= data.size().y;

    // The number of chunks may change, so the old objects go before their slots are overwritten;
    // nothing else would still refer to them.
    for (Piece& p : ground_)
        if (GameObject* o = p.object.Get()) world().Destroy(*o);
    ground_.assign(static_cast<size_t>(chunks) * chunks, Piece{});
    for (int cj = 0; cj < chunks; ++cj) {
        for (int ci = 0; ci < chunks; ++ci) {
            Piece& piece = EnsurePiece(ground_[static_cast<size_t>(cj) * chunks + ci], "ground", ci, cj, true, true);
            Mesh& m = *piece.mesh;
            m.vertices.clear();
            m.indices.clear();
            std::vector<uint32_t> cell;
            // A side of n samples has n - 1 cells, and the limit cuts the last chunk short there.
            for (int z = cj * cellsPerChunk; z < std::min((cj + 1) * cellsPerChunk, n - 1); ++z) {
                for (int x = ci * cellsPerChunk; x < std::min((ci + 1) * cellsPerChunk, n - 1); ++x) {
                    cell.clear();
                    AppendTerrainCell(cell, n, x, z);
                    for (int t = 0; t < 2; ++t) {
                        Vec3 p[3];
                        for (int k = 0; k < 3; ++k) {
                            // The cell's six entries are sample numbers, three per triangle,
                            // counted row by row. With n = 129, sample 131 is x = 2, z = 1.
                            const uint32_t s = cell[static_cast<size_t>(t * 3 + k)];
                            p[k] = TerrainSamplePosition(data, static_cast<int>(s) % n, static_cast<int>(s) / n);
                        }
                        const Vec3 normal = glm::normalize(glm::cross(p[1] - p[0], p[2] - p[0]));
                        // The angle between the face and level ground: a normal with y = 0.5 gives
                        // 60 degrees. The clamp is needed because rounding can push y just past 1,
                        // where `acos` gives NaN.
                        const float steep = std::acos(std::clamp(normal.y, -1.0f, 1.0f)) * kRadToDeg;
                        // Each face a shade lighter or darker, so the ground reads as turf and not as paint;
                        // hollows darken a little, as light reaches them less.
                        const uint64_t h = MixFingerprint(seed, static_cast<uint64_t>(z * n + x) * 2 + t);
                        const float low = (p[0].y + p[1].y + p[2].y) / 3 - minHeight;
                        // From 2 units above the lowest point the shade lies between 0.94 and
                        // 1.04; at the lowest point it lies between 0.88 and 0.98.
                        const float shade = 0.94f + 0.1f * Unit(h) - 0.06f * (1 - SmoothStep(0, 2, low));
                        Color c[3];
                        // Height and waves are taken at each corner, so colours blend across a
                        // face, while steepness and shade are one value for the whole face.
                        for (int k = 0; k < 3; ++k) c[k] = Scaled(GroundColor(p[k], minHeight, steep), shade);
                        AddTriangle(m, p[0], p[1], p[2], c[0], c[1], c[2], normal);
                    }
                }
            }
            ++m.revision;
            piece.centre = transform().TransformPoint(m.ComputeBounds().Center());
            ++rebuilds_.groundChunks;
        }
    }
}

// Sorts the trees into a grid of cells and remakes only the cells whose trees differ. Both
// versions of a cell are built together, so the switch between them in `ChooseDetail` costs no
// building.
void Terrain::RefreshTrees() {
    const TerrainData& data = *data_;
    if (treesSeen_ == data.treesRevision() && treesFrom_ == data_.get()) return;
    treesSeen_ = data.treesRevision();
    treesFrom_ = data_.get();
    const Vec3 size = data.size();
    const int cellsX = std::max(1, static_cast<int>(std::ceil(size.x / treeCellSize)));
    const int cellsZ = std::max(1, static_cast<int>(std::ceil(size.z / treeCellSize)));
    // The row length is compared as well as the total, since 4 by 5 and 5 by 4 cells have the same
    // count but place their trees differently.
    if (cellsX != treeCellsX_ || treeCells_.size() != static_cast<size_t>(cellsX) * cellsZ) {
        for (TreeCell& c : treeCells_)
            for (Piece* p : {&c.near, &c.far})
                if (GameObject* o = p->object.Get()) world().Destroy(*o);
        treeCells_.assign(static_cast<size_t>(cellsX) * cellsZ, TreeCell{});
        treeCellsX_ = cellsX;
    }
    // Which trees stand in each cell, then a fingerprint of each cell's trees: only changed cells are remade.
    const auto& prototypes = data.treePrototypes();
    std::vector<std::vector<const TreeInstance*>> members(treeCells_.size());
    for (const TreeInstance& tree : data.treeInstances()) {
        // Trees without a valid prototype or mesh are left out here, so the code below and
        // `FarTree` can index and dereference without checking again.
        if (tree.prototypeIndex < 0 || tree.prototypeIndex >= static_cast<int>(prototypes.size())) continue;
        if (!prototypes[static_cast<size_t>(tree.prototypeIndex)].mesh) continue;
        // The position is a fraction of the terrain: with 4 cells, 0.5 falls in cell 2. A tree at
        // exactly 1 would give 4, so it is clamped into the last cell, 3.
        const int cx = std::clamp(static_cast<int>(Clamp01(tree.position.x) * cellsX), 0, cellsX - 1);
        const int cz = std::clamp(static_cast<int>(Clamp01(tree.position.z) * cellsZ), 0, cellsZ - 1);
        members[static_cast<size_t>(cz) * cellsX + cx].push_back(&tree);
    }
    for (size_t c = 0; c < treeCells_.size(); ++c) {
        uint64_t h = MixFingerprint(0, members[c].size());
        for (const TreeInstance* t : members[c]) {
            const TreePrototype& proto = prototypes[static_cast<size_t>(t->prototypeIndex)];
            // The mesh's address and revision both count, so that a swapped mesh and an edited one
            // each change the fingerprint.
            h = MixFingerprint(h, reinterpret_cast<uintptr_t>(proto.mesh.get()));
            h = MixFingerprint(h, proto.mesh->revision);
            if (proto.material) {
                for (float f : {proto.material->color.r, proto.material->color.g, proto.material->color.b})
                    h = MixFingerprint(h, std::bit_cast<uint32_t>(f));
            }
            for (float f : {t->position.x, t->position.y, t->position.z, t->widthScale, t->heightScale, t->rotation,
                            t->color.r, t->color.g, t->color.b})
                h = MixFingerprint(h, std::bit_cast<uint32_t>(f));
        }
        TreeCell& cell = treeCells_[c];
        if (cell.near.object.Get() && cell.near.fingerprint == h) continue;
        // A cell that never had trees gets no objects. One that has just lost its trees passes
        // both tests and is rebuilt with empty meshes, and `empty` then keeps it hidden.
        if (!cell.near.object.Get() && members[c].empty()) continue;
        const int ci = static_cast<int>(c) % cellsX, cj = static_cast<int>(c) / cellsX;
        EnsurePiece(cell.near, "trees", ci, cj, false, true);
        EnsurePiece(cell.far, "trees far", ci, cj, false, true);
        cell.near.fingerprint = h;
        cell.empty = members[c].empty();
        Mesh& nearMesh = *cell.near.mesh;
        Mesh& farMesh = *cell.far.mesh;
        for (Mesh* m : {&nearMesh, &farMesh}) {
            m->vertices.clear();
            m->indices.clear();
        }
        for (const TreeInstance* t : members[c]) {
            const auto index = static_cast<size_t>(t->prototypeIndex);
            const TreePrototype& proto = prototypes[index];
            // Stand the tree on the ground where it is, whatever height the instance recorded.
            const Vec3 local{Clamp01(t->position.x) * size.x,
                             data.GetInterpolatedHeight(Clamp01(t->position.x), Clamp01(t->position.z)),
                             Clamp01(t->position.z) * size.z};
            // Read from right to left: scale, turn about the upright axis, then move into place.
            // The mesh's origin ends up on the ground.
            const Mat4 place = glm::translate(Mat4(1), local) * glm::mat4_cast(EulerToQuat({0, t->rotation, 0})) *
                               glm::scale(Mat4(1), Vec3(t->widthScale, t->heightScale, t->widthScale));
            // The tint goes into the vertices because the shared material cannot carry a colour
            // for each tree.
            const Color tint = proto.material ? Times(proto.material->color, t->color) : t->color;
            for (Mesh* m : {&nearMesh, &farMesh}) {
                // Marks where this tree's vertices begin. Without it, the loop below would tint
                // the trees added earlier a second time.
                const size_t first = m->vertices.size();
                m->Append(m == &nearMesh ? *proto.mesh : FarTree(index), place);
                for (size_t v = first; v < m->vertices.size(); ++v)
                    m->vertices[v].color = Times(m->vertices[v].color, tint);
            }
        }
        for (Piece* p : {&cell.near, &cell.far}) {
            ++p->mesh->revision;
            // Drawing stops at this distance; `ChooseDetail` chooses only between near and far and
            // sets no outer limit for trees.
            if (auto* r = p->object.Get()->GetComponent<MeshRenderer>()) r->cullDistance = treeDistance;
            p->centre = transform().TransformPoint(
                Vec3((ci + 0.5f) * treeCellSize, nearMesh.vertices.empty() ? 0 : nearMesh.ComputeBounds().Center().y,
                     (cj + 0.5f) * treeCellSize));
        }
        ++rebuilds_.treeCells;
    }
}

// Keeps one simplified mesh per prototype and makes it again when the source mesh, its revision or
// the coarseness differs. The reference leads into `farTrees_`, which a later call may resize, so
// use it at once.
const Mesh& Terrain::FarTree(size_t prototype) {
    const TreePrototype& proto = data_->treePrototypes()[prototype];
    if (farTrees_.size() <= prototype) farTrees_.resize(prototype + 1);
    FarTreeMesh& far = farTrees_[prototype];
    if (far.from != proto.mesh.get() || far.revision != proto.mesh->revision || far.coarseness != treeCoarseness) {
        far.from = proto.mesh.get();
        far.revision = proto.mesh->revision;
        far.coarseness = treeCoarseness;
        far.mesh = SimplifiedMesh(*proto.mesh, treeCoarseness);
    }
    return far.mesh;
}

// Lays out the patches and marks those whose contents changed, without building any mesh. Data
// with no detail cells gives no patches, so the divisions by `cells` in `BuildGrass` are never
// reached with 0.
void Terrain::RefreshGrass() {
    const TerrainData& data = *data_;
    if (detailSeen_ == data.detailRevision() && grassFrom_ == data_.get()) return;
    detailSeen_ = data.detailRevision();
    grassFrom_ = data_.get();
    const int cells = data.detailWidth();
    const Vec3 size = data.size();
    const int patchesX = cells > 0 ? std::max(1, static_cast<int>(std::ceil(size.x / grassPatchSize))) : 0;
    const int patchesZ = cells > 0 ? std::max(1, static_cast<int>(std::ceil(size.z / grassPatchSize))) : 0;
    if (patchesX != grassPatchesX_ || grass_.size() != static_cast<size_t>(patchesX) * patchesZ) {
        for (GrassPatch& g : grass_)
            for (Piece* p : {&g.near, &g.far})
                if (GameObject* o = p->object.Get()) world().Destroy(*o);
        grass_.assign(static_cast<size_t>(patchesX) * patchesZ, GrassPatch{});
        grassPatchesX_ = patchesX;
        for (int j = 0; j < patchesZ; ++j) {
            for (int i = 0; i < patchesX; ++i) {
                GrassPatch& g = grass_[static_cast<size_t>(j) * patchesX + i];
                // Each patch starts where the one before it ends, so no detail cell is lost or
                // drawn twice: 10 cells over 3 patches give 0-3, 3-6 and 6-10.
                g.x0 = i * cells / patchesX;
                g.x1 = (i + 1) * cells / patchesX;
                g.y0 = j * cells / patchesZ;
                g.y1 = (j + 1) * cells / patchesZ;
                const Vec3 mid{(i + 0.5f) / patchesX, 0, (j + 0.5f) / patchesZ};
                // The centre is set from the layout and not from a mesh, because `ChooseDetail`
                // needs the distance before it decides to build one.
                g.near.centre = transform().position() + Vec3(mid.x * size.x, 0, mid.z * size.z);
                g.near.centre.y += data.GetInterpolatedHeight(mid.x, mid.z);
                g.far.centre = g.near.centre;
            }
        }
    }
    const auto& prototypes = data.detailPrototypes();
    for (GrassPatch& g : grass_) {
        // Covers the seed, the prototypes and the density of this patch's own cells, so painting
        // grass in one place leaves distant patches as they are.
        uint64_t h = MixFingerprint(seed, prototypes.size());
        for (size_t l = 0; l < prototypes.size(); ++l) {
            const DetailPrototype& p = prototypes[l];
            for (float f : {p.minWidth, p.maxWidth, p.minHeight, p.maxHeight, p.healthyColor.r, p.healthyColor.g,
                            p.dryColor.r, p.dryColor.g})
                h = MixFingerprint(h, std::bit_cast<uint32_t>(f));
            h = MixFingerprint(h, reinterpret_cast<uintptr_t>(p.mesh.get()));
            for (int y = g.y0; y < g.y1; ++y)
                for (int x = g.x0; x < g.x1; ++x)
                    h = MixFingerprint(h, static_cast<uint64_t>(data.DetailDensity(static_cast<int>(l), x, y)));
        }
        if (h != g.near.fingerprint) {
            // The fingerprint is stored now although the mesh is still old; `dirty` remembers the
            // work until `BuildGrass` does it.
            g.near.fingerprint = h;
            g.dirty = true;
        }
    }
}

// Fills the near and far meshes of one patch in a single pass over its cells. The tufts come from
// seeded fingerprints, so a rebuild with the same data puts them in the same places.
void Terrain::BuildGrass(GrassPatch& g, int i, int j) {
    const TerrainData& data = *data_;
    const int cells = data.detailWidth();
    const Vec3 size = data.size();
    const Vec3 cell{size.x / cells, 0, size.z / cells};
    EnsurePiece(g.near, "grass", i, j, false, false);
    EnsurePiece(g.far, "grass far", i, j, false, false);
    Mesh& nearMesh = *g.near.mesh;
    Mesh& farMesh = *g.far.mesh;
    for (Mesh* m : {&nearMesh, &farMesh}) {
        m->vertices.clear();
        m->indices.clear();
        m->twoSided = true;  // a blade is one triangle, seen from either side
    }
    const auto& prototypes = data.detailPrototypes();
    for (size_t l = 0; l < prototypes.size(); ++l) {
        const DetailPrototype& proto = prototypes[l];
        for (int y = g.y0; y < g.y1; ++y) {
            for (int x = g.x0; x < g.x1; ++x) {
                const int density = data.DetailDensity(static_cast<int>(l), x, y);
                if (density <= 0) continue;
                const int tufts = std::min(density, std::max(1, maxTuftsPerCell));
                // Denser cells look lusher: their tufts take more of the healthy colour.
                const float lush = Clamp01(static_cast<float>(density) / (2.0f * std::max(1, maxTuftsPerCell)));
                for (int k = 0; k < tufts; ++k) {
                    // Gives each layer and cell a number of its own as long as x and y stay below
                    // 4096. Mixing in a new number before each later draw makes position, size,
                    // turn and colour differ from one another.
                    uint64_t h = MixFingerprint(seed, (l * 4096u + static_cast<uint64_t>(y)) * 4096u + x);
                    h = MixFingerprint(h, static_cast<uint64_t>(k));
                    // Places the tuft somewhere inside its cell, as a fraction of the terrain:
                    // cell 3 of 10 with a draw of 0.5 gives 0.35.
                    const float u = (x + Unit(h)) / cells;
                    h = MixFingerprint(h, 1);
                    const float v = (y + Unit(h)) / cells;
                    h = MixFingerprint(h, 2);
                    const float width = Lerp(proto.minWidth, proto.maxWidth, Unit(h));
                    h = MixFingerprint(h, 3);
                    const float height = Lerp(proto.minHeight, proto.maxHeight, Unit(h));
                    h = MixFingerprint(h, 4);
                    const float turn = Unit(h) * 360;
                    h = MixFingerprint(h, 5);
                    const Color tip = Mix(proto.dryColor, proto.healthyColor, Clamp01(lush + 0.5f * Unit(h)));
                    const Vec3 base{u * size.x, data.GetInterpolatedHeight(u, v), v * size.z};
                    // Tuft 0 qualifies, so a cell with any grass also has some in the far mesh. Of
                    // 7 tufts, numbers 0, 3 and 6 are kept.
                    const bool alsoFar = k % 3 == 0;
                    for (Mesh* m : {&nearMesh, &farMesh}) {
                        if (m == &farMesh && !alsoFar) continue;
                        // Far tufts are fewer, lower and nearer the ground's colour, so the grass thins out
                        // towards the edge of its distance instead of stopping at a line.
                        const float shrink = m == &farMesh ? 0.7f : 1.0f;
                        const Color top = m == &farMesh ? Mix(tip, proto.healthyColor, 0.5f) : tip;
                        // A prototype set to use a mesh but having none falls through to the
                        // blades below.
                        if (proto.renderMode == DetailRenderMode::Mesh && proto.mesh) {
                            const Mat4 place = glm::translate(Mat4(1), base) *
                                               glm::mat4_cast(EulerToQuat({0, turn, 0})) *
                                               glm::scale(Mat4(1), Vec3(width, height * shrink, width));
                            m->Append(*proto.mesh, place);
                            continue;
                        }
                        // A tuft: blades fanning out from a common foot, each one leaning triangle.
                        constexpr int kBlades = 4;
                        for (int b = 0; b < kBlades; ++b) {
                            // Spaces the blades evenly around the tuft: a turn of 30 gives 30,
                            // 120, 210 and 300 degrees.
                            const float angle = (turn + b * (360.0f / kBlades)) * kDegToRad;
                            const Vec3 out{std::cos(angle), 0, std::sin(angle)};
                            // Level and at right angles to `out`, so the foot of the blade lies
                            // across the direction in which it leans.
                            const Vec3 side{-out.z, 0, out.x};
                            const float bladeWidth = width * 0.18f;
                            // The last factor takes the values 0.6, 0.8 and 1 in turn. Adding `k`
                            // shifts the pattern from tuft to tuft.
                            const float lean = width * 0.35f * (0.6f + 0.4f * static_cast<float>((b + k) % 3) / 2);
                            const float tall = height * shrink * (0.75f + 0.25f * static_cast<float>(b % 2));
                            const Vec3 foot = base + out * (width * 0.1f);
                            const Color footColour = Scaled(proto.healthyColor, 0.72f);
                            // The normal points straight up instead of across the blade, so the
                            // way a blade is turned does not change its shading.
                            AddTriangle(*m, foot - side * bladeWidth, foot + side * bladeWidth,
                                        foot + out * lean + Vec3(0, tall, 0), footColour, footColour, top, kUp);
                        }
                    }
                }
            }
        }
    }
    for (Mesh* m : {&nearMesh, &farMesh}) ++m->revision;
    g.dirty = false;
    ++rebuilds_.grassPatches;
}

// Runs on each refresh and switches renderers, not objects, on and off, so it does not disturb the
// active state that `SetPiecesActive` sets.
void Terrain::ChooseDetail() {
    const Camera* camera = nullptr;
    if (auto* render = world().FindSystem<RenderSystem>()) camera = render->MainCamera();
    const bool anywhere = camera == nullptr;  // no camera to be near: a test or a still picture sees it all
    const Vec3 eye = camera ? camera->transform().position() : Vec3(0);
    const auto distance = [&](const Piece& p, float across) {
        // Takes off half the diagonal of a square (about 0.71 of its side), to measure roughly
        // from the nearest corner. A patch 20 across whose centre is 30 away counts as 15.8;
        // inside it the result is 0.
        return anywhere ? 0.0f : std::max(0.0f, glm::distance(eye, p.centre) - across * 0.71f);
    };
    const auto show = [](Piece& p, bool on) {
        // The renderer is touched only when its state really changes.
        if (GameObject* o = p.object.Get())
            if (auto* r = o->GetComponent<MeshRenderer>(); r && r->enabled() != on) r->SetEnabled(on);
    };
    for (TreeCell& cell : treeCells_) {
        const bool near = distance(cell.near, treeCellSize) < treeDetailDistance;
        show(cell.near, near && !cell.empty);
        show(cell.far, !near && !cell.empty);
    }
    for (size_t idx = 0; idx < grass_.size(); ++idx) {
        GrassPatch& g = grass_[idx];
        const float d = distance(g.near, grassPatchSize);
        // With a `grassDistance` of 60, the near mesh shows below 30, the far one from 30 up to
        // 60, and nothing beyond.
        const bool nearOn = d < grassDistance * 0.5f;
        const bool farOn = !nearOn && d < grassDistance;
        // Builds a patch on the first refresh that finds it in range, before the emptiness test
        // that needs its mesh. Patches out of range stay dirty and cost nothing.
        if ((nearOn || farOn) && g.dirty)
            BuildGrass(g, static_cast<int>(idx) % grassPatchesX_, static_cast<int>(idx) / grassPatchesX_);
        // A patch that was never built has no mesh. Testing the near mesh serves for both, since
        // the first tuft of a cell goes into each of them.
        const bool empty = !g.near.mesh || g.near.mesh->indices.empty();
        show(g.near, nearOn && !empty);
        show(g.far, farOn && !empty);
    }
}

}  // namespace engine
