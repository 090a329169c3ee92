/*
 * Turns a level's planned lists into objects of the world: drawn pieces, colliders, edge walls and
 * markers. PlaceScenery picks a piece's material first, and that choice settles whether the piece
 * may be static. Collision is built apart from the look: BuildColliders returns the parent object
 * that BuildPlayAreaEdge can then hang its walls on, so the colliders come first. Markers are
 * handed back to the caller as objects to add to.
 */
#include "scenes/common/level_layout.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "scenes/common/first_corner.h"

namespace filiz {

using engine::GameObject;
using engine::Vec3;
using Kind = LevelPiece::Kind;

engine::MaterialPtr SceneryLook::UnlitCloud() {
    auto tint = std::make_shared<engine::Material>("cloud");
    tint->unlit = true;
    return tint;
}

void PlaceScenery(engine::World& world, engine::Transform& scenery, const std::vector<LevelPiece>& pieces,
                  const SceneryLook& look) {
    int clouds = 0;
    for (const LevelPiece& piece : pieces) {
        GameObject& o = world.CreateObject(piece.name, &scenery);
        o.transform().SetPosition(piece.position);
        o.transform().SetEulerAngles({0, piece.yaw, 0});
        o.transform().SetLocalScale(Vec3(piece.scale));
        engine::MaterialPtr material;
        if (piece.kind == Kind::LampHead) material = look.lampGlass;
        if (piece.kind == Kind::Windows) material = look.windowGlass;
        if (piece.kind == Kind::Cloud) material = look.cloudTint;
        // A piece with a material of its own stays out of the batches. Windows with a null
        // windowGlass get no material and so become static like plain scenery, while a cloud is
        // never static, even with a null cloudTint, because it moves.
        o.isStatic = piece.kind != Kind::Cloud && !material;
        auto& renderer = o.AddComponent<engine::MeshRenderer>(piece.mesh, material);
        renderer.castShadows = piece.castsShadow;
        renderer.cullDistance = piece.cullDistance;
        if (piece.kind == Kind::Cloud) {
            auto& drift = o.AddComponent<Drift>();
            // The count of clouds so far spreads their speeds over five steps, 0.8, 0.9, 1.0, 1.1
            // and 1.2 times the default; the sixth cloud starts again at 0.8. The order of the
            // list therefore decides each cloud's speed.
            drift.velocity *= 0.8f + 0.1f * static_cast<float>(clouds++ % 5);
            drift.wrapX = look.cloudWrap;
        }
    }
}

GameObject& BuildColliders(engine::World& world, engine::Transform* parent, engine::MeshPtr ground,
                           const std::vector<LevelBlock>& blocks) {
    GameObject& colliders = world.CreateObject("Colliders", parent);
    if (ground) {
        GameObject& o = world.CreateObject("Ground", &colliders.transform());
        o.isStatic = true;
        o.AddComponent<engine::MeshCollider>(std::move(ground));
    }
    for (const LevelBlock& block : blocks) {
        GameObject& o = world.CreateObject(block.name, &colliders.transform());
        o.isStatic = true;
        o.transform().SetPosition(block.centre);
        o.transform().SetEulerAngles({0, block.yaw, 0});
        o.AddComponent<engine::BoxCollider>(block.size);
    }
    return colliders;
}

void BuildPlayAreaEdge(engine::World& world, GameObject& colliders, const engine::Bounds& area) {
    constexpr float kThickness = 1;   ///< metres
    constexpr float kBelow = 2;       ///< metres under the area's floor
    constexpr float kAboveAJump = 6;  ///< metres over its top; a running jump clears about 2.6 m
    // For an area whose y runs from 0 to 3, the walls reach from -2 to 9, which makes them 11 high
    // and centred at 3.5.
    const float bottom = area.min.y - kBelow, top = area.max.y + kAboveAJump;
    const Vec3 size = area.Size();
    const float y = (bottom + top) / 2, height = top - bottom;
    const Vec3 mid = area.Center();
    // Each centre lies half a thickness outside the area, so that the wall's inner face is on the
    // edge itself: with min.x at -20 the centre is at -20.5 and the wall fills -21 to -20.
    struct Side {
        Vec3 centre;
        Vec3 size;
    };
    // Each wall runs a thickness past the corners, so that none leaves a gap there.
    const Side sides[] = {
        {{area.min.x - kThickness / 2, y, mid.z}, {kThickness, height, size.z + 2 * kThickness}},
        {{area.max.x + kThickness / 2, y, mid.z}, {kThickness, height, size.z + 2 * kThickness}},
        {{mid.x, y, area.min.z - kThickness / 2}, {size.x + 2 * kThickness, height, kThickness}},
        {{mid.x, y, area.max.z + kThickness / 2}, {size.x + 2 * kThickness, height, kThickness}},
    };
    for (const Side& side : sides) {
        GameObject& o = world.CreateObject("Play area edge", &colliders.transform());
        o.isStatic = true;
        o.layer = kPlayAreaEdgeLayer;
        o.transform().SetPosition(side.centre);
        o.AddComponent<engine::BoxCollider>(side.size);
    }
}

GameObject& PlaceMarker(engine::World& world, engine::Transform* parent, const LevelFixture& fixture) {
    GameObject& o = world.CreateObject(fixture.name, parent);
    o.transform().SetPosition(fixture.position);
    o.transform().SetEulerAngles({0, fixture.yaw, 0});
    if (fixture.standIn) {
        GameObject& standIn = world.CreateObject("Stand-in", &o.transform());
        standIn.isStatic = true;
        standIn.AddComponent<engine::MeshRenderer>(fixture.standIn);
    }
    return o;
}

// One pointer for each fixture, none left out, so that an index into the fixtures also finds its
// marker.
std::vector<GameObject*> PlaceMarkers(engine::World& world, engine::Transform* parent,
                                      const std::vector<LevelFixture>& fixtures) {
    std::vector<GameObject*> out;
    for (const LevelFixture& fixture : fixtures) out.push_back(&PlaceMarker(world, parent, fixture));
    return out;
}

}  // namespace filiz
