#include "engine/diagnostics/scene_statistics.h"

#include "engine/scene/world.h"

namespace engine {

SceneStatistics CollectSceneStatistics(World& world) {
    SceneStatistics s;
    world.VisitObjects(false, [&](GameObject& o) {
        ++s.objects;
        if (o.activeInHierarchy()) ++s.activeObjects;
        return true;
    });
    return s;
}

}  // namespace engine
