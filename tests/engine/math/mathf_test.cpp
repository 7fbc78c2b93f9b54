/*
 * Checks the scalar, angle, smoothing and vector helpers, mostly through small tables of inputs
 * and hand-worked results. The edge cases carry most of the weight: zero lengths, zero spans,
 * negative steps, NaN and targets that are already reached must give plain values. SmoothDamp
 * keeps its velocity in a variable owned by the caller, so its tests run it over many frames and
 * pass the same velocity back in each time. The other helpers are checked one call at a time.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace eng {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Mathf, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Clamp(-5.0f, 0.0f, 3.0f), 0.0f);
    // Clamp takes integers as well as floats.
    EXPECT_EQ(Clamp(7, 1, 4), 4);
    EXPECT_EQ(Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Clamp01(-0.5f), 0.0f);

    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    // Lerp limits the fraction to 0..1 and so stops at 4, while the unclamped form goes on to 2 +
    // 2 * 3 = 8.
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, 3.0f), 8.0f);
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, -1.0f), 0.0f);

    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 2.5f), 0.25f);
    // A range given backwards still works: (2.5 - 4) / (2 - 4) = 0.75.
    EXPECT_FLOAT_EQ(InverseLerp(4.0f, 2.0f, 2.5f), 0.75f);
    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 10.0f), 1.0f);
    // An empty range gives 0 instead of dividing zero by zero.
    EXPECT_FLOAT_EQ(InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
}

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Sign(0.0f), 1.0f);
    // Negative zero equals zero in a comparison, so it counts as positive too, even though its
    // sign bit is set.
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_EQ(Sign(3.0f), 1.0f);
    EXPECT_EQ(Sign(-1e-30f), -1.0f);
}

TEST(Mathf, MoveTowardsStopsOnTheTarget) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // A step longer than the distance lands on the target: from 9 towards 10 by 3 gives 10, not
    // 12. A negative step moves away from the target, so 0 towards 10 by -2 gives -2.
    const Case cases[] = {
        {0, 10, 3, 3}, {0, -10, 3, -3}, {9, 10, 3, 10}, {10, 10, 3, 10}, {0, 10, -2, -2},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(MoveTowards(c.current, c.target, c.maxDelta), c.expected);
}

TEST(Mathf, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat wraps and PingPong runs back: with length 2, 2.5 wraps to 0.5 but bounces to 4 - 2.5
    // = 1.5. Negative input wraps upwards, so -0.5 becomes 1.5. A length of zero gives 0 for both.
    const Case cases[] = {
        {0.5f, 2, 0.5f, 0.5f},  {2.5f, 2, 0.5f, 1.5f}, {4.5f, 2, 0.5f, 0.5f},
        {-0.5f, 2, 1.5f, 0.5f}, {3, 2, 1, 1},          {7, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " length " << c.length);
        EXPECT_NEAR(Repeat(c.t, c.length), c.repeat, 1e-6f);
        EXPECT_NEAR(PingPong(c.t, c.length), c.pingPong, 1e-6f);
    }
    // Rounding must not carry a tiny negative value to just past the length.
    EXPECT_LE(Repeat(-1e-9f, 360.0f), 360.0f);
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
    struct Case {
        float a, b, delta;
    };
    // The difference lies above -180 and goes up to 180 inclusive, so a half turn comes out as
    // +180 from either side. From 0 to 190 the short way is 170 backwards.
    const Case cases[] = {
        {10, 30, 20},   {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
        {0, -180, 180}, {720, 5, 5},   {-90, 90, 180}, {0, 190, -170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b);
        EXPECT_NEAR(DeltaAngle(c.a, c.b), c.delta, 1e-4f);
        // The result is not wrapped back into one turn: from 350 to 10, half way is 360 and the
        // end is 370. The fraction is limited to 1, which is why 2 gives the full turn and no
        // more.
        EXPECT_NEAR(LerpAngle(c.a, c.b, 0.5f), c.a + c.delta * 0.5f, 1e-4f);
        EXPECT_NEAR(LerpAngle(c.a, c.b, 2.0f), c.a + c.delta, 1e-4f);
    }
    EXPECT_NEAR(MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    // The step goes down through zero towards 350, as that way is only 20 degrees long.
    EXPECT_NEAR(MoveTowardsAngle(10, 350, 5), 5, 1e-4f);
    // A step that covers the whole way returns the target as given, 10, and not the equal angle
    // 370.
    EXPECT_NEAR(MoveTowardsAngle(350, 10, 50), 10, 1e-4f);
}

TEST(Mathf, Approximately) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the size of the numbers: half a unit is nothing at a million, while
    // 0.00001 is already a difference at 1.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0.0f, -0.0f));
    EXPECT_FALSE(Approximately(1.0f, 1.00001f));
    // Close to zero that tolerance shrinks as well, so even a millionth counts as different.
    EXPECT_FALSE(Approximately(0.0f, 1e-6f));
    EXPECT_FALSE(Approximately(kNaN, kNaN));
}

TEST(SmoothDamp, ConvergesWithoutOvershootAndRespectsMaxSpeed) {
    struct Case {
        float start, target, smoothTime, maxSpeed;
    };
    // The cases cover both directions, a speed limit, a start on the target and a smooth time of
    // zero. The limited one needs at least 100 / 5 = 20 seconds, and the loop below runs for 60.
    const Case cases[] = {{0, 10, 0.3f, kInfinity},
                          {10, -4, 1.0f, kInfinity},
                          {0, 100, 0.5f, 5.0f},
                          {5, 5, 0.2f, kInfinity},
                          {0, 1, 0.0f, kInfinity}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target << " in " << c.smoothTime);
        float value = c.start;
        float velocity = 0.0f;
        const float dt = 1.0f / 60.0f;
        // Multiplying by the direction makes one check serve both ways: the product turns positive
        // once the value has passed the target, whether it was rising or falling.
        const float direction = Sign(c.target - c.start);
        for (int frame = 0; frame < 60 * 60; ++frame) {
            const float previous = value;
            // The velocity is read and updated by each call. Resetting it between frames would
            // lose the motion built up so far.
            value = SmoothDamp(value, c.target, velocity, c.smoothTime, dt, c.maxSpeed);
            ASSERT_LE((value - c.target) * direction, 1e-5f) << "overshoot at frame " << frame;
            // With no speed limit the bound is infinite and this check cannot fail, so it tests
            // the third case alone.
            ASSERT_LE(std::fabs(value - previous), c.maxSpeed * dt + 1e-4f) << "too fast at frame " << frame;
        }
        EXPECT_NEAR(value, c.target, 1e-3f);
    }
}

TEST(SmoothDamp, MatchesTheCriticallyDampedResponse) {
    // A critically damped spring covers 1 - (1 + w t) e^(-w t) of the way, w = 2 / smoothTime.
    float value = 0.0f;
    float velocity = 0.0f;
    const float smoothTime = 0.5f;
    const float dt = 1.0f / 240.0f;
    // 120 steps of 1/240 make half a second, the same time as used in wt below.
    for (int i = 0; i < 120; ++i) value = SmoothDamp(value, 1.0f, velocity, smoothTime, dt);
    // This gives w t = 4 * 0.5 = 2, so the value should be near 1 - 3 * e^-2, about 0.594. The
    // tolerance of 0.01 allows for an approximated exponential and the finite steps.
    const float wt = 2.0f / smoothTime * 0.5f;
    EXPECT_NEAR(value, 1.0f - (1.0f + wt) * std::exp(-wt), 0.01f);
    EXPECT_GT(velocity, 0.0f);
}

TEST(SmoothDamp, ZeroOrNegativeDeltaTimeChangesNothing) {
    // A paused game passes a delta time of zero. The velocity must survive it unchanged, so that
    // the motion picks up where it stopped.
    for (float dt : {0.0f, -0.1f}) {
        float velocity = 2.0f;
        EXPECT_EQ(SmoothDamp(1.0f, 5.0f, velocity, 0.3f, dt), 1.0f);
        EXPECT_EQ(velocity, 2.0f);
        glm::vec3 vectorVelocity(2.0f);
        ExpectNear(SmoothDamp(glm::vec3(1.0f), glm::vec3(5.0f), vectorVelocity, 0.3f, dt), glm::vec3(1.0f));
        ExpectNear(vectorVelocity, glm::vec3(2.0f));
    }
}

TEST(SmoothDamp, VectorFormFollowsTheScalarFormAlongOneAxisAndStopsOnTarget) {
    float scalar = 0.0f, scalarVelocity = 0.0f;
    glm::vec3 vector(0.0f), vectorVelocity(0.0f);
    const glm::vec3 target(0.0f, 0.0f, 10.0f);
    for (int i = 0; i < 600; ++i) {
        // The speed limit of 8 is well within reach for this distance and smooth time, so the
        // comparison covers the limited phase as well as the final approach.
        scalar = SmoothDamp(scalar, 10.0f, scalarVelocity, 0.4f, 1.0f / 60.0f, 8.0f);
        vector = SmoothDamp(vector, target, vectorVelocity, 0.4f, 1.0f / 60.0f, 8.0f);
        ASSERT_NEAR(vector.z, scalar, 1e-4f);
        ASSERT_LE(vector.z, 10.0f + 1e-5f);
        // The idle axis must stay exactly zero, not just close to it.
        ASSERT_EQ(vector.x, 0.0f);
    }
    ExpectNear(vector, target, 1e-3f);
}

TEST(VectorHelpers, ClampMagnitudeAndMoveTowards) {
    // The vector has length 5, so a limit of 2.5 halves it. A larger limit leaves it alone, a
    // negative one gives zero, and a zero vector must not be divided by its own length.
    ExpectNear(ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0});
    ExpectNear(ClampMagnitude({3, 4, 0}, 10), {3, 4, 0});
    ExpectNear(ClampMagnitude({3, 4, 0}, -1), {0, 0, 0});
    ExpectNear(ClampMagnitude({0, 0, 0}, 0), {0, 0, 0});

    // The distance is 10, so a step of 5 goes half way. The last case has no distance at all and
    // must not try to normalise it.
    ExpectNear(MoveTowards(glm::vec3(0), {0, 6, 8}, 5), {0, 3, 4});
    ExpectNear(MoveTowards(glm::vec3(0), {0, 6, 8}, 50), {0, 6, 8});
    ExpectNear(MoveTowards({1, 1, 1}, {1, 1, 1}, 0), {1, 1, 1});
}

TEST(VectorHelpers, ProjectionsSplitAVector) {
    // Two of the normals have length 3, so the helpers have to divide by the squared length and
    // cannot assume a unit normal.
    const glm::vec3 normals[] = {{0, 1, 0}, {0, 3, 0}, {1, 2, -2}};
    const glm::vec3 v(2, 5, -1);
    for (const glm::vec3& n : normals) {
        const glm::vec3 along = Project(v, n);
        const glm::vec3 across = ProjectOnPlane(v, n);
        // The two parts must add up to the vector again, with one at a right angle to the normal
        // and the other parallel to it.
        ExpectNear(along + across, v);
        EXPECT_NEAR(glm::dot(across, n), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(glm::cross(along, n)), 0.0f, 1e-5f);
    }
    ExpectNear(Project(v, {0, 3, 0}), {0, 5, 0});
    // A zero normal has no direction: nothing lies along it, and the whole vector counts as lying
    // in the plane.
    ExpectNear(Project(v, glm::vec3(0)), glm::vec3(0));
    ExpectNear(ProjectOnPlane(v, glm::vec3(0)), v);
}

TEST(VectorHelpers, AnglesBetweenDirections) {
    struct Case {
        glm::vec3 from, to;
        float unsignedDegrees, signedAboutY;
    };
    // About the y axis, turning from z to x is positive and from x to z negative. Lengths do not
    // matter, a zero vector gives 0, and opposite directions give +180. The last case is a tiny
    // angle, where an arc cosine of a float close to 1 can miss by more than the tolerance.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, 90, 90},
        {{1, 0, 0}, {0, 0, 1}, 90, -90},
        {{0, 0, 2}, {0, 0, 5}, 0, 0},
        {{1, 0, 0}, {-3, 0, 0}, 180, 180},
        {{1, 0, 0}, {1, 0, 1}, 45, -45},
        {{0, 0, 0}, {1, 0, 0}, 0, 0},
        {{1, 0, 0}, {1, 0, 1e-3f}, 0.0572958f, -0.0572958f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to.x << ", " << c.to.y << ", " << c.to.z);
        EXPECT_NEAR(Angle(c.from, c.to), c.unsignedDegrees, 1e-4f);
        EXPECT_NEAR(SignedAngle(c.from, c.to, {0, 1, 0}), c.signedAboutY, 1e-4f);
    }
}

TEST(VectorHelpers, ReflectMirrorsOffThePlane) {
    // Reflection takes away twice the part along the normal: the dot product is -1, so (1, -1, 0)
    // becomes (1, 1, 0).
    ExpectNear(Reflect({1, -1, 0}, {0, 1, 0}), {1, 1, 0});
    // It does not matter which side the normal points to, as its sign cancels out.
    ExpectNear(Reflect({0, 0, 5}, {0, 0, -1}), {0, 0, -5});
    ExpectNear(Reflect({1, 0, 0}, {0, 1, 0}), {1, 0, 0});
}

TEST(VectorHelpers, GetNaNSafeVectorZeroesOnlyNaNs) {
    const float inf = kInfinity;
    struct Case {
        glm::vec3 in, out;
    };
    // Each component is judged alone, and infinities pass through unchanged, so the result is free
    // of NaN but not necessarily finite.
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 3}},          {{kNaN, 2, 3}, {0, 2, 3}},           {{1, kNaN, kNaN}, {1, 0, 0}},
        {{kNaN, kNaN, kNaN}, {0, 0, 0}}, {{inf, -inf, kNaN}, {inf, -inf, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec3 out = GetNaNSafeVector(c.in);
        // Exact comparison suits the infinities, since the difference of two equal ones is NaN.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i], c.out[i]) << "component " << i;
    }
}

}  // namespace
}  // namespace eng
