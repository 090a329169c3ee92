#pragma once
// The on-screen controls of a touch device: the move stick at the bottom left, the look stick at the bottom right,
// the jump, use and sprint buttons beside it, and the pause button in the row of the score and the clock. On a
// desktop they hide themselves.
namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

namespace filiz {

/// The sprint button's object, for those that hide the steering controls for a while.
inline constexpr const char* kSprintButtonName = "SprintButton";

class VirtualJoystick;

struct TouchControls {
    engine::GameObject* root = nullptr;  ///< "TouchControls": hidden in desktop mode
    VirtualJoystick* moveStick = nullptr;
    VirtualJoystick* lookStick = nullptr;
    engine::Button* jump = nullptr;      ///< bound to the active character's jump
    engine::Button* interact = nullptr;  ///< the use button; its binding is the interaction's
    engine::Button* sprint = nullptr;    ///< sprints while held
    engine::Button* path = nullptr;      ///< shows and hides the way to the quest
    engine::Button* menu = nullptr;      ///< "MenuButton": opens and closes the pause panel
};

/// Builds the controls under `canvas`, an overlay canvas laid out for 1280×720.
TouchControls BuildTouchControls(engine::World& world, engine::GameObject& canvas);

}  // namespace filiz
