/*
 * Builds a small world holding two meshes, a lamp, a canvas and a deactivated mesh, then compares
 * the totals from CollectSceneStatistics with counts worked out by hand.
 */
#include "engine/diagnostics/scene_statistics.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

using namespace engine;

TEST(SceneStatistics, CountsWhatTheActiveObjectsHold) {
    World world;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.resize(6);
    mesh->indices = {0, 1, 2, 3, 4, 5};
    auto material = std::make_shared<Material>("paint");
    world.CreateObject("a").AddComponent<MeshRenderer>(mesh, material);
    world.CreateObject("b").AddComponent<MeshRenderer>(mesh, material);
    world.CreateObject("lamp").AddComponent<Light>(Light::Type::Point);
    world.CreateObject("ui").AddComponent<Canvas>();
    GameObject& hidden = world.CreateObject("hidden");
    hidden.AddComponent<MeshRenderer>(mesh);
    hidden.SetActive(false);
    const SceneStatistics s = CollectSceneStatistics(world);
    EXPECT_EQ(s.objects, 4) << "searches see active objects only";
    EXPECT_EQ(s.meshRenderers, 2);
    EXPECT_EQ(s.lights, 1);
    EXPECT_EQ(s.canvases, 1);
    EXPECT_EQ(s.audioSources, 0);
    // Both visible renderers share one mesh of 6 vertices and 6 indices, and geometry is counted
    // per renderer: 2 * 6 = 12 vertices and 2 * 2 = 4 triangles. The shared material counts once.
    EXPECT_EQ(s.vertices, 12);
    EXPECT_EQ(s.triangles, 4);
    EXPECT_EQ(s.uniqueMaterials, 1);
}
