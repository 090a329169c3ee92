#pragma once
// The first corner of the game's world, built into the active scene from its plan: a street with a house and its
// garden, lit by day and by night, with clouds drifting over it and butterflies at the flowers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "scenes/common/corner_plan.h"

namespace engine {
class GameObject;
class Light;
class Transform;
class World;
}  // namespace engine

namespace filiz {

/// Turns the corner from day to night and back: the lamps and windows light up and the clouds dim. The sky is the
/// scene's "Day" or "Night" scenario, chosen with it by whoever switches the time of day.
class CornerLighting : public engine::Component {
public:
    float lampIntensity = 3.0f;  ///< of each lamp's point light at night, in linear light
    float lampRange = 11.0f;     ///< metres; longer pools cost nothing extra but overlap more
    float windowGlow = 0.85f;    ///< emission of the lit windows at night, 0 to 1

    std::vector<engine::Ref<engine::Light>> lamps;
    engine::MaterialPtr lampGlass;    ///< shared by every lamp head
    engine::MaterialPtr windowGlass;  ///< shared by every window pane
    /// Clouds are drawn unlit, so that their shaded sides never turn grey; night only dims them.
    engine::MaterialPtr cloudTint;

    void SetNight(bool night);
    [[nodiscard]] bool night() const { return night_; }

    void Start() override { SetNight(night_); }

private:
    bool night_ = false;
};

/// Moves its object with the wind, bringing it back in on the far side once it has drifted out of sight.
class Drift : public engine::Component {
public:
    engine::Vec3 velocity{0.8f, 0, 0.15f};  ///< metres a second
    float wrapX = 150.0f;                   ///< metres from the middle before it comes round again

    void Update() override;
};

/// Flutters round a point in loops, its wings beating.
class Flutter : public engine::Component {
public:
    engine::Vec3 home{0};
    float radius = 1.4f;    ///< metres
    float speed = 0.7f;     ///< radians a second round the loop
    float beatRate = 7.0f;  ///< wing beats a second
    float phase = 0;        ///< radians, so that neighbours do not fly in step
    engine::Ref<engine::Transform> leftWing;
    engine::Ref<engine::Transform> rightWing;

    void Update() override;
};

/// A butterfly circling `butterfly.home` under `parent`, its wings beating; `index` keeps neighbours out of step.
engine::GameObject& AddButterfly(engine::World& world, engine::Transform* parent, const CornerButterfly& butterfly,
                                 int index);

/// Builds the corner under one root object in the active scene, lit for day; returns the root, which carries the
/// CornerLighting. Scenery is marked static. The world's RenderSystem gains the "Day" and "Night" scenarios.
engine::GameObject& BuildFirstCorner(engine::World& world, const CornerPlan& plan);

/// What a scene on the corner places after it: the plan, and the corner's root as `BuildFirstCorner` returned it.
using CornerSceneBuild = std::function<void(engine::World&, const CornerPlan&, engine::GameObject& corner)>;

/// A scene that plans the corner in the background and builds it, then calls `more`, for the scene catalogue.
[[nodiscard]] engine::SceneDefinition FirstCornerScene(std::string name, uint64_t seed = 1, CornerSceneBuild more = {});

}  // namespace filiz
