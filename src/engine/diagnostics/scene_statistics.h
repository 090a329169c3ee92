#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class World;

/// What a scene holds, counted over the active objects of every loaded scene.
struct SceneStatistics {
    int objects = 0;
    int activeObjects = 0;
    int meshRenderers = 0;
    int skinnedMeshes = 0;
    int lights = 0;
    int particleSystems = 0;
    int audioSources = 0;
    int canvases = 0;
    int64_t vertices = 0;
    int64_t triangles = 0;
    int uniqueMaterials = 0;
    struct Texture {
        std::string name;
        int width = 0;
        int height = 0;
        std::string format;
        int64_t bytes = 0;
    };
    std::vector<Texture> uniqueTextures;
};

[[nodiscard]] SceneStatistics CollectSceneStatistics(World& world);

}  // namespace engine
