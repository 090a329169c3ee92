/*
 * Gathers what the world's components want drawn into one RenderFrame and hands it to the attached
 * renderer. Components register in the lists of Ref; BuildFrame walks these, passes over the gone
 * and the inactive, and copies out plain values. Draw closes each frame: canvases submitted since
 * the last one go into the frame by address and are then forgotten, so they must be submitted anew
 * each frame and stay alive until Draw returns. Without a renderer nothing is drawn, but textures
 * still get ids and sizes.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr size_t kMaxPointLights = 8;

uint8_t LayerOf(const Component& c) {
    // Clamped before narrowing, so layer 300 becomes 31 instead of wrapping round to 44.
    return static_cast<uint8_t>(std::clamp(c.gameObject().layer, 0, 31));
}

}  // namespace

RenderSystem::RenderSystem(World& world) : WorldSystem(world) {}
RenderSystem::~RenderSystem() = default;

template <class T>
void RenderSystem::AddTo(std::vector<Ref<T>>& list, T& item) {
    for (const Ref<T>& r : list) {
        // A component added twice keeps one entry; a second would draw it twice a frame.
        if (r.Get() == &item) return;
    }
    list.emplace_back(item);
}

template <class T>
void RenderSystem::RemoveFrom(std::vector<Ref<T>>& list, const T& item) {
    // Empty references are swept out in the same pass, so they do not pile up in the list.
    std::erase_if(list, [&](const Ref<T>& r) { return r.Get() == &item || r.Empty(); });
}

void RenderSystem::Add(Camera& c) {
    AddTo(cameras_, c);
}
void RenderSystem::Remove(const Camera& c) {
    RemoveFrom(cameras_, c);
}
void RenderSystem::Add(MeshRenderer& c) {
    AddTo(meshes_, c);
}
void RenderSystem::Remove(const MeshRenderer& c) {
    RemoveFrom(meshes_, c);
}
void RenderSystem::Add(Light& c) {
    AddTo(lights_, c);
}
void RenderSystem::Remove(const Light& c) {
    RemoveFrom(lights_, c);
}
void RenderSystem::Add(LineRenderer& c) {
    AddTo(lines_, c);
}
void RenderSystem::Remove(const LineRenderer& c) {
    RemoveFrom(lines_, c);
}
void RenderSystem::Add(SpriteRenderer& c) {
    AddTo(sprites_, c);
}
void RenderSystem::Remove(const SpriteRenderer& c) {
    RemoveFrom(sprites_, c);
}
void RenderSystem::Add(ParticleSystem& c) {
    AddTo(particles_, c);
}
void RenderSystem::Remove(const ParticleSystem& c) {
    RemoveFrom(particles_, c);
}

void RenderSystem::AttachRenderer(Renderer* renderer) {
    renderer_ = renderer;
}

void RenderSystem::AddScenario(const std::string& name, const Environment& environment) {
    scenarios_[name] = environment;
}

bool RenderSystem::SetScenario(const std::string& name) {
    auto it = scenarios_.find(name);
    if (it == scenarios_.end()) {
        LogWarning("No lighting scenario named '{}'; add it with AddScenario first", name);
        return false;
    }
    // This is a copy: replacing a scenario with AddScenario does not change the light in use until
    // it is set again.
    environment_ = it->second;
    scenario_ = name;
    return true;
}

const Environment* RenderSystem::FindScenario(const std::string& name) const {
    auto it = scenarios_.find(name);
    return it == scenarios_.end() ? nullptr : &it->second;
}

void RenderSystem::SubmitCanvas(const CanvasDrawList& list) {
    canvases_.push_back(&list);
}

void RenderSystem::SubmitWorldCanvas(const CanvasDrawList& list, const Mat4& world, int layer) {
    worldCanvases_.push_back({&list, world, static_cast<uint8_t>(std::clamp(layer, 0, 31))});
}

void RenderSystem::AddFrameContributor(std::function<void(RenderFrame&)> contributor) {
    contributors_.push_back(std::move(contributor));
}

TextureId RenderSystem::CreateTexture(const Image& image) {
    if (renderer_) return renderer_->CreateTexture(image);
    // Without a renderer, ids come from the same counter that CreateRenderTexture uses, so
    // textures and targets do not clash in `targetSizes_`.
    const TextureId id = nextHeadlessTarget_++;
    targetSizes_[id] = {static_cast<float>(image.width), static_cast<float>(image.height)};
    return id;
}

void RenderSystem::UpdateTexture(TextureId id, const Image& image) {
    if (renderer_) {
        renderer_->UpdateTexture(id, image);
    } else if (auto it = targetSizes_.find(id); it != targetSizes_.end()) {
        it->second = {static_cast<float>(image.width), static_cast<float>(image.height)};
    }
}

void RenderSystem::DestroyTexture(TextureId id) {
    if (renderer_) renderer_->DestroyTexture(id);
    targetSizes_.erase(id);
}

void RenderSystem::SceneUnloading(Scene& scene) {
    // Unloading any other scene leaves the lighting alone, as the environment and scenarios go
    // with the active scene.
    if (&scene != &world().ActiveScene()) return;
    environment_ = Environment{};
    scenarios_.clear();
    scenario_.clear();
}

TextureId RenderSystem::CreateRenderTexture(int width, int height) {
    const TextureId id = renderer_ ? renderer_->CreateRenderTexture(width, height) : nextHeadlessTarget_++;
    // At least 1 by 1, so that a caller can divide by either side.
    targetSizes_[id] = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
    return id;
}

Vec2 RenderSystem::TargetSize(TextureId target) const {
    if (target == 0) return glm::max(screenSize_, Vec2(1));
    auto it = targetSizes_.find(target);
    // The table is asked first. Plain textures made by a renderer are not entered in it, so their
    // size comes from the renderer.
    if (it != targetSizes_.end()) return it->second;
    return renderer_ ? glm::max(renderer_->TextureSize(target), Vec2(1)) : Vec2(1);
}

Camera* RenderSystem::MainCamera() const {
    Camera* main = nullptr;
    for (const Ref<Camera>& r : cameras_) {
        Camera* c = r.Get();
        // The loop runs on after a match, so of several tagged cameras the last in the list wins.
        if (c && c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) main = c;
    }
    return main;
}

void RenderSystem::GatherLights(RenderFrame& frame, Vec3 viewer) {
    bool haveSun = false;
    struct Candidate {
        float score;
        PointLight light;
    };
    std::vector<Candidate> points;
    for (const Ref<Light>& r : lights_) {
        const Light* l = r.Get();
        if (!l || !l->isActiveAndEnabled()) continue;
        if (l->type == Light::Type::Directional) {
            // The first active directional light is the sun and later ones are ignored. With none,
            // the environment's own sun stays.
            if (haveSun) continue;
            haveSun = true;
            frame.environment.sunDirection = glm::normalize(l->transform().forward());
            frame.environment.sunColor = l->color;
            frame.environment.sunIntensity = l->intensity;
            // Shadows need the consent of both, so an environment without sun shadows cannot be
            // overruled by the light.
            frame.environment.sunShadows = frame.environment.sunShadows && l->shadows;
            continue;
        }
        const Vec3 p = Vec3(l->transform().RenderMatrix()[3]);
        // The lights nearest the viewer, counting their reach, matter most to what is seen.
        points.push_back({glm::length(p - viewer) - l->range, {p, l->color, l->intensity, l->range}});
    }
    // Lowest score first: a light 10 m away reaching 6 m scores 4 and goes before one 5 m away
    // reaching 0.5 m, which scores 4.5. The stable sort keeps ties in list order, so equal lights
    // do not swap from frame to frame.
    std::stable_sort(points.begin(), points.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    for (size_t i = 0; i < points.size() && i < kMaxPointLights; ++i) frame.pointLights.push_back(points[i].light);
}

RenderFrame RenderSystem::BuildFrame() {
    RenderFrame frame;
    frame.width = static_cast<int>(screenSize_.x);
    frame.height = static_cast<int>(screenSize_.y);
    // A copy, so the sun written by GatherLights lasts for this frame and leaves the scenario's
    // settings untouched.
    frame.environment = environment_;

    std::vector<const Camera*> cams;
    for (const Ref<Camera>& r : cameras_) {
        const Camera* c = r.Get();
        if (c && c->isActiveAndEnabled()) cams.push_back(c);
    }
    // Lower depth draws first, and cameras of equal depth keep their list order.
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* c : cams) frame.cameras.push_back(c->View());

    const Camera* main = MainCamera();
    // Lights are ranked from the main camera, else from the camera of greatest depth, else from
    // the origin.
    const Vec3 viewer = main ? Vec3(main->transform().RenderMatrix()[3])
                             : (cams.empty() ? Vec3(0) : Vec3(cams.back()->transform().RenderMatrix()[3]));
    GatherLights(frame, viewer);

    for (const Ref<MeshRenderer>& r : meshes_) {
        const MeshRenderer* m = r.Get();
        if (!m || !m->isActiveAndEnabled() || !m->mesh) continue;
        const Mat4 world = m->transform().RenderMatrix();
        const bool isStatic = m->gameObject().isStatic;
        const uint8_t layer = LayerOf(*m);
        float cullDistance = m->cullDistance;
        // A distance set on the renderer itself takes precedence over the small-prop rule.
        if (cullDistance <= 0 && smallPropSize > 0) {
            MeshExtent& e = meshExtents_[m->mesh.get()];
            // Measuring visits every vertex, so the size is kept per mesh and taken again only
            // when the revision changes. Zero counts as not yet measured.
            if (e.size == Vec3(0) || e.revision != m->mesh->revision) {
                e.size = m->mesh->ComputeBounds().Size();
                e.revision = m->mesh->revision;
            }
            // The lengths of the first three columns are the scale along each axis, whatever the
            // rotation: a mesh 0.2 m wide at scale 3 counts as 0.6 m.
            const Vec3 scale{glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))};
            const Vec3 size = e.size * scale;
            if (std::max({size.x, size.y, size.z}) < smallPropSize) cullDistance = smallPropDistance;
        }
        const Material plain;
        // At least one pass, so a renderer with no materials is still drawn, in the plain one;
        // null entries in the list fall back to it too.
        const size_t count = std::max<size_t>(1, m->materials.size());
        for (size_t i = 0; i < count; ++i) {
            const Material* mat = i < m->materials.size() && m->materials[i] ? m->materials[i].get() : &plain;
            frame.items.push_back(
                {m->mesh, world, mat->Params(m->castShadows, m->receiveShadows), isStatic, layer, cullDistance});
        }
    }
    for (const Ref<LineRenderer>& r : lines_) {
        const LineRenderer* l = r.Get();
        // Fewer than two points make no segment.
        if (!l || !l->isActiveAndEnabled() || l->positions.size() < 2) continue;
        LineItem item;
        item.points = l->DrawnPoints();
        item.onGround = l->alignment == LineAlignment::Ground;
        item.width = l->startWidth;
        item.endWidth = l->endWidth;
        item.color = l->color;
        if (l->material) {
            const Color m = l->material->color;
            // Multiplied channel by channel, alpha included: opacity 0.5 on the line and 0.5 on
            // the material gives 0.25.
            item.color = {item.color.r * m.r, item.color.g * m.g, item.color.b * m.b, item.color.a * m.a};
        }
        item.loop = l->loop;
        item.layer = LayerOf(*l);
        frame.lines.push_back(std::move(item));
    }
    for (const Ref<SpriteRenderer>& r : sprites_) {
        const SpriteRenderer* s = r.Get();
        if (!s || !s->isActiveAndEnabled()) continue;
        frame.sprites.push_back({s->transform().RenderMatrix(), s->size, s->pivot, s->texture, s->uvRect, s->color,
                                 s->billboard, LayerOf(*s)});
    }
    for (const Ref<ParticleSystem>& r : particles_) {
        const ParticleSystem* p = r.Get();
        if (!p || !p->isActiveAndEnabled() || p->particles().empty()) continue;
        ParticleBatch batch;
        batch.texture = p->texture;
        batch.additive = p->additive;
        batch.layer = LayerOf(*p);
        batch.particles.reserve(p->particles().size());
        for (const ParticleSystem::Particle& q : p->particles()) {
            batch.particles.push_back({q.position, p->ColorOf(q), p->SizeOf(q)});
        }
        frame.particles.push_back(std::move(batch));
    }
    frame.worldCanvases = worldCanvases_;
    frame.screenCanvases = canvases_;
    // Contributors run last, in the order added, so each can read or change everything gathered
    // before it.
    for (const auto& contribute : contributors_) contribute(frame);
    return frame;
}

void RenderSystem::Draw() {
    // Addresses of freed meshes may be reused; forgetting every few seconds keeps the table to what is in use.
    if (world().time().frameCount % 600 == 0) meshExtents_.clear();
    if (renderer_) {
        const RenderFrame frame = BuildFrame();
        renderer_->Render(frame);
        stats_ = renderer_->Stats();
    }
    // Cleared with or without a renderer; otherwise the lists would grow each frame and keep
    // addresses of canvases that may be gone.
    canvases_.clear();
    worldCanvases_.clear();
}

}  // namespace engine
