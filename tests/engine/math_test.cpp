/*
 * Checks the order and signs of Euler rotations, rounding to even, and colours written as hex
 * text.
 */
#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/math.h"

using namespace engine;

TEST(Math, EulerAppliesZThenXThenYAndReadsBackIn0To360) {
    struct Case {
        Vec3 in;
        Vec3 out;
    };
    // Angles read back between 0 and 360, so -30 returns as 330 and -90 as 270.
    for (const Case& c : {Case{{0, 90, 0}, {0, 90, 0}}, Case{{-30, 0, 0}, {330, 0, 0}},
                          Case{{10, 20, 30}, {10, 20, 30}}, Case{{0, -90, 45}, {0, 270, 45}}}) {
        const Vec3 e = QuatToEuler(EulerToQuat(c.in));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(e[i], c.out[i], 1e-3f) << i;
    }
    // Yaw of 90 degrees turns forward (+z) to +x in a left-handed frame.
    const Vec3 f = EulerToQuat({0, 90, 0}) * kForward;
    EXPECT_NEAR(f.x, 1, 1e-5f);
    // Order: roll first, then pitch, then yaw.
    const Quat q = EulerToQuat({30, 40, 50});
    const Quat expected = glm::angleAxis(40 * kDegToRad, kUp) * glm::angleAxis(30 * kDegToRad, kRight) *
                          glm::angleAxis(50 * kDegToRad, kForward);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // ignored.
    EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1, 1e-6f);
}

TEST(Math, RoundToEvenAndHexColours) {
    // Ties go to the even neighbour: 17.5 gives 18, but 12.5 gives 12.
    EXPECT_EQ(RoundToEven(17.5f), 18);
    EXPECT_EQ(RoundToEven(12.5f), 12);
    EXPECT_EQ(RoundToEven(22.5f), 22);
    EXPECT_EQ(RoundToEven(59.5f), 60);
    EXPECT_EQ(Color::Hex(0x8BC34A).ToHexRGB(), "8BC34A");
    // Channels are scaled by 255 and rounded: 38.25 gives 38 (26), 229.5 gives 230 (E6) and 51 is
    // 33.
    EXPECT_EQ((Color{0.15f, 0.9f, 0.2f, 1}).ToHexRGB(), "26E633");
}
