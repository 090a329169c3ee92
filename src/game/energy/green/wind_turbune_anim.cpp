/*
 * Slides the turbine from where it stands to the position `PlacementPos` has at the start, then
 * chains the endless rotor routine to the tween's completion, so the blades begin to turn only
 * after the move.
 */
#include "game/energy/green/wind_turbune_anim.h"

#include "engine/scene/world.h"

namespace filiz {

void WindTurbuneAnim::Start() {
    const engine::Vec3 from = transform().position();
    const engine::Vec3 to = PlacementPos->position();
    engine::TweenSpec move;
    move.duration = kMoveSeconds;
    move.ease = engine::Ease::InOutSine;
    // Through handles: the tween lives on the turbine's transform, which may outlast this component.
    const engine::Ref<engine::Transform> self = transform();
    const engine::Ref<WindTurbuneAnim> me = this;
    move.apply = [self, from, to](float t) {
        if (self) self->SetPosition(glm::mix(from, to, t));
    };
    move.onComplete = [me] {
        if (me) me->StartRoutine(me->SpinRotor());
    };
    world().StartTween(transform(), std::move(move));
}

engine::Routine WindTurbuneAnim::SpinRotor() {
    float angle = windTurbineBlades->eulerAngles().x;
    while (true) {
        // The angle accumulates here instead of being read back, since Euler angles recovered from
        // a quaternion can jump. At 100 degrees per second, a 0.02 s frame adds 2 degrees.
        angle += rotationSpeed * world().time().deltaTime;
        windTurbineBlades->SetRotation(engine::EulerToQuat({angle, -90.0f, 90.0f}));
        co_await engine::NextFrame();
    }
}

}  // namespace filiz
