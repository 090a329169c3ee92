/*
 * Bakes level geometry into a Detour navigation mesh and answers path and position queries on it.
 * Bake first looks for a packed mesh kept under a hash of its inputs; failing that, it runs
 * Recast's stages in order, from height field to polygons, and packs the result. Both ways end in
 * Load, which hands the bytes to a dtNavMesh and makes the one query object its searches share.
 * CalculatePath, SamplePosition and MoveAlongSurface start by snapping a point to a polygon with
 * Nearest. Path searches write nodes into that shared query although the methods are const, so
 * they must not overlap across threads.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>

#include "engine/core/bake_cache.h"
#include "engine/navigation/nav_mesh_data.h"

namespace engine {

namespace {

// Polygons carry one area for now; its bit in an area mask is 1, and its polygons are flagged with it.
constexpr unsigned char kWalkableArea = 0;
// A polygon is found only if it shares a flag bit with the query's filter, so this must not be 0.
// It equals 1 << kWalkableArea.
constexpr unsigned short kWalkableFlag = 1;
// Room for the corridor of polygons that findPath returns. A corridor cut off here ends short of
// the goal's polygon, and CalculatePath reports it as partial.
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 512;
// Size of the search's node pool. When the nodes run out, Detour gives the best path found so far.
constexpr int kQueryNodes = 4096;
/// Raised whenever the bake makes another mesh from the same geometry, so that meshes kept from before are not reused.
constexpr uint32_t kBakeRevision = 1;

/// The key of a bake: everything the mesh is made from.
uint64_t BakeKey(const NavMeshGeometry& geometry, const NavMeshBuildSettings& s, const std::vector<NavMeshBox>& cuts) {
    // Each array's length goes in before its elements, so moving a box from `boxes` to `cuts`
    // changes the key although the same boxes follow in the same sequence. A new input that shapes
    // the mesh has to join this hash, or a mesh kept from before would be returned for it.
    ContentHash hash;
    hash.Value(kBakeRevision).Value(DT_NAVMESH_VERSION).Value(s);
    hash.Value(geometry.vertices.size()).Values(std::span<const Vec3>(geometry.vertices));
    hash.Value(geometry.indices.size()).Values(std::span<const uint32_t>(geometry.indices));
    hash.Value(geometry.boxes.size()).Values(std::span<const NavMeshBox>(geometry.boxes));
    hash.Value(cuts.size()).Values(std::span<const NavMeshBox>(cuts));
    return hash.Digest();
}

// Frees Recast's build products however the bake ends.
struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* mesh = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastParts() {
        // Recast's free functions accept null, so Bake may return after any stage with the later
        // parts still unset.
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(mesh);
        rcFreePolyMeshDetail(detail);
    }
};

// Bits 0, 1 and 2 of the index pick the sign along the box's x, y and z: index 5 is binary 101 and
// gives (+h.x, -h.y, +h.z).
std::array<Vec3, 8> Corners(const NavMeshBox& box) {
    std::array<Vec3, 8> out{};
    const Vec3 h = box.size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        out[static_cast<size_t>(i)] = box.center + box.rotation * local;
    }
    return out;
}

/// The part of the vertical line through (x, z) that lies inside the box; false when it misses.
bool VerticalSpan(const NavMeshBox& box, float x, float z, float& yMin, float& yMax) {
    // The line is moved into the box's own frame, where the faces are aligned to the axes. It
    // starts at world height 0 and a unit rotation keeps lengths, so t0 and t1 are world heights
    // without further conversion.
    const Quat inverse = glm::inverse(box.rotation);
    const Vec3 origin = inverse * (Vec3(x, 0, z) - box.center);
    const Vec3 dir = inverse * Vec3(0, 1, 0);
    const Vec3 h = box.size * 0.5f;
    float t0 = -std::numeric_limits<float>::max();
    float t1 = std::numeric_limits<float>::max();
    for (int a = 0; a < 3; ++a) {
        // The line runs parallel to this pair of faces: it lies between them for its whole length
        // or misses the box. Dividing by a component this small would give useless limits.
        if (std::abs(dir[a]) < 1e-6f) {
            if (origin[a] < -h[a] || origin[a] > h[a]) return false;
            continue;
        }
        float ta = (-h[a] - origin[a]) / dir[a];
        float tb = (h[a] - origin[a]) / dir[a];
        if (ta > tb) std::swap(ta, tb);
        // Keeps the overlap of the three slabs. For an unrotated box of size 2 centred at (0, 1,
        // 0), the line through (0, 0) has origin.y = -1, so ta = 0 and tb = 2, and the span is 0
        // to 2.
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    yMin = t0;
    yMax = t1;
    return true;
}

/// Convex hull of points in the ground plane (x, z).
std::vector<float> FootprintHull(const std::array<Vec3, 8>& corners, float y0, float y1) {
    std::vector<Vec2> pts;
    for (const Vec3& c : corners) pts.emplace_back(c.x, c.z);
    // The hull is built as a monotone chain, which needs the points sorted by x and then z. The
    // second component of these Vec2 values holds z.
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Positive for a left turn. The loops below also drop the middle point at zero, which removes
    // points on a line and duplicates: the eight corners of an upright box fall on four places and
    // leave four hull points.
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Vec2> hull(pts.size() * 2);
    size_t k = 0;
    for (const Vec2& p : pts) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The way back closes the hull along its other side. `lower` is set past the finished first
    // chain so that the popping cannot eat into it.
    for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The way back ends on the starting point again, so that repeat is dropped. A footprint that
    // is only a line leaves two points, and Bake skips it.
    hull.resize(k > 1 ? k - 1 : k);
    std::vector<float> out;
    // Recast takes x, y, z triples. The middle height is just a filler, since Bake passes the
    // vertical range separately.
    for (const Vec2& p : hull) out.insert(out.end(), {p.x, (y0 + y1) * 0.5f, p.y});
    return out;
}

// Area bits are matched directly against polygon flags: mask 1 finds polygons that carry
// kWalkableFlag. Detour's flags are 16 bits wide, so higher mask bits are dropped, and a mask with
// none of the low 16 bits set finds nothing.
dtQueryFilter MakeFilter(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(areaMask == kAllAreas ? 0xffff : static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

Vec3 ToVec(const float* p) {
    return {p[0], p[1], p[2]};
}

}  // namespace

const char* ToString(NavMeshPathStatus status) {
    switch (status) {
        case NavMeshPathStatus::PathComplete:
            return "PathComplete";
        case NavMeshPathStatus::PathPartial:
            return "PathPartial";
        case NavMeshPathStatus::PathInvalid:
            return "PathInvalid";
    }
    return "PathInvalid";
}

// Adds up the straight pieces between neighbouring corners; with fewer than two corners the length
// is 0.
float NavMeshPath::Length() const {
    float sum = 0;
    for (size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
    return sum;
}

// Equal corners are not merged; three vertices are added for each triangle. `base` is read before
// the insert, so after two triangles added to empty geometry the next gets indices 6, 7 and 8.
void NavMeshGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

// Walks the indices rather than the vertices, so a vertex that no triangle uses does not enlarge
// the grid. The first point seeds both ends, which keeps the default values of Bounds out of the
// result; empty geometry returns those defaults.
Bounds NavMeshGeometry::ComputeBounds() const {
    Bounds b;
    bool first = true;
    auto add = [&](Vec3 p) {
        if (first) {
            b.min = b.max = p;
            first = false;
        } else {
            b.Encapsulate(p);
        }
    };
    for (uint32_t i : indices) add(vertices[i]);
    for (const NavMeshBox& box : boxes)
        for (const Vec3& c : Corners(box)) add(c);
    return b;
}

NavMesh::NavMesh() : data_(std::make_unique<Data>()) {}

NavMesh::~NavMesh() = default;

// The query points at the mesh, so it is freed first. Both calls accept null, as left behind when
// Load stops early.
NavMesh::Data::~Data() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

// Takes over navData on success and on failure alike, so the caller must not touch it afterwards.
// The bytes must come from dtAlloc, because they are released by dtFree.
std::shared_ptr<NavMesh> NavMesh::Load(unsigned char* navData, int navDataSize, const NavMeshBuildSettings& s,
                                       std::string* error) {
    auto fail = [&](const char* why) -> std::shared_ptr<NavMesh> {
        if (error) *error = why;
        return nullptr;
    };
    std::shared_ptr<NavMesh> result(new NavMesh());
    result->settings_ = s;
    Data& d = *result->data_;
    d.mesh = dtAllocNavMesh();
    if (!d.mesh) {
        dtFree(navData);
        return fail("out of memory");
    }
    // DT_TILE_FREE_DATA makes the mesh release the bytes with its tile, but only after init has
    // accepted them. On failure they still belong to this method; after this step, dropping
    // `result` frees everything.
    if (dtStatusFailed(d.mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        return fail("could not load the mesh");
    }
    d.query = dtAllocNavMeshQuery();
    if (!d.query || dtStatusFailed(d.query->init(d.mesh, kQueryNodes))) return fail("could not make the path query");
    const dtNavMesh& mesh = *d.mesh;
    // This form of init makes a mesh of a single tile, so tile 0 holds all the polygons.
    const dtMeshTile* tile = mesh.getTile(0);
    d.polyCount = tile && tile->header ? tile->header->polyCount : 0;
    return result;
}

std::shared_ptr<NavMesh> NavMesh::Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& s,
                                       const std::vector<NavMeshBox>& cuts, std::string* error) {
    auto fail = [&](const char* why) -> std::shared_ptr<NavMesh> {
        if (error) *error = why;
        return nullptr;
    };
    if (geometry.Empty()) return fail("there is no geometry to bake");
    // A level bakes the same mesh from the same geometry every time it loads, so the packed mesh is kept; one that
    // Detour no longer takes is baked again.
    const uint64_t key = BakeKey(geometry, s, cuts);
    if (const std::optional<std::string> kept = BakeCache::Read("navmesh", key); kept && !kept->empty()) {
        // The mesh writes its links into these bytes and later frees them with dtFree, so it needs
        // a dtAlloc copy of its own. Load gets no error string here, since a refused copy only
        // means that the bake goes on.
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(kept->size()), DT_ALLOC_PERM));
        if (copy) {
            std::memcpy(copy, kept->data(), kept->size());
            if (auto mesh = Load(copy, static_cast<int>(kept->size()), s, nullptr)) return mesh;
        }
    }
    // The divisions below rely on these being positive. A kept mesh can be returned before the
    // check because the settings are part of its key, and only a bake that passed the check is
    // written.
    if (s.cellSize <= 0 || s.cellHeight <= 0 || s.agentHeight <= 0)
        return fail("cell sizes and agent height must be positive");

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Recast counts in cells, and the rounding goes against the agent: taller, wider and a weaker
    // climber. With cells of 0.25, a height of 1.9 becomes 8 cells, a climb of 0.4 becomes 1 and a
    // radius of 0.6 becomes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = s.maxEdgeError;
    // An area in square units becomes a number of cells: 2 with cells of 0.25 is 2 / 0.0625 = 32.
    // Smaller isolated regions are dropped, and regions below 20 times that, here 640, are merged
    // into neighbours where possible.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
    cfg.mergeRegionArea = cfg.minRegionArea * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // Zero turns off the extra height samples. With cells of 0.25 the limit is 0.225, so 0.2
    // becomes 0 while 0.3 is kept.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f * s.cellSize ? 0 : s.detailSampleDistance;
    cfg.detailSampleMaxError = s.detailSampleMaxError;

    const Bounds bounds = geometry.ComputeBounds();
    // Two empty cells on each side keep the geometry off the border of the grid. The top gets the
    // agent's height as well, leaving headroom over the highest floor.
    const Vec3 margin(cfg.cs * 2, cfg.ch * 2, cfg.cs * 2);
    const Vec3 bmin = bounds.min - margin;
    const Vec3 bmax = bounds.max + Vec3(margin.x, margin.y + s.agentHeight, margin.z);
    rcVcopy(cfg.bmin, &bmin.x);
    rcVcopy(cfg.bmax, &bmax.x);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Limits the memory and time of a bake by its number of columns; 4000 by 4000 is exactly the
    // limit and still passes.
    if (static_cast<long>(cfg.width) * cfg.height > 16'000'000) return fail("the area is too large for the cell size");

    rcContext ctx(false);
    RecastParts parts;
    parts.solid = rcAllocHeightfield();
    if (!parts.solid ||
        !rcCreateHeightfield(&ctx, *parts.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("could not make the height field");

    // Triangles: walkable when their slope allows, whichever way they are wound.
    const float walkableNormalY = std::cos(glm::radians(s.agentMaxSlope));
    std::vector<float> verts;
    verts.reserve(geometry.vertices.size() * 3);
    for (const Vec3& v : geometry.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    std::vector<int> tris(geometry.indices.begin(), geometry.indices.end());
    const int triCount = static_cast<int>(tris.size() / 3);
    // Triangles start as unwalkable, and those that stay so are rasterised too, so a steep wall
    // still blocks the space it fills.
    std::vector<unsigned char> areas(static_cast<size_t>(triCount), RC_NULL_AREA);
    for (int t = 0; t < triCount; ++t) {
        const Vec3 a = geometry.vertices[geometry.indices[t * 3]];
        const Vec3 b = geometry.vertices[geometry.indices[t * 3 + 1]];
        const Vec3 c = geometry.vertices[geometry.indices[t * 3 + 2]];
        const Vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // The length test comes first to keep a triangle without area from dividing by zero. With
        // a limit of 45 degrees the threshold is about 0.707: a slope of 30 degrees has 0.866 and
        // passes, one of 60 degrees has 0.5 and does not.
        if (len > 1e-12f && std::abs(n.y) / len >= walkableNormalY) areas[static_cast<size_t>(t)] = RC_WALKABLE_AREA;
    }
    // Geometry made of boxes alone has no triangles to pass on, and that is not an error.
    if (triCount > 0 && !rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(geometry.vertices.size()),
                                              tris.data(), areas.data(), triCount, *parts.solid, cfg.walkableClimb))
        return fail("could not rasterise the triangles");

    // Boxes: a span per column from the bottom to the top, so that nothing is walkable inside them.
    const float maxSpanY = static_cast<float>(RC_SPAN_MAX_HEIGHT);
    for (const NavMeshBox& box : geometry.boxes) {
        const auto corners = Corners(box);
        Bounds bb{corners[0], corners[0]};
        for (const Vec3& c : corners) bb.Encapsulate(c);
        const Vec3 up = box.rotation * Vec3(0, 1, 0);
        // The slope is judged by the box's own y axis, and the absolute value lets a box turned
        // upside down count like an upright one.
        const unsigned char topArea = std::abs(up.y) >= walkableNormalY ? RC_WALKABLE_AREA : RC_NULL_AREA;
        // The box's bounds give the range of columns to visit, clipped to the grid because
        // rcAddSpan needs valid cells. For a rotated box this range is too wide, and VerticalSpan
        // rejects the columns whose centre it misses.
        const int x0 = std::max(0, static_cast<int>(std::floor((bb.min.x - cfg.bmin[0]) / cfg.cs)));
        const int x1 = std::min(cfg.width - 1, static_cast<int>(std::floor((bb.max.x - cfg.bmin[0]) / cfg.cs)));
        const int z0 = std::max(0, static_cast<int>(std::floor((bb.min.z - cfg.bmin[2]) / cfg.cs)));
        const int z1 = std::min(cfg.height - 1, static_cast<int>(std::floor((bb.max.z - cfg.bmin[2]) / cfg.cs)));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                const float cx = cfg.bmin[0] + (static_cast<float>(x) + 0.5f) * cfg.cs;
                const float cz = cfg.bmin[2] + (static_cast<float>(z) + 0.5f) * cfg.cs;
                float y0 = 0;
                float y1 = 0;
                if (!VerticalSpan(box, cx, cz, y0, y1)) continue;
                // Heights become cells above the floor of the grid, rounded outwards. With cells
                // of 0.25 and a floor at -0.5, a box from 0 to 0.9 fills cells 2 to 6. The clamps
                // keep a very thin box one cell tall and hold the values within Recast's span
                // range.
                const float lo = std::clamp(std::floor((y0 - cfg.bmin[1]) / cfg.ch), 0.0f, maxSpanY - 1);
                const float hi = std::clamp(std::ceil((y1 - cfg.bmin[1]) / cfg.ch), lo + 1, maxSpanY);
                if (!rcAddSpan(&ctx, *parts.solid, x, z, static_cast<unsigned short>(lo),
                               static_cast<unsigned short>(hi), topArea, cfg.walkableClimb))
                    return fail("could not fill a box");
            }
        }
    }

    // The order matters: the first filter can make a span walkable, such as a kerb within climbing
    // height of the floor, while the next two take away ledges and places too low to stand in. Run
    // last, it could bring back spans they had removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *parts.solid);

    parts.compact = rcAllocCompactHeightfield();
    if (!parts.compact ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid, *parts.compact))
        return fail("could not compact the height field");
    // Moves the walkable edge inwards by the agent's radius, so a path may treat the agent as a
    // point. It comes before the carving because the cuts are widened by that radius themselves;
    // eroding afterwards would count it twice around each cut.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *parts.compact)) return fail("could not keep clear of walls");

    // Carving: the cut's footprint, widened by the agent's radius, is taken out.
    for (const NavMeshBox& cut : cuts) {
        const auto corners = Corners(cut);
        float y0 = corners[0].y;
        float y1 = corners[0].y;
        for (const Vec3& c : corners) {
            // The cut is carved as an upright prism: its hull seen from above, between its lowest
            // and highest corner, even when the box is tilted.
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        const std::vector<float> hull = FootprintHull(corners, y0, y1);
        const int n = static_cast<int>(hull.size() / 3);
        if (n < 3) continue;
        // Sharp corners are bevelled into two points each, and Recast wants room for two more at every step.
        const int maxWidened = n * 2 + 4;
        std::vector<float> widened(static_cast<size_t>(maxWidened) * 3);
        const int wn = rcOffsetPoly(hull.data(), n, s.agentRadius, widened.data(), maxWidened);
        // rcOffsetPoly returns 0 when it cannot widen the outline; the plain footprint is carved
        // then.
        const bool useWidened = wn >= 3;

        // The range reaches down by the agent's height, so floor under a hanging cut goes too
        // where the agent would bump into it. For a cut from 1 to 2, an agent of 1.9 and cells of
        // 0.25, floors between -0.9 and 2.25 are taken out.
        rcMarkConvexPolyArea(&ctx, useWidened ? widened.data() : hull.data(), useWidened ? wn : n, y0 - s.agentHeight,
                             y1 + cfg.ch, RC_NULL_AREA, *parts.compact);
    }

    // rcBuildRegions grows its regions from this distance field, so it must be built first, and
    // after the last change to the walkable areas. The border size of 0 fits a mesh made as one
    // tile.
    if (!rcBuildDistanceField(&ctx, *parts.compact)) return fail("could not build the distance field");
    if (!rcBuildRegions(&ctx, *parts.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("could not build regions");
    parts.contours = rcAllocContourSet();
    if (!parts.contours ||
        !rcBuildContours(&ctx, *parts.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *parts.contours))
        return fail("could not trace the contours");
    if (parts.contours->nconts == 0) return fail("nothing walkable was found");
    parts.mesh = rcAllocPolyMesh();
    if (!parts.mesh || !rcBuildPolyMesh(&ctx, *parts.contours, cfg.maxVertsPerPoly, *parts.mesh))
        return fail("could not build the polygons");
    parts.detail = rcAllocPolyMeshDetail();
    if (!parts.detail || !rcBuildPolyMeshDetail(&ctx, *parts.mesh, *parts.compact, cfg.detailSampleDist,
                                                cfg.detailSampleMaxError, *parts.detail))
        return fail("could not build the height detail");
    if (parts.mesh->npolys == 0) return fail("nothing walkable was found");

    for (int i = 0; i < parts.mesh->npolys; ++i) {
        // Recast's own area number is replaced by the one the queries use. The flag is what lets a
        // filter from MakeFilter accept the polygon; with flags of 0 it would never be found.
        if (parts.mesh->areas[i] == RC_WALKABLE_AREA) {
            parts.mesh->areas[i] = kWalkableArea;
            parts.mesh->flags[i] = kWalkableFlag;
        } else {
            parts.mesh->flags[i] = 0;
        }
    }

    dtNavMeshCreateParams params{};
    params.verts = parts.mesh->verts;
    params.vertCount = parts.mesh->nverts;
    params.polys = parts.mesh->polys;
    params.polyAreas = parts.mesh->areas;
    params.polyFlags = parts.mesh->flags;
    params.polyCount = parts.mesh->npolys;
    params.nvp = parts.mesh->nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    // These three are in world units, unlike their counterparts in `cfg`, which are counted in
    // cells.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, parts.mesh->bmin);
    rcVcopy(params.bmax, parts.mesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree lets Detour find the polygons near a point without testing every polygon of the
    // tile.
    params.buildBvTree = true;

    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navDataSize))
        return fail("could not pack the mesh (too many vertices?)");
    // Written before Load, which takes the buffer over: Detour changes the bytes while linking the
    // polygons, and they are freed if loading fails.
    BakeCache::Write("navmesh", key, std::string_view(reinterpret_cast<const char*>(navData), navDataSize));
    return Load(navData, navDataSize, s, error);
}

Vec3 NavMesh::Data::Extents(const NavMeshBuildSettings& s) {
    // Points given by hand (a door, a character's feet) lie near the surface, not on it.
    return {std::max(s.agentRadius * 2, 0.5f), s.agentHeight, std::max(s.agentRadius * 2, 0.5f)};
}

// Sets `ref` to 0 on a miss and leaves `onMesh` as it was, so callers may use the position only
// after true.
bool NavMesh::Data::Nearest(Vec3 point, Vec3 extents, int areaMask, dtPolyRef& ref, Vec3& onMesh) const {
    const dtQueryFilter filter = MakeFilter(areaMask);
    ref = 0;
    float nearest[3];
    // A miss still reports success, with no polygon.
    if (dtStatusFailed(query->findNearestPoly(&point.x, &extents.x, &filter, &ref, nearest)) || ref == 0) return false;
    onMesh = ToVec(nearest);
    return true;
}

// Works in two steps: findPath gives a corridor of polygons, and findStraightPath pulls a line
// tight through it to get the corners. An end point out of reach still returns true with status
// PathPartial; false means that a point is off the mesh or a search failed.
bool NavMesh::CalculatePath(Vec3 from, Vec3 to, int areaMask, NavMeshPath& path) const {
    path.ClearCorners();
    const Data& d = *data_;
    const Vec3 extents = Data::Extents(settings_);
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    Vec3 start{};
    Vec3 end{};
    if (!d.Nearest(from, extents, areaMask, startRef, start) || !d.Nearest(to, extents, areaMask, endRef, end))
        return false;

    const dtQueryFilter filter = MakeFilter(areaMask);
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int polyCount = 0;
    const dtStatus status =
        d.query->findPath(startRef, endRef, &start.x, &end.x, &filter, polys.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    // Only the search says when the end was out of reach; the corners below then end as near as the mesh allows.
    const bool partial =
        dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[static_cast<size_t>(polyCount - 1)] != endRef;
    // The line has to end inside the corridor, so for a partial path the goal moves to the point
    // of the last polygon reached that is nearest to the wanted end.
    Vec3 goal = end;
    if (partial) {
        float clamped[3];
        if (dtStatusFailed(
                d.query->closestPointOnPoly(polys[static_cast<size_t>(polyCount - 1)], &end.x, clamped, nullptr)))
            return false;
        goal = ToVec(clamped);
    }
    std::vector<float> corners(kMaxCorners * 3);
    int cornerCount = 0;
    if (dtStatusFailed(d.query->findStraightPath(&start.x, &goal.x, polys.data(), polyCount, corners.data(), nullptr,
                                                 nullptr, &cornerCount, kMaxCorners)) ||
        cornerCount == 0)
        return false;
    path.corners.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(ToVec(&corners[static_cast<size_t>(i) * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// `hit` is reset first, so after a false return it holds no old result. The negated test also
// turns away a NaN distance.
bool NavMesh::SamplePosition(Vec3 point, NavMeshHit& hit, float maxDistance, int areaMask) const {
    hit = {};
    if (!(maxDistance > 0)) return false;
    dtPolyRef ref = 0;
    Vec3 onMesh{};
    if (!data_->Nearest(point, Vec3(maxDistance), areaMask, ref, onMesh)) return false;
    const float distance = glm::distance(point, onMesh);
    // Nearest searches a cube, whose corners lie farther away than maxDistance. With a limit of 1,
    // a point offset by (0.9, 0.9, 0) is about 1.27 away and is rejected here.
    if (distance > maxDistance) return false;
    hit.hit = true;
    hit.position = onMesh;
    hit.distance = distance;
    return true;
}

// Slides from the snapped start towards `to` and stops at the mesh's edges instead of leaving it.
// When the start is off the mesh or the move fails, `from` comes back unchanged.
Vec3 NavMesh::MoveAlongSurface(Vec3 from, Vec3 to) const {
    const Data& d = *data_;
    dtPolyRef startRef = 0;
    Vec3 start{};
    if (!d.Nearest(from, Data::Extents(settings_), kAllAreas, startRef, start)) return from;
    const dtQueryFilter filter = MakeFilter(kAllAreas);
    float result[3];
    std::array<dtPolyRef, 16> visited{};
    int visitedCount = 0;
    if (dtStatusFailed(d.query->moveAlongSurface(startRef, &start.x, &to.x, &filter, result, visited.data(),
                                                 &visitedCount, static_cast<int>(visited.size()))))
        return from;
    Vec3 out = ToVec(result);
    // moveAlongSurface does not put its result at the height of the surface, so the height is read
    // from the last polygon visited. If that gives none, the y of the move is kept.
    if (visitedCount > 0) {
        float h = out.y;
        if (dtStatusSucceed(d.query->getPolyHeight(visited[static_cast<size_t>(visitedCount - 1)], result, &h)))
            out.y = h;
    }
    return out;
}

int NavMesh::PolygonCount() const {
    return data_->polyCount;
}

// Returns the detailed surface as loose triangles with no shared vertices and no boxes.
NavMeshGeometry NavMesh::Triangles() const {
    NavMeshGeometry out;
    const dtNavMesh& mesh = *data_->mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Off-mesh links are polygons too, but they have no surface and no entry in
            // detailMeshes.
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            const dtPolyDetail& detail = tile->detailMeshes[p];
            for (int j = 0; j < detail.triCount; ++j) {
                // A detail triangle takes four bytes: three vertex indices and one of edge flags,
                // hence the step of 4.
                const unsigned char* tri = &tile->detailTris[(detail.triBase + static_cast<unsigned>(j)) * 4];
                Vec3 v[3];
                for (int k = 0; k < 3; ++k) {
                    // Low indices mean the polygon's own corners, and the rest continue in the
                    // tile's detail vertices. In a polygon with 5 corners, index 3 is its fourth
                    // corner and index 6 is detail vertex vertBase + 1.
                    const float* src = tri[k] < poly.vertCount
                                           ? &tile->verts[poly.verts[tri[k]] * 3]
                                           : &tile->detailVerts[(detail.vertBase + tri[k] - poly.vertCount) * 3];
                    v[k] = ToVec(src);
                }
                out.AddTriangle(v[0], v[1], v[2]);
            }
        }
    }
    return out;
}

}  // namespace engine
