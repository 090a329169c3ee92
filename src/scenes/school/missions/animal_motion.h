#pragma once
// How the garden's animals move: a calm one wanders about its own spot and stops to look at a child who comes
// near; any animal's legs follow the pace its object actually moves at, whoever moves it (its wandering or its
// navigation agent), and a trapped one is alarmed until it runs.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Terrain;
}  // namespace engine

namespace filiz {

/// Drives the figure's animator from the object's own motion.
class AnimalGait : public engine::Component {
public:
    /// Metres a second that the figure's walk clip is made for.
    float walkSpeed = 1;
    /// While set, the animal is alarmed for as long as `agent` is switched off: it waits trapped in a fire.
    bool alarmedUntilRunning = false;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;

    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Vec3 last_{0};
    float pace_ = 0;  ///< metres a second, smoothed
};

/// Wanders about `home`: walks to a point within `radius`, rests a while, walks on. A child within `shyDistance`
/// makes it stop and turn to look, so that it can be met.
class AnimalRoam : public engine::Component {
public:
    engine::Vec3 home{0};
    float radius = 4;          ///< metres
    float speed = 1;           ///< metres a second
    float turnRate = 180;      ///< degrees a second
    float rest = 3;            ///< seconds, on average, between walks
    float shyDistance = 5.5f;  ///< metres
    engine::Ref<engine::Terrain> ground;

    void Start() override;
    void Update() override;

private:
    void TurnTowards(engine::Vec3 point, float dt);

    engine::Vec3 target_{0};
    float resting_ = 0;  ///< seconds left to rest
    bool walking_ = false;
};

}  // namespace filiz
