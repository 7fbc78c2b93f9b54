/*
 * Checks a Spring's simulated state against a separate calculation, then its spread forces,
 * scaling, NaN handling and frame smoothing, and last the force and jitter helpers for recoil.
 * Physics ticks advance the state, while frame ticks ease the written transform towards it. Most
 * tests use springs without a transform and read the state directly.
 */
#include "game/equipment/spring.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <glm/mat2x2.hpp>

#include "engine/core/world.h"
#include "engine/math/rotation.h"

namespace Vornholt {
namespace {

// One step of the integrator on (position, velocity) is linear:
//   v' = (v + k (rest - x)) (1 - d),  x' = x + v'
// so n steps from (x0, v0) are M^n (x0, v0).
glm::dvec2 ClosedForm(double k, double d, glm::dvec2 state, int n) {
    // With rest at zero the step becomes x' = (1 - k c) x + c v and v' = -k c x + c v, which the
    // matrix below holds. Doubles keep this reference's own rounding far below the 1e-5 tolerance.
    const double c = 1.0 - d;
    // Column-major: columns are the images of x and v.
    const glm::dmat2 m(1.0 - k * c, -k * c, c, c);
    glm::dmat2 p(1.0);
    for (int i = 0; i < n; ++i) p = m * p;
    return p * state;
}

TEST(Spring, AnImpulseDecaysAsTheClosedFormSays) {
    Spring s(Spring::Type::DontUpdate, nullptr);
    s.Adjust(Spring::Data::Default());
    s.AddForce({1.0f, 0.0f, -2.0f});
    EXPECT_FLOAT_EQ(s.RawPosition().x, 1.0f) << "an immediate force moves the state in the same step";
    for (int n = 1; n <= 6; ++n) {
        s.PhysicsTick();
        // The immediate force set position and velocity both to 1, hence the start (1, 1). With c
        // = 0.75 the first step gives v = 0.675 and x = 1.675. The constants 0.1 and 0.25 have to
        // match the spring's default data.
        const glm::dvec2 x = ClosedForm(0.1, 0.25, {1.0, 1.0}, n);
        const glm::dvec2 z = ClosedForm(0.1, 0.25, {-2.0, -2.0}, n);
        EXPECT_NEAR(s.RawPosition().x, x.x, 1e-5) << "step " << n;
        EXPECT_NEAR(s.Velocity().x, x.y, 1e-5) << "step " << n;
        EXPECT_NEAR(s.RawPosition().z, z.x, 1e-5) << "step " << n;
    }
}

TEST(Spring, SpreadForcesArriveOnePartPerStepAndNeverStrand) {
    Spring s(Spring::Type::DontUpdate, nullptr);  // no stiffness or damping: velocity sums the impulses
    // Three parts of 1: the first is applied at once, the other two wait in slots 0 and 1, and
    // slot 2 stays empty.
    s.AddDistributedForce({3.0f, 0.0f, 0.0f}, 3);
    EXPECT_FLOAT_EQ(s.Velocity().x, 1.0f);
    EXPECT_FLOAT_EQ(s.QueuedForce(1).x, 1.0f);
    EXPECT_FLOAT_EQ(s.QueuedForce(2).x, 0.0f);
    // An opposite spread cancels the next slot; the one behind it must still come.
    s.AddDistributedForce({-2.0f, 0.0f, 0.0f}, 2);
    // The opposite spread took 1 from the velocity and 1 from this slot, leaving 0 here and 1 in
    // the slot behind. A queue that stopped at the first empty slot would lose that last part.
    EXPECT_FLOAT_EQ(s.QueuedForce(0).x, 0.0f);
    s.PhysicsTick();
    s.PhysicsTick();
    EXPECT_FLOAT_EQ(s.Velocity().x, 1.0f) << "3 - 2 delivered in full";
    EXPECT_FLOAT_EQ(s.QueuedForce(0).x, 0.0f);

    Spring capped(Spring::Type::DontUpdate, nullptr);
    // 500 over 100 parts is 5 each. One part arrives now and 99 remain, so the 120 ticks below
    // deliver everything.
    capped.AddDistributedForce({500.0f, 0.0f, 0.0f}, 500);
    EXPECT_FLOAT_EQ(capped.Velocity().x, 5.0f) << "500 steps are capped to 100 parts";
    for (int i = 0; i < 120; ++i) capped.PhysicsTick();
    EXPECT_NEAR(capped.Velocity().x, 500.0f, 1e-3f);
}

TEST(Spring, ScaleAndNaNAreAppliedAtEveryAdvance) {
    Spring s(Spring::Type::DontUpdate, nullptr);
    s.Scale = 0.5f;
    s.AddForce({2.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(s.RawPosition().x, 1.0f);
    // The NaN resets x to zero, dropping the 1 it held, and must not spread to y.
    s.AddForce({std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.0f});
    EXPECT_EQ(s.RawPosition().x, 0.0f);
    EXPECT_FALSE(std::isnan(s.RawPosition().y));
}

TEST(Spring, FrameSmoothingCoversItsShareAndWritesItsTransform) {
    eng::World world;
    eng::GameObject* go = world.CreateObject("Pivot");
    Spring s(Spring::Type::OverrideLocalPosition, &go->GetTransform(), glm::vec3(0.0f), 25.0f);
    s.AddForce({1.0f, 0.0f, 0.0f});
    // Each frame covers half of what is left, not half of the whole: 0.5 first, then 0.5 + 0.25 =
    // 0.75.
    s.FrameTick(0.02f);  // 25 x 0.02: half the way
    EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().x, 0.5f);
    s.FrameTick(0.02f);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().x, 0.75f);

    Spring rot(Spring::Type::OverrideLocalRotation, &go->GetTransform(), glm::vec3(0.0f), 0.0f);
    rot.AddForce({0.0f, 30.0f, 0.0f});
    rot.FrameTick(0.02f);
    EXPECT_NEAR(glm::dot(go->GetTransform().LocalRotation(), eng::EulerToQuat({0.0f, 30.0f, 0.0f})), 1.0f,
                1e-6f)
        << "no smoothing: the state as it is";
}

TEST(Spring, JitterOfZeroKeepsAnAxisAndRecoilPositionIsInHundredths) {
    // No jitter is set, so the rotation force must come back exactly, while the position force is
    // divided by 100.
    RecoilForce r;
    r.m_RotForce = {2.0f, -3.0f, 1.0f};
    r.m_PosForce = {100.0f, 0.0f, 0.0f};
    EXPECT_EQ(r.RotationForce(), r.m_RotForce);
    EXPECT_FLOAT_EQ(r.PositionForce().x, 1.0f);
    // The jitter is random, so the bounds are tried on fifty draws; the axis with zero jitter must
    // stay exactly 1 in each.
    for (int i = 0; i < 50; ++i) {
        const glm::vec3 j = JitterVector({1.0f, 1.0f, 1.0f}, 1.0f, 0.0f, 0.5f);
        EXPECT_GE(j.x, -1.0f);
        EXPECT_EQ(j.y, 1.0f);
        EXPECT_GE(j.z, 0.0f);
    }
}

}  // namespace
}  // namespace Vornholt
