#pragma once
// The player's rig: one parent object that holds both characters and the follow camera, so that hiding it hands the
// view to a mission's own camera. Each character carries its capsule, rigid body, controller and input.
#include <functional>

#include "art/characters/characters.h"
#include "engine/core/math.h"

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
    /// Layers that block the follow camera; the default layer and the walls'.
    uint32_t cameraBlockers = 1u << 0;
    /// Layers the characters stand on.
    uint32_t groundLayers = 1u << 0;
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
/// The characters' own layer: neither ground for themselves nor a wall for the camera.
inline constexpr int kCharacterLayer = 8;

/// Builds the rig in the active scene. Both characters start inactive: the character choice shows one of them and
/// hands it to the camera; `ShowCharacter` does the same where there is no choice.
PlayerRig BuildPlayerRig(engine::World& world, const PlayerRigSettings& settings = {});
/// Gives a figure the parts that walk it: capsule, rigid body, controller and input.
void AddCharacterMotion(engine::GameObject& character, const PlayerRigSettings& settings);
/// Shows one character, hides the other and points the follow camera at it.
void ShowCharacter(PlayerRig& rig, CharacterKind which);

}  // namespace filiz
