/*
 * Keeps a distance along the spline and turns it into a position each frame. Start measures the
 * path and draws the speed; Update advances the distance, wraps or stops it, and samples the
 * spline at the matching fraction.
 */
#include "game/garden/ambient/butterfly_path.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/spline.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace filiz {

using engine::Vec3;

void ButterflyPath::Start() {
    if (!splineContainer) {
        engine::LogWarning("[SplineFollower] SplineContainer atanmadı.");
        SetEnabled(false);
        return;
    }
    // The lower bound keeps the divisions by the length in Update away from zero when the path has
    // collapsed to a point.
    splineLength = std::max(MeasuredLength(), kMinLength);
    speed = world().random().Range(kMinSpeed, kMaxSpeed);
}

void ButterflyPath::Update() {
    if (!splineContainer) return;
    // The distance is kept in units, not as a fraction, so a change of length shifts the object's
    // place: 5 units is halfway along a path of 10 but a quarter of one of 20.
    if (recalcLengthIfNeeded) splineLength = std::max(MeasuredLength(), kMinLength);

    const float length = splineLength;
    float d = travelledDistance + speed * world().time().deltaTime;
    // Taking off whole laps copes with a long frame: 12.5 on a path of 5 loses two laps and
    // becomes 2.5.
    if (loop) d -= length * std::floor(d / length);
    d = std::clamp(d, 0.0f, length);
    travelledDistance = d;
    const float t = length > 0 ? d / length : 0;

    engine::SplineResult<engine::SplineSample> sample = splineContainer->Evaluate(splineIndex, t);
    if (!sample.ok()) sample = splineContainer->Evaluate(0, t);
    if (!sample.ok()) return;

    engine::Transform& self = transform();
    const Vec3 tangent = sample.value.tangent;
    // A tangent of almost no length gives no direction to face, so the rotation is then left as it
    // was and the offset is applied unturned.
    if (alignToTangent && glm::dot(tangent, tangent) > 0.000001f) {
        const engine::Quat r = engine::LookRotation(glm::normalize(tangent), glm::normalize(sample.value.up));
        self.SetPositionAndRotation(sample.value.position + r * offset, r);
    } else {
        self.SetPosition(sample.value.position + offset);
    }
}

void ButterflyPath::ExposeMethods(engine::MethodList& methods) {
    methods.Add("ResetDistanceToStart", [this] { ResetDistanceToStart(); });
}

float ButterflyPath::MeasuredLength() const {
    const engine::SplineResult<float> measured = splineContainer->Length(0);
    if (measured.ok()) return measured.value;
    const engine::Spline* main = splineContainer->mainSpline();
    return main ? main->Length() : 1.0f;
}

}  // namespace filiz
