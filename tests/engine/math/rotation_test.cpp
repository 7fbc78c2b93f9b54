/*
 * Fixes the conventions of the rotation helpers: degrees in and out, forward along +Z, up along
 * +Y, and roll applied first, then pitch, then yaw. EulerToQuat is checked against hand-worked
 * directions first, and later tests use it to build their inputs and expected results, so a
 * failure there tends to spread to the others. Results are compared as rotations or as rotated
 * vectors, because q and -q, or two different Euler triples, can mean the same turn. Zero,
 * unnormalised and opposite inputs have defined results, which are covered beside the ordinary
 * ones.
 */
#include "engine/math/rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace eng {
namespace {

// The absolute value makes q and -q equal, and normalising allows scaled input. The dot is the
// cosine of half the angle between the two, so the default tolerance of 1e-5 accepts a difference
// of about half a degree.
bool SameRotation(glm::quat a, glm::quat b, float tolerance = 1e-5f) {
    return std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))) > 1.0f - tolerance;
}

// Distance of two angles on the circle, in degrees.
float AngularDistance(float a, float b) {
    // Angles on either side of zero come out close: 359.999 and 0.001 differ by 359.998, and the
    // short way round is 0.002.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(EulerToQuat, AxesDirectionsAndOrder) {
    const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2.0f;
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
        glm::vec3 up;
    };
    // The cases with two angles settle the order. For {30, 90, 0}, pitch first takes forward to
    // (0, -s30, c30), then yaw swings its z part onto +X, giving (c30, -s30, 0). Yaw first would
    // leave forward on +X, where pitch has no effect.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},            // yaw turns +Z toward +X
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},           // pitch looks down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},           // roll tilts up toward -X
        {{30, 90, 0}, {c30, -s30, 0}, {s30, c30, 0}},  // pitch before yaw
        {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},           // roll before yaw
        {{90, 0, 90}, {0, -1, 0}, {-1, 0, 0}},         // roll before pitch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        const glm::quat q = EulerToQuat(c.euler);
        // Two perpendicular directions fix a rotation completely, so the third axis needs no check
        // per case.
        ExpectNear(q * kForward, c.forward);
        ExpectNear(q * kUp, c.up);
    }
    // With forward +Z and up +Y this product is (-1, 0, 0), so right is -X. Swapping the operands
    // would flip the sign.
    ExpectNear(glm::cross(kForward, kUp), kRight);
}

TEST(QuatToEuler, RoundTripsToNormalisedAngles) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // Pitch comes back in [0, 90] or [270, 360), so an input beyond the pole is expressed by
    // turning yaw and roll by 180. At the poles only one combination of yaw and roll is defined,
    // so roll is reported as 0 and yaw carries it all.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{45, 400, 720}, {45, 40, 0}},
        {{-45, -180, 180}, {315, 180, 180}},
        {{89.5f, 10, 20}, {89.5f, 10, 20}},
        {{-89.5f, 300, 5}, {270.5f, 300, 5}},
        {{120, 0, 0}, {60, 180, 180}},  // past the pole: same rotation, other triple
        {{90, 30, 0}, {90, 30, 0}},     // gimbal: yaw and roll merge ...
        {{90, 30, 20}, {90, 10, 0}},    // ... into yaw - roll looking straight down
        {{-90, 30, 20}, {270, 50, 0}},  // ... and yaw + roll looking straight up
        {{270, 0, 0}, {270, 0, 0}},
        {{0.001f, 359.999f, -0.001f}, {0.001f, 359.999f, 359.999f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.in.x << ", " << c.in.y << ", " << c.in.z);
        const glm::vec3 out = QuatToEuler(EulerToQuat(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f);
            // Wrapping by adding 360 is not enough on its own: a tiny negative angle such as -1e-6
            // plus 360 rounds to exactly 360 in float, which this bound rejects.
            EXPECT_LT(out[i], 360.0f);
            EXPECT_LT(AngularDistance(out[i], c.out[i]), 0.02f) << "axis " << i << " got " << out[i];
        }
        EXPECT_TRUE(SameRotation(EulerToQuat(out), EulerToQuat(c.in)));
    }
}

TEST(QuatToEuler, RandomRotationsSurviveTheRoundTrip) {
    std::mt19937 gen(1234);
    // Two full turns either way test the wrap as well as the conversion. The standard fixes the
    // output of mt19937 but not that of the distribution, so the angles can differ between
    // standard libraries.
    std::uniform_real_distribution<float> angle(-720.0f, 720.0f);
    for (int i = 0; i < 2000; ++i) {
        const glm::vec3 in(angle(gen), angle(gen), angle(gen));
        const glm::vec3 out = QuatToEuler(EulerToQuat(in));
        for (int k = 0; k < 3; ++k) {
            ASSERT_GE(out[k], 0.0f);
            ASSERT_LT(out[k], 360.0f);
        }
        // The triples themselves may differ, as for a pitch past 90, so only the rotations are
        // compared. The looser tolerance is about 1.6 degrees.
        ASSERT_TRUE(SameRotation(EulerToQuat(out), EulerToQuat(in), 1e-4f))
            << in.x << ", " << in.y << ", " << in.z;
    }
}

TEST(QuatToEuler, AcceptsUnnormalisedAndDegenerateQuaternions) {
    const glm::quat q = EulerToQuat({20, 40, 60});
    ExpectNear(QuatToEuler(q * 3.0f), {20, 40, 60}, 1e-3f);
    ExpectNear(QuatToEuler(-q), {20, 40, 60}, 1e-3f);
    // A zero quaternion has no direction to normalise; the answer is the angles of the identity
    // rather than NaN.
    ExpectNear(QuatToEuler(glm::quat(0, 0, 0, 0)), {0, 0, 0});
}

TEST(AngleAxis, TurnsAboutTheGivenAxisAndIgnoresItsLength) {
    ExpectNear(AngleAxis(90.0f, {0, 5, 0}) * kForward, {1, 0, 0});
    // A negative turn about +X raises forward to +Y, the same sign rule as pitch, where positive
    // looks down.
    ExpectNear(AngleAxis(-90.0f, {2, 0, 0}) * kForward, {0, 1, 0});
    // An axis of zero length cannot be normalised, so the result is no rotation at all.
    EXPECT_TRUE(SameRotation(AngleAxis(45.0f, {0, 0, 0}), glm::quat(1, 0, 0, 0)));
}

TEST(LookRotation, MapsForwardAndKeepsUpInItsPlane) {
    struct Case {
        glm::vec3 forward;
        glm::vec3 up;
    };
    // Lengths other than 1 must not matter. In two cases forward lies along up, or straight
    // against it, so up cannot define a roll.
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},  {{0, 0, -3}, {0, 1, 0}}, {{1, -1, 2}, {0, 1, 0}},
        {{0, 1, 0}, {0, 1, 0}}, {{0, -2, 0}, {0, 1, 0}}, {{0, 0, 1}, {1, 1, 0}},  {{3, 4, 5}, {0, 0, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "forward " << c.forward.x << ", " << c.forward.y << ", " << c.forward.z);
        const glm::quat q = LookRotation(c.forward, c.up);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        ExpectNear(q * kForward, glm::normalize(c.forward));
        // When forward and up are parallel their cross product vanishes and the roll is free, so
        // only the forward direction is checked.
        if (glm::length(glm::cross(c.forward, c.up)) > 1e-3f) {
            const glm::vec3 up = q * kUp;
            EXPECT_NEAR(glm::dot(up, glm::normalize(c.forward)), 0.0f, 1e-5f);
            EXPECT_NEAR(glm::dot(up, glm::normalize(glm::cross(c.forward, c.up))), 0.0f, 1e-5f);
            // The two zero dots leave just two candidates for up, one the opposite of the other;
            // this picks the one on the side of the requested up.
            EXPECT_GT(glm::dot(up, c.up), 0.0f);
        }
    }
}

TEST(LookRotation, AgreesWithYawAndPitch) {
    EXPECT_TRUE(SameRotation(LookRotation({1, 0, 0}), EulerToQuat({0, 90, 0})));
    EXPECT_TRUE(SameRotation(LookRotation({0, -1, 1}), EulerToQuat({45, 0, 0})));
    EXPECT_TRUE(SameRotation(LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0)));
}

TEST(FromToRotation, TurnsFromOntoToByTheShortestArc) {
    struct Case {
        glm::vec3 from;
        glm::vec3 to;
        float degrees;
    };
    // Opposite vectors have a zero cross product and so no unique axis. Any perpendicular axis
    // will do, which is why only the end direction and the angle of 180 are checked.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, 90},   {{0, 0, 2}, {0, 0, 5}, 0},  {{1, 0, 0}, {-1, 0, 0}, 180},
        {{0, 3, 0}, {0, -1, 0}, 180}, {{1, 1, 0}, {0, 1, 0}, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to.x << ", " << c.to.y << ", " << c.to.z);
        const glm::quat q = FromToRotation(c.from, c.to);
        ExpectNear(q * glm::normalize(c.from), glm::normalize(c.to));
        EXPECT_NEAR(Angle(glm::quat(1, 0, 0, 0), q), c.degrees, 1e-3f);
    }
    EXPECT_TRUE(SameRotation(FromToRotation({0, 0, 0}, {1, 0, 0}), glm::quat(1, 0, 0, 0)));
}

TEST(Angle, MeasuresTheRelativeRotation) {
    const glm::quat identity(1, 0, 0, 0);
    const glm::quat yaw90 = EulerToQuat({0, 90, 0});
    EXPECT_NEAR(Angle(identity, yaw90), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(yaw90, -yaw90), 0.0f, 1e-4f);  // q and -q are one rotation
    EXPECT_NEAR(Angle(identity, -yaw90), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(identity, EulerToQuat({0, 180, 0})), 180.0f, 1e-3f);
    EXPECT_NEAR(Angle(identity, EulerToQuat({0, 270, 0})), 90.0f, 1e-3f);
    // The cosine of half this angle differs from 1 by about 4e-9, less than a float can resolve.
    // Taking the arc cosine of the dot in float would give 0 and miss the expected 0.01.
    EXPECT_NEAR(Angle(identity, EulerToQuat({0.01f, 0, 0})), 0.01f, 1e-4f);
    // Multiplying on the right by a 25 degree turn makes that turn the relative rotation, whatever
    // the base orientation or the axis.
    EXPECT_NEAR(Angle(EulerToQuat({10, 20, 30}), EulerToQuat({10, 20, 30}) * AngleAxis(25, {1, 2, 3})), 25.0f,
                1e-3f);
}

TEST(RotateTowards, StepsAlongTheShortestPathWithoutOvershoot) {
    const glm::quat from = EulerToQuat({0, 10, 0});
    const glm::quat to = EulerToQuat({0, 100, 0});
    struct Case {
        glm::quat to;
        float maxDegrees;
        float expectedYaw;
    };
    // The ends are 90 degrees apart, from yaw 10 to yaw 100. A limit of 30 gives 40, a limit of
    // 500 stops at 100, and a negative limit stays at 10 instead of backing away.
    const Case cases[] = {
        {to, 30.0f, 40.0f},   {-to, 30.0f, 40.0f}, {to, 90.0f, 100.0f},
        {to, 500.0f, 100.0f}, {to, 0.0f, 10.0f},   {to, -20.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "maxDegrees " << c.maxDegrees);
        EXPECT_TRUE(
            SameRotation(RotateTowards(from, c.to, c.maxDegrees), EulerToQuat({0, c.expectedYaw, 0})));
    }
}

TEST(Interpolation, SlerpAndLerpTakeTheShortPathAndClampT) {
    const glm::quat a = EulerToQuat({0, 0, 0});
    const glm::quat b = EulerToQuat({0, 90, 0});
    // The loop keeps to what both functions share: by symmetry they agree halfway, at yaw 45,
    // though not at other values of t inside the range.
    for (auto interpolate : {&Slerp, &Lerp}) {
        EXPECT_TRUE(SameRotation(interpolate(a, b, 0.5f), EulerToQuat({0, 45, 0})));
        EXPECT_TRUE(SameRotation(interpolate(a, -b, 0.5f), EulerToQuat({0, 45, 0})));
        EXPECT_TRUE(SameRotation(interpolate(a, b, -1.0f), a));
        EXPECT_TRUE(SameRotation(interpolate(a, b, 2.0f), b));
        EXPECT_NEAR(glm::length(interpolate(a, b * 2.0f, 0.3f)), 1.0f, 1e-5f);
    }
    // Slerp keeps a constant angular speed; normalised lerp does not.
    EXPECT_NEAR(Angle(a, Slerp(a, b, 0.25f)), 22.5f, 1e-3f);
    // A wide arc is needed to tell them apart. Over 170 degrees a lerp at 0.25 reaches about 35.8
    // instead of 42.5; over 90 degrees it falls only 0.9 short, which this check would not notice.
    EXPECT_GT(std::fabs(Angle(a, Lerp(a, EulerToQuat({0, 170, 0}), 0.25f)) - 42.5f), 1.0f);
}

TEST(Inverse, UndoesTheRotation) {
    const glm::quat q = EulerToQuat({12, 34, 56});
    EXPECT_TRUE(SameRotation(q * Inverse(q), glm::quat(1, 0, 0, 0)));
    ExpectNear(Inverse(q) * (q * glm::vec3(1, 2, 3)), {1, 2, 3}, 1e-5f);
}

}  // namespace
}  // namespace eng
