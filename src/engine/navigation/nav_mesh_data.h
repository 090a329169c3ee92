#pragma once
// The Detour objects behind a NavMesh and the agents' crowd; seen only by the navigation sources.
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_system.h"

namespace engine {

struct NavMesh::Data {
    dtNavMesh* mesh = nullptr;
    /// Not thread-safe; the mesh is queried from the main thread only.
    dtNavMeshQuery* query = nullptr;
    int polyCount = 0;

    Data() = default;
    ~Data();
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    /// How far from the surface a given point may lie and still be taken as on it.
    [[nodiscard]] static Vec3 Extents(const NavMeshBuildSettings& s);
    /// The nearest polygon within `extents` (half sizes) and the point on it.
    bool Nearest(Vec3 point, Vec3 extents, int areaMask, dtPolyRef& ref, Vec3& onMesh) const;
};

struct NavigationSystem::Crowd {
    dtCrowd* crowd = nullptr;
    NavMeshPtr mesh;  ///< kept alive while the crowd walks on it
    Crowd() = default;
    ~Crowd() { dtFreeCrowd(crowd); }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
};

inline Vec3 ToVec3(const float* p) {
    return {p[0], p[1], p[2]};
}

}  // namespace engine
