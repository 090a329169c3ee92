#pragma once
// Smooth paths through knots, for things that fly or glide along a route. A Spline is a plain value in its own
// space; a SplineSet is a component that holds several, placed by its object, and answers in world space.
// Positions along a path are fractions of its length measured along the curve, so equal steps move equal distances.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class SplineError {
    None,
    IndexOutOfRange,  ///< the set has no spline at that index
    NoKnots,          ///< the spline has no knot to pass through
};
[[nodiscard]] const char* ToString(SplineError error);

/// A value or the reason there is none.
template <class T>
struct SplineResult {
    T value{};
    SplineError error = SplineError::None;
    [[nodiscard]] bool ok() const { return error == SplineError::None; }
};

struct SplineSample {
    Vec3 position{0};
    Vec3 tangent{0, 0, 1};  ///< unit, the way the path runs
    Vec3 up{0, 1, 0};       ///< unit, square to the tangent, as near to world up as the path allows
};

class Spline {
public:
    enum class Kind {
        CatmullRom,  ///< passes through every knot, smoothly
        Linear,      ///< straight segments between knots
    };
    /// Steps per segment of the table that maps length to the curve; more is evener but slower to remake.
    static constexpr int kStepsPerSegment = 48;

    Spline() = default;
    explicit Spline(std::vector<Vec3> knots, bool closed = false, Kind kind = Kind::CatmullRom);

    void SetKnots(std::vector<Vec3> knots);
    [[nodiscard]] const std::vector<Vec3>& knots() const { return knots_; }
    void SetClosed(bool closed);
    /// A closed spline runs back from its last knot to its first.
    [[nodiscard]] bool closed() const { return closed_; }
    void SetKind(Kind kind);
    [[nodiscard]] Kind kind() const { return kind_; }

    /// Metres along the curve; 0 with fewer than two knots.
    [[nodiscard]] float Length() const;
    /// Point, tangent and up at `fraction` (clamped to 0..1; a closed spline wraps) of the length.
    [[nodiscard]] SplineResult<SplineSample> Evaluate(float fraction) const;

private:
    [[nodiscard]] int SegmentCount() const;
    [[nodiscard]] Vec3 Point(int segment, float t) const;
    [[nodiscard]] Vec3 Derivative(int segment, float t) const;
    [[nodiscard]] Vec3 Knot(int i) const;
    void Measure() const;

    std::vector<Vec3> knots_;
    bool closed_ = false;
    Kind kind_ = Kind::CatmullRom;
    mutable bool measured_ = false;
    mutable std::vector<float> distances_;  // along the curve at each table step
};

/// Several splines placed by this object's transform (uniformly scaled); the first is the main one.
class SplineSet : public Component {
public:
    std::vector<Spline> splines;

    SplineSet() = default;
    explicit SplineSet(std::vector<Spline> s) : splines(std::move(s)) {}

    /// The main spline, or null when the set is empty.
    [[nodiscard]] const Spline* mainSpline() const { return splines.empty() ? nullptr : &splines.front(); }
    /// World length of spline `index`.
    [[nodiscard]] SplineResult<float> Length(int index) const;
    /// World-space point, tangent and up of spline `index` at `fraction` of its length.
    [[nodiscard]] SplineResult<SplineSample> Evaluate(int index, float fraction) const;
};

}  // namespace engine
