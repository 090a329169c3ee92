#pragma once
#include <vector>

#include "engine/scene/world_system.h"

namespace engine {

class Animator;

/// Drives the world's animators: those in step with physics in each physics step's root-motion phase, the
/// others once a frame after the routines.
class AnimationSystem final : public WorldSystem {
public:
    explicit AnimationSystem(World& world) : WorldSystem(world) {}

    void FixedStep(FixedPhase phase) override;
    void Animate() override;

    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    std::vector<Animator*> animators_;
};

}  // namespace engine
