#pragma once
// A mission's close-up: its own camera over the play area, and the way back. Entering hides the player's rig, so
// the follow camera stops drawing, tags the close-up camera as the main one, frees the cursor, holds the path
// guide in mission mode, folds away the fact card that the last quest left, which would cover the play area, and
// shows a line that says which controls the play area takes; leaving, by the back button on screen or by Escape,
// puts all of that back as it was, but for a cursor that a panel opened over the close-up still holds free. A card
// that comes while the close-up plays (its own fact, a wrong answer's reason) shows as ever.
//
// A close-up can be its object's play area: it then enters when the object is switched on, by whatever rule
// switches it on, and leaves when the object is switched off; leaving by the back button switches it off. Its
// camera is the object's first child, so that it is on, and the main camera, before the tools below it wake.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Button;
class Camera;
class World;
}  // namespace engine

namespace filiz {

class PathController;
struct PlayerRig;

class MissionCloseUp : public engine::Component {
public:
    /// Hidden while the close-up plays: the rig's root, with the characters and the follow camera.
    engine::Ref<engine::GameObject> playerRoot;
    /// Switched on, and tagged main, while the close-up plays.
    engine::Ref<engine::Camera> camera;
    /// Held in mission mode while the close-up plays, and let go on leaving; empty takes the level's guide.
    engine::Ref<PathController> pathGuide;
    /// Shown while the close-up plays; its click leaves.
    engine::Ref<engine::Button> backButton;
    /// Shown while the close-up plays: the controls it takes.
    engine::Ref<engine::GameObject> controlsHint;
    /// The close-up follows its object's activity (see the top of this file).
    bool followsActivity = false;
    /// On a touch device the sticks and the sprint button steer a child who is not shown, and would only cover
    /// the play area, so they hide while the close-up plays; a close-up whose tool the move stick drives keeps it.
    bool keepsMoveStick = false;
    /// Escape leaves too, and while the close-up plays it is the close-up's alone, so that the same press does not
    /// also open the pause screen. A mission that wants Escape for itself turns this off.
    bool escapeLeaves = true;

    engine::Event<> onEnter;
    engine::Event<> onLeave;

    /// Does nothing when already in.
    void Enter();
    /// Does nothing when not in.
    void Leave();
    [[nodiscard]] bool IsIn() const { return in_; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Holds Escape while in and leaving by it, and lets it go otherwise.
    void ClaimEscape();

    /// Hides or shows again, on a touch device, the steering controls the close-up has no use for.
    void HideSteering(bool hide);
    /// Folds the open information panel away on entering, and opens it again on leaving if it is still folded.
    void FoldFactCard(bool fold);

    bool in_ = false;
    bool claimed_ = false;
    bool foldedFact_ = false;
    std::vector<engine::Ref<engine::GameObject>> hiddenSteering_;
    // What entering changed, to put back on leaving.
    std::string cameraTag_;
    engine::CursorLockMode cursorLock_ = engine::CursorLockMode::None;
    bool cursorVisible_ = true;
};

struct MissionCloseUpSettings {
    engine::Vec3 position{0, 2, -2};  ///< where the camera stands, world metres
    engine::Vec3 lookAt{0};           ///< the middle of the play area
    float fieldOfView = 50;           ///< degrees, vertical
    /// Localization key of the line of controls shown at the bottom while in; a touch device shows
    /// `<key>.touch` where the selected table has it. Empty shows no line.
    std::string controlsKey;
    /// The close-up is its object's play area: built switched off, it enters when the object is switched on.
    bool playArea = false;
    /// The play area's tool is driven by the move stick on a touch device, so that stays on screen.
    bool keepsMoveStick = false;
    /// The object's name, for finding it.
    std::string name = "Mission close-up";
};

/// Builds the close-up camera, switched off, a back button at the top of `canvas` (a screen canvas laid out for
/// 1280×720) and the line of controls at its bottom, both hidden until entering. A play area's tools go on
/// objects under the returned component's object, after the camera.
MissionCloseUp& BuildMissionCloseUp(engine::World& world, const PlayerRig& rig, PathController* guide,
                                    engine::GameObject& canvas, const MissionCloseUpSettings& settings);

}  // namespace filiz
