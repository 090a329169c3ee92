#include "scenes/home/home_layout.h"

#include <algorithm>
#include <cmath>

#include "art/palette.h"
#include "art/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "scenes/common/owned_textures.h"
#include "scenes/home/door_leaf.h"
#include "scenes/home/home_props.h"

namespace filiz {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
namespace pal = palette;

const HomeRoomArea& HomePlan::Room(HomeRoom room) const {
    for (const HomeRoomArea& r : rooms)
        if (r.room == room) return r;
    return rooms.front();
}

size_t HomePlan::TriangleCount() const {
    size_t n = 0;
    for (const HomePiece& p : pieces) n += p.mesh->TriangleCount();
    for (const HomeMovingPart& p : movingParts) n += p.mesh->TriangleCount();
    return n;
}

GameObject* HomeObjects::Openable(const HomePlan& plan, HomeOpenableKind kind) const {
    for (size_t i = 0; i < plan.movingParts.size() && i < openables.size(); ++i)
        if (plan.movingParts[i].kind == kind) return openables[i];
    return nullptr;
}

std::pair<const char*, const char*> OpenCloseStates(HomeOpenableKind kind) {
    switch (kind) {
        case HomeOpenableKind::Door:
            return {"Opening", "Closing"};
        case HomeOpenableKind::SideDoor:
            return {"Opening 1", "Closing 1"};
        case HomeOpenableKind::Closet:
            return {"ClosetOpening", "ClosetClosing"};
        case HomeOpenableKind::GlassDoor:
            return {"BRGlassDoorOpen", "BRGlassDoorClose"};
        case HomeOpenableKind::OvenDoor:
            return {"OpenOven", "ClosingOven"};
    }
    return {"", ""};
}

engine::Environment HomeLight(bool night) {
    engine::Environment e;
    // Light falls steeply through the windows, so furniture casts short shadows on the floor; the hemisphere
    // and the ceiling lamps keep every corner as bright as day.
    e.sunDirection = engine::SunDirection(night ? 70.0f : 62.0f, 215);
    e.sunColor =
        night ? engine::Mix(pal::kLampLight, pal::kWallLight, 0.5f) : engine::Mix(pal::kWallLight, pal::kSun, 0.2f);
    e.sunIntensity = night ? 0.7f : 0.85f;
    e.ambientSky = engine::Mix(pal::kWallLight, pal::kDaySkyHorizon, 0.5f);
    e.ambientEquator = engine::Mix(pal::kWallLight, pal::kSun, 0.15f);
    e.ambientGround = engine::Mix(pal::kWallLight, pal::kWood, 0.2f);  // the floors light the ceilings, warmly
    e.ambientIntensity = 0.8f;
    e.shadowStrength = 0.55f;
    e.skyTop = night ? pal::kNightSkyTop : pal::kDaySkyTop;
    e.skyHorizon = night ? pal::kNightSkyHorizon : pal::kDaySkyHorizon;
    e.stars = night ? 1.0f : 0.0f;
    e.fogColor = e.skyHorizon;
    e.fogStart = 40;
    e.fogEnd = 120;
    return e;
}

namespace {

/// Metres: blocks whose tops reach this high reach the follow camera's height, and get its cushion.
constexpr float kCushionedHeight = 1.8f;

/// Open and close clips for one part, and a state that holds it shut, where every animator starts.
engine::ControllerPtr MakeController(const HomeMovingPart& part) {
    const auto [opening, closing] = OpenCloseStates(part.kind);
    const Quat shut(1, 0, 0, 0);
    const Quat open = glm::angleAxis(glm::radians(part.openTurn), glm::normalize(part.hingeAxis));
    auto clip = [&](std::string name, bool toOpen, float length) {
        auto c = std::make_shared<engine::AnimationClip>();
        c->name = std::move(name);
        c->length = length;
        engine::BoneTrack track;
        track.bone = "Leaf";
        const float a = toOpen ? 0.0f : 1.0f, b = 1 - a;
        // Eased at both ends: quick in the middle, gentle as it starts and settles.
        auto at = [&](float f) { return a + (b - a) * (f * f * (3 - 2 * f)); };
        if (part.openTurn != 0) {
            engine::QuatCurve curve;
            for (float f : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
                curve.keys.push_back({f * length, glm::slerp(shut, open, at(f))});
            track.rotation = curve;
        }
        if (glm::length(part.openSlide) > 0) {
            engine::Vec3Curve curve;
            for (float f : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) curve.keys.push_back({f * length, part.openSlide * at(f)});
            track.position = curve;
        }
        c->tracks.push_back(std::move(track));
        return engine::ClipPtr(std::move(c));
    };
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = part.name;
    controller->states.push_back({"Closed", clip("Closed", false, 0.01f)});
    controller->states.push_back({opening, clip(opening, true, part.seconds)});
    controller->states.push_back({closing, clip(closing, false, part.seconds)});
    controller->defaultState = "Closed";
    return controller;
}

/// A box in the object's own frame that covers a world box, for an object turned by `yaw` about y.
void FitBox(engine::BoxCollider& box, const GameObject& o, const engine::Bounds& world) {
    const Quat inverse = glm::inverse(o.transform().rotation());
    box.center = inverse * (world.Center() - o.transform().position());
    box.size = glm::abs(inverse * world.Size());
}

GameObject& Marker(engine::World& world, engine::Transform* parent, const HomeFixture& fixture) {
    GameObject& o = world.CreateObject(fixture.name, parent);
    o.transform().SetPosition(fixture.position);
    o.transform().SetEulerAngles({0, fixture.yaw, 0});
    if (fixture.part) o.AddComponent<engine::MeshRenderer>(fixture.part);
    return o;
}

}  // namespace

HomeObjects BuildHome(engine::World& world, const HomePlan& plan, const HomeBuildOptions& options) {
    auto& render = world.System<engine::RenderSystem>();
    render.AddScenario("Day", HomeLight(false));
    render.AddScenario("Night", HomeLight(true));
    render.SetScenario("Day");

    HomeObjects objects;
    GameObject& root = world.CreateObject("Home");
    objects.root = &root;
    engine::Transform* parent = &root.transform();

    GameObject& scenery = world.CreateObject("Scenery", parent);
    auto glass = std::make_shared<engine::Material>("window glass", pal::kWallLight.WithAlpha(0.35f));
    glass->transparent = true;
    for (const HomePiece& piece : plan.pieces) {
        GameObject& o = world.CreateObject(piece.name, &scenery.transform());
        o.transform().SetPosition(piece.position);
        o.transform().SetEulerAngles({0, piece.yaw, 0});
        const bool isGlass = piece.name == "window glass" || piece.name == "shower glass";
        o.isStatic = !isGlass;
        auto& renderer = o.AddComponent<engine::MeshRenderer>(piece.mesh, isGlass ? glass : nullptr);
        renderer.castShadows = piece.castsShadow;
    }

    // One floor collider a room, reaching under the walls to meet its neighbours in the doorways.
    GameObject& colliders = world.CreateObject("Colliders", parent);
    // The camera's cushions are for its casts alone: nothing collides with them.
    for (int layer = 0; layer < 32; ++layer)
        world.System<engine::PhysicsWorld>().IgnoreLayerCollision(options.cameraCushionLayer, layer);
    for (const HomeRoomArea& room : plan.rooms) {
        GameObject& o = world.CreateObject(room.name + " floor", &colliders.transform());
        o.isStatic = true;
        const Vec3 size = room.floor.Size();
        o.AddComponent<engine::BoxCollider>(Vec3(size.x + 0.2f, 0.3f, size.z + 0.2f),
                                            Vec3(room.floor.Center().x, -0.15f, room.floor.Center().z));
        // A lid on each room, so that the follow camera's casts keep it under the ceiling.
        GameObject& lid = world.CreateObject(room.name + " ceiling", &colliders.transform());
        lid.isStatic = true;
        lid.AddComponent<engine::BoxCollider>(
            Vec3(size.x + 0.2f, 0.3f, size.z + 0.2f),
            Vec3(room.floor.Center().x, room.floor.max.y + 0.15f, room.floor.Center().z));
    }
    for (const HomeBlock& block : plan.blocks) {
        GameObject& o = world.CreateObject(block.name, &colliders.transform());
        o.isStatic = true;
        o.transform().SetPosition(block.centre);
        o.transform().SetEulerAngles({0, block.yaw, 0});
        o.AddComponent<engine::BoxCollider>(block.size);
        // Walls and tall furniture get the follow camera's cushion, which only the camera's casts see.
        if (block.centre.y + block.size.y / 2 < kCushionedHeight) continue;
        GameObject& cushion = world.CreateObject(block.name + " cushion", &o.transform());
        cushion.isStatic = true;
        cushion.layer = options.cameraCushionLayer;
        // A wall grows less along its length, which would narrow the doorways beside it, where the camera has
        // the least room already. Furniture grows all round, over its top too.
        const bool alongX = block.size.x >= 4 * block.size.z, alongZ = block.size.z >= 4 * block.size.x;
        const Vec3 grow(2 * kCameraCushion * (alongX ? 0.5f : 1.0f), kCameraCushion,
                        2 * kCameraCushion * (alongZ ? 0.5f : 1.0f));
        cushion.AddComponent<engine::BoxCollider>(block.size + grow, Vec3(0, kCameraCushion / 2, 0));
    }

    // What hangs from a ceiling hangs at the camera's height: a lamp gets a cushion round its bounds.
    for (const HomePiece& piece : plan.pieces) {
        if (piece.support != HomePiece::Support::Ceiling) continue;
        const engine::Bounds b = piece.mesh->ComputeBounds();
        GameObject& cushion = world.CreateObject(piece.name + " cushion", &colliders.transform());
        cushion.isStatic = true;
        cushion.layer = options.cameraCushionLayer;
        cushion.transform().SetPosition(piece.position);
        cushion.transform().SetEulerAngles({0, piece.yaw, 0});
        cushion.AddComponent<engine::BoxCollider>(b.Size() + Vec3(2 * kCameraCushion), b.Center());
    }

    // What opens: the hinge carries the animator and the trigger that the player's checker finds; the leaf turns.
    for (const HomeMovingPart& part : plan.movingParts) {
        GameObject& hinge = world.CreateObject(part.name, parent);
        hinge.layer = options.interactableLayer;
        hinge.transform().SetPosition(part.hinge);
        hinge.transform().SetEulerAngles({0, part.yaw, 0});
        auto& reach = hinge.AddComponent<engine::BoxCollider>(part.size + Vec3(0.1f, 0.1f, 0.3f), part.boxCentre);
        reach.isTrigger = true;
        GameObject& leaf = world.CreateObject("Leaf", &hinge.transform());
        leaf.AddComponent<engine::MeshRenderer>(part.mesh, part.kind == HomeOpenableKind::GlassDoor ? glass : nullptr);
        // Doors stop the character; drawers and the oven's door sit inside the counter's own collider.
        if (part.kind != HomeOpenableKind::OvenDoor && glm::length(part.openSlide) < 0.5f * part.size.x) {
            if (part.kind != HomeOpenableKind::Closet || part.openTurn != 0)
                leaf.AddComponent<engine::BoxCollider>(part.size, part.boxCentre);
        }
        // A door swings out into the room, where the camera passes: it gets a cushion that swings with it.
        const bool swings = part.kind == HomeOpenableKind::Door || part.kind == HomeOpenableKind::SideDoor ||
                            (part.kind == HomeOpenableKind::Closet && part.openTurn != 0);
        if (swings) {
            GameObject& cushion = world.CreateObject("Leaf cushion", &leaf.transform());
            cushion.layer = options.cameraCushionLayer;
            cushion.AddComponent<engine::BoxCollider>(part.size + Vec3(2 * kCameraCushion), part.boxCentre);
        }
        if (part.kind == HomeOpenableKind::GlassDoor) leaf.AddComponent<engine::BoxCollider>(part.size, part.boxCentre);
        if (auto* solid = leaf.GetComponent<engine::BoxCollider>()) {
            auto& givesWay = leaf.AddComponent<DoorLeaf>();
            givesWay.solid = *solid;
            givesWay.characterLayers = 1u << options.characterLayer;
        }
        hinge.AddComponent<engine::Animator>(MakeController(part));
        objects.openables.push_back(&hinge);
    }

    // The mirror: a camera at the glass looking into the room, drawing into the picture on the glass. It is off
    // until the player steps into the zone in front of the basin.
    {
        const HomeMirror& m = plan.mirror;
        GameObject& mirror = world.CreateObject("Bathroom mirror", parent);
        const Vec3 out = Vec3(glm::mat4_cast(engine::EulerToQuat({0, m.yaw, 0})) * engine::Vec4(0, 0, -1, 0));
        mirror.transform().SetPosition(m.centre + out * 0.025f);
        mirror.transform().SetRotation(engine::LookRotation(out));
        auto& camera = mirror.AddComponent<engine::Camera>();
        camera.fieldOfView = 60;
        camera.nearClipPlane = 0.05f;
        camera.farClipPlane = 30;
        camera.cullingMask &= ~(1u << options.mirrorLayer);
        const float aspect = m.pictureSize.x / m.pictureSize.y;
        const int h = options.mirrorPictureSize, w = std::max(1, static_cast<int>(std::round(h * aspect)));
        camera.targetTexture = render.CreateRenderTexture(w, h);
        mirror.AddComponent<OwnedTextures>().textures.push_back(camera.targetTexture);
        camera.SetEnabled(false);
        auto& zone = mirror.AddComponent<engine::BoxCollider>();
        zone.isTrigger = true;
        FitBox(zone, mirror, m.zone);

        GameObject& tint = world.CreateObject("Mirror glass", &mirror.transform());
        tint.layer = options.mirrorLayer;
        auto& plain = tint.AddComponent<engine::SpriteRenderer>();
        plain.size = m.pictureSize;
        plain.color = engine::Mix(pal::kWater, pal::kWallLight, 0.55f);
        GameObject& picture = world.CreateObject("Mirror picture", &mirror.transform());
        picture.layer = options.mirrorLayer;
        picture.transform().SetLocalPosition({0, 0, 0.004f});
        auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
        sprite.texture = camera.targetTexture;
        sprite.size = m.pictureSize;
        sprite.SetEnabled(false);
        auto& live = mirror.AddComponent<MirrorPicture>();
        live.camera = camera;
        live.picture = sprite;
        objects.mirror = &mirror;
    }

    GameObject& flower = world.CreateObject("Sunflower head", parent);
    flower.transform().SetPosition(plan.sunflowerHeadAt);
    flower.AddComponent<engine::MeshRenderer>(plan.sunflowerHead);
    objects.sunflower = &flower;

    GameObject& pickup = world.CreateObject("Seed packet", parent);
    pickup.transform().SetPosition(plan.pickupAt);
    auto& touch = pickup.AddComponent<engine::SphereCollider>();
    touch.radius = 0.45f;
    touch.isTrigger = true;
    auto& chime = pickup.AddComponent<engine::AudioSource>();
    chime.playOnAwake = false;
    chime.spatialBlend = 1;
    chime.clip = sounds::Chime();
    GameObject& packet = world.CreateObject("Packet", &pickup.transform());
    packet.AddComponent<engine::MeshRenderer>(plan.pickup);
    packet.AddComponent<Bob>();
    objects.pickup = &pickup;

    GameObject& start = world.CreateObject("Player start", parent);
    start.transform().SetPosition(plan.playerStart);
    start.transform().SetEulerAngles({0, plan.playerStartYaw, 0});
    objects.start = &start;

    GameObject& fixtures = world.CreateObject("Fixtures", parent);
    engine::Transform* f = &fixtures.transform();
    const HomeFixtures& fx = plan.fixtures;
    objects.kitchenTap = &Marker(world, f, fx.kitchenTap);
    objects.kitchenSink = &Marker(world, f, fx.kitchenSink);
    objects.leakingFaucet = &Marker(world, f, fx.leakingFaucet);
    objects.dishWasher = &Marker(world, f, fx.dishWasher);
    objects.bath = &Marker(world, f, fx.bath);
    objects.toilet = &Marker(world, f, fx.toilet);
    objects.basin = &Marker(world, f, fx.basin);
    objects.washingMachine = &Marker(world, f, fx.washingMachine);

    // Ceiling lamps, warm but not dim: the rooms read as lit by day whatever the time.
    for (const Vec3& at : plan.lights) {
        GameObject& o = world.CreateObject("ceiling light", parent);
        o.transform().SetPosition(at);
        auto& light = o.AddComponent<engine::Light>(engine::Light::Type::Point);
        light.color = engine::Mix(pal::kLampLight, pal::kWallLight, 0.5f);
        light.intensity = 0.9f;
        light.range = 8;
    }
    return objects;
}

}  // namespace filiz
