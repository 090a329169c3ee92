/*
 * Takes a census of a world in one walk over its objects, then sizes the textures that the walk
 * found. Materials and textures gather in sets, so one shared by many renderers counts once.
 */
#include "engine/diagnostics/scene_statistics.h"

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {

SceneStatistics CollectSceneStatistics(World& world) {
    SceneStatistics s;
    std::set<const Material*> materials;
    std::set<TextureId> textures;
    world.VisitObjects(false, [&](GameObject& o) {
        ++s.objects;
        if (o.activeInHierarchy()) ++s.activeObjects;
        if (const auto* r = o.GetComponent<MeshRenderer>()) {
            ++s.meshRenderers;
            if (r->mesh) {
                // Geometry adds up per renderer: two renderers sharing a mesh of 100 vertices add
                // 200.
                s.vertices += static_cast<int64_t>(r->mesh->vertices.size());
                s.triangles += static_cast<int64_t>(r->mesh->TriangleCount());
            }
            for (const MaterialPtr& m : r->materials) {
                if (!m) continue;
                materials.insert(m.get());
                // Only the main texture of a material is gathered.
                if (m->mainTexture) textures.insert(m->mainTexture);
            }
        }
        if (o.GetComponent<Light>()) ++s.lights;
        if (o.GetComponent<ParticleSystem>()) ++s.particleSystems;
        if (o.GetComponent<AudioSource>()) ++s.audioSources;
        if (o.GetComponent<Canvas>()) ++s.canvases;
        return true;
    });
    s.uniqueMaterials = static_cast<int>(materials.size());
    RenderSystem* render = world.FindSystem<RenderSystem>();
    for (TextureId id : textures) {
        // Without a render system the texture is still listed, with size 0 and 0 bytes.
        const Vec2 size = render ? render->TargetSize(id) : Vec2(0);
        SceneStatistics::Texture t;
        t.name = "texture " + std::to_string(id);
        t.width = static_cast<int>(size.x);
        t.height = static_cast<int>(size.y);
        t.format = "RGBA8";
        // Four bytes per pixel: 512 by 256 gives 524288. Widening the first factor makes the whole
        // product 64-bit.
        t.bytes = static_cast<int64_t>(t.width) * t.height * 4;
        s.uniqueTextures.push_back(t);
    }
    return s;
}

}  // namespace engine
