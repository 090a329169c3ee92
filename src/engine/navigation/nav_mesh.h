#pragma once
// A baked navigation mesh and the queries on it. Recast voxelises the walkable geometry and Detour answers paths
// and nearest points; neither appears here, so that only this folder's sources see their headers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Every navigation area.
inline constexpr int kAllAreas = -1;

/// How the walkable surface is carved out of the geometry. A smaller cell follows walls more closely but bakes
/// slower (a town of 120 m: 76 ms at 0.3, 169 ms at 0.2).
struct NavMeshBuildSettings {
    float agentRadius = 0.3f;            ///< metres kept clear of walls
    float agentHeight = 1.6f;            ///< metres of headroom needed
    float agentClimb = 0.3f;             ///< metres: the highest step walked up
    float agentMaxSlope = 45;            ///< degrees: the steepest ground walked on
    float cellSize = 0.1f;               ///< metres, across
    float cellHeight = 0.05f;            ///< metres, up
    float minRegionArea = 1.0f;          ///< square metres: smaller islands are dropped (tops of furniture)
    float maxEdgeLength = 12;            ///< metres: longer border edges are split
    float maxEdgeError = 1.3f;           ///< cells: how far a simplified border may stray from the voxels
    float detailSampleDistance = 0.6f;   ///< metres between height samples; 0 takes the polygons' own heights
    float detailSampleMaxError = 0.05f;  ///< metres the detail may lie above or below the voxels
};

/// A box in world space: a solid to bake, or a volume cut out of the mesh as a carving obstacle does.
struct NavMeshBox {
    Vec3 center{0};
    Vec3 size{1};  ///< edge lengths, metres
    Quat rotation{1, 0, 0, 0};
};

/// World-space geometry to bake: triangles, wound either way, and boxes. Boxes are filled solid, so that a tall
/// one leaves no walkable island inside it.
struct NavMeshGeometry {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  ///< three per triangle
    std::vector<NavMeshBox> boxes;

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    void AddBox(const NavMeshBox& box) { boxes.push_back(box); }
    [[nodiscard]] bool Empty() const { return indices.empty() && boxes.empty(); }
    /// The corners of everything, for the bake's bounds.
    [[nodiscard]] Bounds ComputeBounds() const;
};

enum class NavMeshPathStatus {
    PathComplete,  ///< the last corner is the end point
    PathPartial,   ///< the end point cannot be reached; the path ends as near to it as the mesh allows
    PathInvalid,   ///< no path: a point is off the mesh, or there is no mesh
};
[[nodiscard]] const char* ToString(NavMeshPathStatus status);

/// Corners of a path, from the start to the end, on the mesh.
class NavMeshPath {
public:
    std::vector<Vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    /// Summed length of the legs between corners, metres.
    [[nodiscard]] float Length() const;
};

/// The answer of a nearest-point query.
struct NavMeshHit {
    bool hit = false;
    Vec3 position{0};
    float distance = 0;  ///< metres from the query point
};

/// The baked mesh with its query. Read from the main thread; baked on any thread.
class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// Bakes the geometry, leaving out the cuts, or takes the mesh kept in the bake cache from the same inputs.
    /// Null, with the reason in `error`, when nothing walkable was found or a step of the bake failed.
    [[nodiscard]] static std::shared_ptr<NavMesh> Bake(const NavMeshGeometry& geometry,
                                                       const NavMeshBuildSettings& settings,
                                                       const std::vector<NavMeshBox>& cuts = {},
                                                       std::string* error = nullptr);

    /// A path from `from` to `to`, both first moved to the nearest mesh point within the agent's reach. True when
    /// a path was found: complete, or partial when `to` cannot be reached (see `path.status`).
    bool CalculatePath(Vec3 from, Vec3 to, int areaMask, NavMeshPath& path) const;
    /// The nearest mesh point within `maxDistance` metres of `point`; false when there is none.
    bool SamplePosition(Vec3 point, NavMeshHit& hit, float maxDistance, int areaMask = kAllAreas) const;
    /// Walks along the mesh surface from `from` towards `to`, as an agent would, staying on it; returns where the
    /// move ends.
    [[nodiscard]] Vec3 MoveAlongSurface(Vec3 from, Vec3 to) const;

    [[nodiscard]] const NavMeshBuildSettings& settings() const { return settings_; }
    [[nodiscard]] int PolygonCount() const;
    /// The walkable polygons as triangles, for drawing and tests.
    [[nodiscard]] NavMeshGeometry Triangles() const;

    struct Data;
    /// The Detour objects; for the navigation sources only.
    [[nodiscard]] Data& data() const { return *data_; }

private:
    NavMesh();
    /// Takes Detour's packed mesh, which it frees however this ends.
    static std::shared_ptr<NavMesh> Load(unsigned char* navData, int navDataSize, const NavMeshBuildSettings& settings,
                                         std::string* error);
    NavMeshBuildSettings settings_;
    std::unique_ptr<Data> data_;
};

using NavMeshPtr = std::shared_ptr<const NavMesh>;

}  // namespace engine
