#pragma once
// The boy and the girl: jointed figures of 1.45 m whose bones are child objects, posed by name by the engine's
// animator, and the clips and controller that move them. The figure has its renderers and its animator only; the
// rig gives it a body, a capsule and the character controller.
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace filiz {

/// The stored choice uses these numbers: 0 the boy, 1 the girl.
enum class CharacterKind { Boy = 0, Girl = 1 };

inline constexpr float kChildHeight = 1.45f;  ///< metres, sole to the top of the hair

/// The parameters and states that the character controller drives.
namespace character_params {
inline constexpr std::string_view kInputHorizontal = "InputHorizontal";
inline constexpr std::string_view kInputVertical = "InputVertical";
inline constexpr std::string_view kInputMagnitude = "InputMagnitude";
inline constexpr std::string_view kIsGrounded = "IsGrounded";
inline constexpr std::string_view kIsStrafing = "IsStrafing";
inline constexpr std::string_view kIsSprinting = "IsSprinting";
inline constexpr std::string_view kGroundDistance = "GroundDistance";
inline constexpr std::string_view kJumpState = "Jump";
inline constexpr std::string_view kJumpMoveState = "JumpMove";
/// The input magnitude at which each gait plays alone.
inline constexpr float kWalkMagnitude = 0.5f;
inline constexpr float kRunMagnitude = 1.0f;
inline constexpr float kSprintMagnitude = 1.5f;
}  // namespace character_params

/// The bones, as child objects of the figure; the animator finds them by these names. Hips hold the legs and the
/// spine, the chest holds the neck and both arms.
namespace character_bones {
inline constexpr const char* kHips = "Hips";
inline constexpr const char* kSpine = "Spine";
inline constexpr const char* kChest = "Chest";
inline constexpr const char* kNeck = "Neck";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kUpperArmL = "UpperArm.L";
inline constexpr const char* kLowerArmL = "LowerArm.L";
inline constexpr const char* kHandL = "Hand.L";
inline constexpr const char* kUpperArmR = "UpperArm.R";
inline constexpr const char* kLowerArmR = "LowerArm.R";
inline constexpr const char* kHandR = "Hand.R";
inline constexpr const char* kUpperLegL = "UpperLeg.L";
inline constexpr const char* kLowerLegL = "LowerLeg.L";
inline constexpr const char* kFootL = "Foot.L";
inline constexpr const char* kUpperLegR = "UpperLeg.R";
inline constexpr const char* kLowerLegR = "LowerLeg.R";
inline constexpr const char* kFootR = "Foot.R";
}  // namespace character_bones

enum class CharacterClip { Idle, Walk, Run, Sprint, StrafeLeft, StrafeRight, StrafeBack, Jump, JumpMove, Fall, Land };

/// "Boy" or "Girl", the figure object's name.
[[nodiscard]] std::string_view CharacterName(CharacterKind kind);

/// The clip, made once and shared. Gaits and strafes loop; the jumps and the landing play once.
[[nodiscard]] engine::ClipPtr MakeCharacterClip(CharacterClip clip);

/// The state machine for both figures, made once and shared: gaits blended by "InputMagnitude", strafing by
/// "InputHorizontal" and "InputVertical" while "IsStrafing", the "Jump" and "JumpMove" states that the controller
/// cross-fades to, and landing by "IsGrounded" and "GroundDistance".
[[nodiscard]] engine::ControllerPtr MakeCharacterController();

/// Makes the figure standing on its object's origin, facing +z, with a renderer per part and an animator playing
/// MakeCharacterController(). The object is named CharacterName(kind) and tagged "Player".
engine::GameObject& BuildCharacter(engine::World& world, CharacterKind kind, engine::Transform* parent = nullptr);

}  // namespace filiz
