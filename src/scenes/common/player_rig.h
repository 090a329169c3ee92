#pragma once
// The player's rig: one parent object that holds both characters and the follow camera, so that hiding it hands the
// view to a mission's own camera. Each character carries its capsule, rigid body, controller and input.
#include <functional>

#include "art/characters/characters.h"
#include "engine/core/math.h"
#include "game/player/camera_cushion.h"
#include "game/player/player_interactable_checker.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace filiz {

class vThirdPersonCamera;
class vThirdPersonController;
class vThirdPersonInput;

/// Makes a character's figure under `parent` (renderers, bones and animator); the rig adds the motion parts.
using FigureMaker = std::function<engine::GameObject&(engine::World&, CharacterKind, engine::Transform* parent)>;

struct PlayerRigSettings {
    engine::Vec3 position{0};  ///< where the characters stand, on the floor
    float yaw = 0;             ///< degrees: which way they face
    /// Indoors the camera stays closer, so that it has room between the walls.
    bool indoors = true;
    /// Layers that block the follow camera: the default layer, the usable things such as doors and closets, and the
    /// walls' cushions that keep the camera a little off them.
    uint32_t cameraBlockers = (1u << 0) | (1u << kInteractableLayer) | (1u << kCameraCushionLayer);
    /// Layers the characters stand on.
    uint32_t groundLayers = 1u << 0;
    /// Metres around the chest in which the child finds what to use; indoors less than a wall's thickness plus
    /// half the child's width beyond the wall's face, so that nothing is used through a wall.
    float indoorReach = 0.9f;
    float outdoorReach = 2.5f;
    /// Empty: the boy's and the girl's own figures.
    FigureMaker figure;
};

struct PlayerRig {
    engine::GameObject* root = nullptr;  ///< "Player": hide it to hand the view over
    engine::GameObject* boy = nullptr;
    engine::GameObject* girl = nullptr;
    engine::GameObject* camera = nullptr;  ///< tagged as main, with the follow camera
    vThirdPersonCamera* followCamera = nullptr;

    /// The character's controller and input components.
    [[nodiscard]] static vThirdPersonController& Controller(engine::GameObject& character);
    [[nodiscard]] static vThirdPersonInput& Input(engine::GameObject& character);
};

/// Capsule size of a child, metres.
inline constexpr float kCharacterRadius = 0.3f;
inline constexpr float kCharacterHeight = 1.45f;
/// The characters' own layer: neither ground for themselves, nor a wall for the camera, nor something to use.
inline constexpr int kCharacterLayer = 10;
static_assert(kCharacterLayer != kInteractableLayer, "the child's checker would find the child");

/// Builds the rig in the active scene. Both characters start inactive; at its start the rig's character choice
/// shows the stored one and hands it to the camera, the path guide and the score keeper, which the scene needs.
PlayerRig BuildPlayerRig(engine::World& world, const PlayerRigSettings& settings = {});
/// Gives a figure the parts that walk it: capsule, rigid body, controller and input.
void AddCharacterMotion(engine::GameObject& character, const PlayerRigSettings& settings);
/// Shows one character in place of the stored choice, hides the other and points the follow camera at it.
void ShowCharacter(PlayerRig& rig, CharacterKind which);

}  // namespace filiz
