/*
 * Checks that a spline is measured by distance and not by knot, and that its tangent and up
 * vectors fit the path. The Spline tests use shapes whose answers are known by plain geometry: a
 * straight line, a circle, a slope and a vertical. The SplineSet test then places splines on a
 * moved and scaled object and checks the world-space answers, and the error that comes back in
 * place of a value when there is nothing to evaluate.
 */
#include "engine/animation/spline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/world.h"

using namespace engine;

namespace {

// The last knot stops one step short of the first, and the closing flag joins them; repeating the
// first knot would add a segment of no length. The constant height of 2 keeps the up vector
// vertical all the way round.
Spline Circle(float radius, int knots) {
    std::vector<Vec3> points;
    for (int i = 0; i < knots; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(knots);
        points.push_back({radius * std::cos(a), 2, radius * std::sin(a)});
    }
    return Spline(points, true);
}

}  // namespace

TEST(Spline, StraightLineHasItsLengthAndEvenStepsAlongIt) {
    // Knots unevenly spaced along the line: the fraction still counts metres, not knots.
    const Spline line({{0, 0, 0}, {1, 0, 0}, {7, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(line.Length(), 10, 1e-3f);
    // At 0.3 the point must be at x = 3. Counting by knots, 0.3 of three segments would still be
    // inside the first one, before x = 1.
    for (float t : {0.0f, 0.05f, 0.3f, 0.5f, 0.77f, 1.0f}) {
        const auto s = line.Evaluate(t);
        ASSERT_TRUE(s.ok());
        EXPECT_NEAR(s.value.position.x, 10 * t, 0.02f) << t;
        EXPECT_NEAR(glm::distance(s.value.tangent, Vec3(1, 0, 0)), 0, 1e-3f) << t;
        EXPECT_NEAR(glm::distance(s.value.up, kUp), 0, 1e-3f);
    }
    EXPECT_NEAR(line.Evaluate(1.5f).value.position.x, 10, 1e-3f);  // an open spline stops at its end
}

TEST(Spline, ClosedCircleHasItsCircumferenceEvenStepsAndTangentsAlongIt) {
    const float r = 5;
    const Spline circle = Circle(r, 16);
    EXPECT_NEAR(circle.Length(), 2 * kPi * r, 0.01f * 2 * kPi * r);
    const int steps = 40;
    // This is the length of an arc, while the loop measures chords. At 40 steps a chord is only
    // about 0.1% shorter than its arc, well within the 1% allowed.
    const float expected = circle.Length() / steps;
    Vec3 previous = circle.Evaluate(0).value.position;
    for (int i = 1; i <= steps; ++i) {
        const auto s = circle.Evaluate(static_cast<float>(i) / steps).value;
        // Equal fractions move equal distances along the curve: chords of equal arcs are equal.
        EXPECT_NEAR(glm::distance(s.position, previous), expected, 0.01f * expected) << i;
        const Vec3 radial = glm::normalize(Vec3(s.position.x, 0, s.position.z));
        EXPECT_NEAR(glm::length(Vec3(s.position.x, 0, s.position.z)), r, 0.02f);
        EXPECT_NEAR(glm::dot(s.tangent, radial), 0, 0.01f);                            // square to the radius
        // Being square to the radius would also hold for a tangent pointing backwards. The chord
        // just covered settles the direction: it lags the tangent by half a step, 4.5 degrees,
        // whose cosine is 0.997.
        EXPECT_GT(glm::dot(s.tangent, glm::normalize(s.position - previous)), 0.99f);  // and the way it runs
        EXPECT_NEAR(glm::dot(s.up, kUp), 1, 1e-3f);
        previous = s.position;
    }
    // A closed spline wraps: a fraction past the end comes round again.
    EXPECT_NEAR(glm::distance(circle.Evaluate(1.25f).value.position, circle.Evaluate(0.25f).value.position), 0, 1e-3f);
}

TEST(Spline, UpStaysSquareToAClimbingPath) {
    // The path rises 3 for every 4 forward, so its direction is (0, 0.6, 0.8) and the up vector
    // square to it is (0, 0.8, -0.6), which clears the 0.7 below.
    const Spline climb({{0, 0, 0}, {0, 3, 4}, {0, 6, 8}});
    const auto s = climb.Evaluate(0.5f).value;
    EXPECT_NEAR(glm::dot(s.up, s.tangent), 0, 1e-4f);
    EXPECT_GT(s.up.y, 0.7f);
    // Here the path runs along the world's up, so taking the tangent's share out of up leaves
    // nothing to normalise. Another direction has to serve, and any that is square to the tangent
    // will do.
    const Spline vertical({{0, 0, 0}, {0, 5, 0}});
    const auto v = vertical.Evaluate(0.5f).value;
    EXPECT_NEAR(glm::dot(v.up, v.tangent), 0, 1e-4f);
}

TEST(SplineSet, AnswersInWorldSpaceAndReportsABadIndexOrNoKnots) {
    World world;
    GameObject& o = world.CreateObject("Path");
    o.transform().SetPosition({10, 0, 0});
    o.transform().SetLocalScale(Vec3(2));
    // The second spline has no knots but does have a valid index, which keeps the two kinds of
    // error apart.
    auto& set = o.AddComponent<SplineSet>(std::vector<Spline>{Spline({{0, 0, 0}, {0, 0, 3}}), Spline()});
    // The pointer leads into the set's own vector, so it does not survive a change that moves the
    // vector's elements.
    ASSERT_EQ(set.mainSpline(), &set.splines[0]);
    // Local length 3 times scale 2 gives 6. The midpoint is at local z = 1.5, so at 3 in the
    // world, and x comes from the object's position alone.
    EXPECT_NEAR(set.Length(0).value, 6, 1e-3f);
    EXPECT_NEAR(set.Evaluate(0, 0.5f).value.position.z, 3, 1e-3f);
    EXPECT_NEAR(set.Evaluate(0, 0.5f).value.position.x, 10, 1e-3f);

    EXPECT_EQ(set.Evaluate(2, 0.5f).error, SplineError::IndexOutOfRange);
    EXPECT_EQ(set.Evaluate(-1, 0.5f).error, SplineError::IndexOutOfRange);
    EXPECT_EQ(set.Length(5).error, SplineError::IndexOutOfRange);
    EXPECT_EQ(set.Evaluate(1, 0.5f).error, SplineError::NoKnots);
    EXPECT_EQ(SplineSet().mainSpline(), nullptr);
}
