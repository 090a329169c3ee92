#pragma once
// The scene's score keeper, and its meeting point for the references that other components need.
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace filiz {

class VirtualJoystick;

class GameManager : public engine::Component {
public:
    static constexpr const char* kScoreKey = "ScoreKey";
    static engine::Ref<GameManager> Instance;

    int Score = 0;
    /// The active character; set by the character choice when it shows the boy or the girl.
    engine::Ref<engine::Transform> Player;
    engine::Ref<VirtualJoystick> MovementJoystick;
    engine::Ref<VirtualJoystick> CameraJoystick;
    /// Set in the scene for touch devices.
    bool isCurrentSystemisMobile = false;

    /// Adds the points, stores the new score and shows it. Called when a score flight arrives.
    void AddScore(int points);

    void Awake() override;

private:
    engine::Routine LayzScoreUpdate();
};

}  // namespace filiz
