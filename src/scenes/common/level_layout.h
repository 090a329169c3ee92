#pragma once
// What the outdoor levels are laid out with: pieces of scenery, solid blocks that stop the character, and markers
// where the missions' rules go on. A level's plan lists them off the main thread; building turns them into
// objects of the active scene, the same way in every level.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace filiz {

/// A piece of a level's look. Scenery never moves: it is batched and cast into the cached shadow map.
struct LevelPiece {
    enum class Kind : uint8_t {
        Scenery,
        LampHead,  ///< a street lamp's glass, which glows at night
        Windows,   ///< window panes, which may glow at night
        Cloud,     ///< drifts with the wind
    };
    std::string name;
    engine::MeshPtr mesh;
    engine::Vec3 position{0};
    float yaw = 0;  ///< degrees about y
    float scale = 1;
    Kind kind = Kind::Scenery;
    bool castsShadow = true;
    /// Metres from the camera beyond which a small prop is not drawn; 0 draws it at any distance.
    float cullDistance = 0;
};

/// A solid box that stops the character: a building, a hedge, a fence, a tree's trunk.
struct LevelBlock {
    std::string name;
    engine::Vec3 centre{0};
    engine::Vec3 size{1};
    float yaw = 0;  ///< degrees about y
};

/// Where something of a mission stands: a marker for its rules to go on.
struct LevelFixture {
    std::string name;
    engine::Vec3 position{0};
    float yaw = 0;  ///< degrees: a person using it faces the fixture's -z turned by this
    /// What stands there until its model is placed; null for an empty marker.
    engine::MeshPtr standIn;
};

/// What a level's scenery is drawn with besides its meshes' own colours.
struct SceneryLook {
    /// Shared by every window pane, so that they glow together at night; null batches the windows with the rest.
    engine::MaterialPtr windowGlass;
    engine::MaterialPtr lampGlass;  ///< shared by every lamp head
    engine::MaterialPtr cloudTint = UnlitCloud();
    float cloudWrap = 150;  ///< metres from the middle before a drifting cloud comes round again

    /// Clouds are drawn unlit, so that their shaded sides never turn grey.
    [[nodiscard]] static engine::MaterialPtr UnlitCloud();
};

/// Places every piece under `scenery`. Glowing glass and clouds stay out of the static batches, whose materials
/// are fixed once they are made.
void PlaceScenery(engine::World& world, engine::Transform& scenery, const std::vector<LevelPiece>& pieces,
                  const SceneryLook& look);

/// A "Colliders" object under `parent`: one collider "Ground" for all of `ground` (none when it is null), so that
/// the child never hops at a seam, and a solid box for each block.
engine::GameObject& BuildColliders(engine::World& world, engine::Transform* parent, engine::MeshPtr ground,
                                   const std::vector<LevelBlock>& blocks);

/// The layer of a level's edge walls: they stop the character, but not the follow camera, which may look in from
/// beyond them.
inline constexpr int kPlayAreaEdgeLayer = 16;

/// Unseen walls just outside the four sides of `area`, from below its floor to far above a jump, under
/// `colliders`. A fence or a hedge closes a level's edge to the eye, but a child can jump one, and beyond it no
/// way leads back in.
void BuildPlayAreaEdge(engine::World& world, engine::GameObject& colliders, const engine::Bounds& area);

/// A marker at the fixture, its stand-in below it as "Stand-in" when it has one.
engine::GameObject& PlaceMarker(engine::World& world, engine::Transform* parent, const LevelFixture& fixture);
/// A marker for each fixture, in their order.
std::vector<engine::GameObject*> PlaceMarkers(engine::World& world, engine::Transform* parent,
                                              const std::vector<LevelFixture>& fixtures);

}  // namespace filiz
