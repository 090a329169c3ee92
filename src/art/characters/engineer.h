#pragma once
// The engineer on the hill: an adult of 1.75 m in overalls and a hard hat, jointed with the same bones as the
// children (character_bones), so the engine's animator poses it by name. It plays an idle and a talking gesture.
#include "engine/animation/animator_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace filiz {

inline constexpr float kEngineerHeight = 1.75f;  ///< metres, sole to the top of the hard hat

namespace engineer_params {
/// Bool: while true the engineer talks with its hands, otherwise it stands at rest.
inline constexpr std::string_view kIsTalking = "IsTalking";
inline constexpr std::string_view kIdleState = "Idle";
inline constexpr std::string_view kTalkState = "Talk";
}  // namespace engineer_params

enum class EngineerClip { Idle, Talk };

/// The clip, made once and shared; both loop.
[[nodiscard]] engine::ClipPtr MakeEngineerClip(EngineerClip clip);

/// Idle, and Talk while "IsTalking", cross-faded.
[[nodiscard]] engine::ControllerPtr MakeEngineerController();

/// Makes the figure standing on its object's origin, facing +z, with a renderer per part and an animator playing
/// MakeEngineerController(). The object is named "Engineer".
engine::GameObject& BuildEngineer(engine::World& world, engine::Transform* parent = nullptr);

}  // namespace filiz
