#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::erase(animators_, &animator);
}

void AnimationSystem::FixedStep(FixedPhase phase) {
    if (phase != FixedPhase::RootMotion) return;
    const float step = world().time().fixedDeltaTime;
    // A copy: an event or root-motion handler may switch animators on or off. Destruction waits for the frame's
    // end, so the pointers stay good; the enabled check catches the ones switched off.
    const std::vector<Animator*> now = animators_;
    for (Animator* a : now)
        if (a->updateMode == AnimatorUpdateMode::AnimatePhysics && a->HasStarted() && a->isActiveAndEnabled() &&
            std::find(animators_.begin(), animators_.end(), a) != animators_.end())
            a->Tick(step);
}

void AnimationSystem::Animate() {
    const float step = world().time().deltaTime;
    const std::vector<Animator*> now = animators_;
    for (Animator* a : now)
        if (a->updateMode == AnimatorUpdateMode::Normal && a->HasStarted() && a->isActiveAndEnabled() &&
            std::find(animators_.begin(), animators_.end(), a) != animators_.end())
            a->Tick(step);
}

}  // namespace engine
