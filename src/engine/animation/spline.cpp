/*
 * Turns a fraction of a path's length into a position, a tangent and an up vector. Point and
 * Derivative work on one segment with a parameter t, which doesn't run evenly along the curve, so
 * Measure walks the curve once and tables the distance covered at each step. Evaluate looks the
 * wanted distance up in that table and goes back to segment and t. The table is built on first
 * need and kept until a setter clears measured_, so code that changes the knots, closure or kind
 * must clear it too. SplineSet runs the same queries and carries the results into world space.
 */
#include "engine/animation/spline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

const char* ToString(SplineError error) {
    switch (error) {
        case SplineError::None:
            return "none";
        case SplineError::IndexOutOfRange:
            return "no spline at that index";
        case SplineError::NoKnots:
            return "the spline has no knots";
    }
    return "unknown";
}

Spline::Spline(std::vector<Vec3> knots, bool closed, Kind kind)
    : knots_(std::move(knots)), closed_(closed), kind_(kind) {}

void Spline::SetKnots(std::vector<Vec3> knots) {
    knots_ = std::move(knots);
    measured_ = false;
}

void Spline::SetClosed(bool closed) {
    closed_ = closed;
    measured_ = false;
}

void Spline::SetKind(Kind kind) {
    kind_ = kind;
    measured_ = false;
}

int Spline::SegmentCount() const {
    const int n = static_cast<int>(knots_.size());
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

// Takes indices just outside the knots, since a segment's shape needs a neighbour on both sides.
// Closed splines wrap: with 4 knots, -1 gives knot 3 and 4 gives knot 0. The open ends read two
// knots, so call it only when SegmentCount is above 0.
Vec3 Spline::Knot(int i) const {
    const int n = static_cast<int>(knots_.size());
    if (closed_) return knots_[static_cast<size_t>(((i % n) + n) % n)];
    // An open end continues its last segment in a straight line, so the curve leaves the end knot along it.
    if (i < 0) return 2.0f * knots_[0] - knots_[1];
    if (i >= n) return 2.0f * knots_[n - 1] - knots_[n - 2];
    return knots_[static_cast<size_t>(i)];
}

// Uniform Catmull-Rom: the segment from knot i to knot i+1 shaped by its two neighbours.
Vec3 Spline::Point(int segment, float t) const {
    // With two open knots at 0 and 1, the outer neighbours come out as -1 and 2, the t2 and t3
    // terms cancel, and the result is plain t: a straight, even line.
    const Vec3 p1 = Knot(segment), p2 = Knot(segment + 1);
    if (kind_ == Kind::Linear) return p1 + (p2 - p1) * t;
    const Vec3 p0 = Knot(segment - 1), p3 = Knot(segment + 2);
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// The derivative of Point by t, term for term, so the two must change together. Its length is
// speed per unit of t, not 1.
Vec3 Spline::Derivative(int segment, float t) const {
    const Vec3 p1 = Knot(segment), p2 = Knot(segment + 1);
    if (kind_ == Kind::Linear) return p2 - p1;
    const Vec3 p0 = Knot(segment - 1), p3 = Knot(segment + 2);
    return 0.5f * ((-p0 + p2) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t * t);
}

void Spline::Measure() const {
    if (measured_) return;
    measured_ = true;
    // Starts with one 0, so back() is valid even without segments. Each segment adds
    // kStepsPerSegment entries, each the sum of the straight chords so far.
    distances_.assign(1, 0.0f);
    const int segments = SegmentCount();
    Vec3 previous = segments > 0 ? Point(0, 0) : Vec3(0);
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= kStepsPerSegment; ++k) {
            const Vec3 p = Point(s, static_cast<float>(k) / kStepsPerSegment);
            distances_.push_back(distances_.back() + glm::length(p - previous));
            previous = p;
        }
    }
}

float Spline::Length() const {
    Measure();
    return distances_.back();
}

SplineResult<SplineSample> Spline::Evaluate(float fraction) const {
    if (knots_.empty()) return {{}, SplineError::NoKnots};
    const int segments = SegmentCount();
    if (segments == 0) return {{knots_[0], kForward, kUp}};
    Measure();
    // On a closed path 1.25 becomes 0.25 and -0.25 becomes 0.75. Exactly 1 is left alone and gives
    // the end of the last segment.
    if (closed_ && (fraction < 0 || fraction > 1)) fraction -= std::floor(fraction);
    const float wanted = Clamp01(fraction) * distances_.back();
    // The table step whose span holds the wanted distance, then the curve parameter within it.
    const auto it = std::upper_bound(distances_.begin(), distances_.end(), wanted);
    // At the full length upper_bound returns end(), and the clamp brings it back to the last step;
    // within is then 1 and t is 48 / 48 = 1.
    const int step = std::clamp(static_cast<int>(it - distances_.begin()) - 1, 0, segments * kStepsPerSegment - 1);
    const float span = distances_[step + 1] - distances_[step];
    const float within = span > 0 ? Clamp01((wanted - distances_[step]) / span) : 0.0f;
    const int segment = step / kStepsPerSegment;
    const float t = (static_cast<float>(step % kStepsPerSegment) + within) / kStepsPerSegment;

    SplineSample sample;
    sample.position = Point(segment, t);
    Vec3 d = Derivative(segment, t);
    // The derivative can vanish, for example at a knot whose two neighbours coincide. The chord of
    // the segment then gives the direction, and forward does if the chord is zero as well.
    if (glm::dot(d, d) < 1e-12f) d = Knot(segment + 1) - Knot(segment);
    sample.tangent = glm::dot(d, d) > 1e-12f ? glm::normalize(d) : kForward;
    // Up is world up made square to the path; a vertical stretch leans on forward instead.
    const Vec3 reference = std::abs(glm::dot(sample.tangent, kUp)) > 0.999f ? kForward : kUp;
    sample.up = glm::normalize(reference - sample.tangent * glm::dot(reference, sample.tangent));
    return {sample};
}

SplineResult<float> SplineSet::Length(int index) const {
    if (index < 0 || index >= static_cast<int>(splines.size())) return {0, SplineError::IndexOutOfRange};
    // One axis is enough because the scale is uniform; abs keeps the length positive under a
    // mirrored scale.
    return {splines[static_cast<size_t>(index)].Length() * std::abs(transform().lossyScale().x)};
}

SplineResult<SplineSample> SplineSet::Evaluate(int index, float fraction) const {
    if (index < 0 || index >= static_cast<int>(splines.size())) return {{}, SplineError::IndexOutOfRange};
    SplineResult<SplineSample> r = splines[static_cast<size_t>(index)].Evaluate(fraction);
    if (!r.ok()) return r;
    const Transform& t = transform();
    r.value.position = t.TransformPoint(r.value.position);
    r.value.tangent = glm::normalize(t.rotation() * r.value.tangent);
    r.value.up = glm::normalize(t.rotation() * r.value.up);
    return r;
}

}  // namespace engine
