// Walking on the deck: target speeds, the walk activity and the step cycle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "tests/game/player/movement_test_support.h"

namespace Tarnwick::movement_test {
namespace {

// CalcTargetVelocity is called directly, with no frame run, so neither acceleration nor collision
// affects the result.
TEST_F(MovementTest, TargetVelocityIsNormalisedAndPicksTheSpeedOfTheDirection) {
    // Distinct speeds show which one was used.
    move->m_CoreMovement.ForwardSpeed = 3.0f;
    move->m_CoreMovement.SideSpeed = 2.0f;
    move->m_CoreMovement.BackSpeed = 1.0f;
    const float d = std::sqrt(0.5f);
    // One speed serves the whole vector: backward comes before sideways, and sideways before
    // forward. For {-1, 1} the input is shortened to 0.707 on each axis and multiplied by the side
    // speed 2, giving 1.414. Only inputs longer than 1 are shortened, so half a stick gives 0.5 *
    // 2 = 1.
    const struct {
        const char* what;
        glm::vec2 input;
        float factor;
        glm::vec3 expected;
    } cases[] = {
        {"forward", {0, 1}, 1, {0, 0, 3}},
        {"forward and left: sideways speed", {-1, 1}, 1, {-d * 2, 0, d * 2}},
        {"back and left: backward wins", {-1, -1}, 1, {-d, 0, -d}},
        {"back", {0, -1}, 1, {0, 0, -1}},
        {"half a stick is not stretched", {0.5f, 0}, 1, {1, 0, 0}},
        {"too long is shortened", {0, 3}, 1, {0, 0, 3}},
        {"held item slows", {0, 1}, 0.5f, {0, 0, 1.5f}},
        {"nothing", {0, 0}, 1, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Set again for every case, so that the 0.5 of the held item does not carry over to the
        // next one.
        player->MovementSpeedFactor.Set(c.factor);
        const glm::vec3 t = move->CalcTargetVelocity(c.input);
        EXPECT_NEAR(t.x, c.expected.x, 1e-5f) << c.what;
        EXPECT_NEAR(t.y, c.expected.y, 1e-5f) << c.what;
        EXPECT_NEAR(t.z, c.expected.z, 1e-5f) << c.what;
    }
}

TEST_F(MovementTest, DiagonalWalkIsNoFasterThanStraight) {
    Settle();
    const float d = std::sqrt(0.5f);
    Input({d, d});
    Seconds(2.0);
    const glm::vec3 v = move->Velocity();
    // Only the horizontal part is measured, since the vertical part does not belong to the walking
    // speed.
    EXPECT_NEAR(glm::length(glm::vec2(v.x, v.z)), 2.5f, 0.05f);
}

TEST_F(MovementTest, WalkFollowsTheInputAndStopsWithIt) {
    Settle();
    EXPECT_FALSE(player->Walk.Active());
    Input({0.0f, 1.0f});
    Frame();
    EXPECT_TRUE(player->Walk.Active());
    Input({0.0f, 0.0f});
    Frame();
    EXPECT_FALSE(player->Walk.Active());
    // Letting go slows with the damping rate.
    const float before = move->DesiredVelocityLocal().z;
    Frame();
    EXPECT_NEAR(move->DesiredVelocityLocal().z, before * (1.0f - 8.0f * static_cast<float>(kFrame)), 1e-4f);
}

TEST_F(MovementTest, WalkingTakesAStepEveryStepLength) {
    // Starting near the back edge leaves room for 4.5 s at 1 unit/s, which ends near z = 2, short
    // of the edge at 3.
    move->SetPosition({0.0f, kDeckTop + 0.1f, -2.5f});
    Settle();
    move->m_CoreMovement.ForwardSpeed = 1.0f;
    Input({0.0f, 1.0f});
    // The step length eases up to 1.2 by one unit per second.
    Seconds(1.5);
    EXPECT_NEAR(move->CurrentStepLength(), 1.2f, 1e-4f);
    const float start = root->Position().z;
    // The count so far is kept, because steps were already taken while the step length eased up.
    const int steps = channels.footsteps;
    for (int i = 0; i < 150; ++i) {
        Frame();
        const float cycle = player->MoveCycle.Get();
        ASSERT_GE(cycle, 0.0f);
        ASSERT_LE(cycle, 1.0f);
    }
    const float walked = root->Position().z - start;
    EXPECT_NEAR(walked, 3.0f, 0.1f);
    // Three units at 1.2 a step make 2.5 steps. The count is whole and begins part way through a
    // cycle, hence the tolerance of one.
    EXPECT_NEAR(static_cast<float>(channels.footsteps - steps), walked / 1.2f, 1.0f);
}

TEST_F(MovementTest, BodiesRunIntoArePushedAway) {
    eng::GameObject* crate = world.CreateObject("Crate");
    // Half of the 0.6 cube is 0.3, so it rests on the deck with its near face at z = 0.9, in the
    // way of a player walking from z = 0.
    crate->GetTransform().SetPosition({0.0f, kDeckTop + 0.3f, 1.2f});
    crate->AddComponent<eng::BoxCollider>(glm::vec3(0.6f));
    auto* body = crate->AddComponent<eng::Rigidbody>();
    Settle();
    Input({0.0f, 1.0f});
    Seconds(1.0);
    EXPECT_GT(crate->GetTransform().Position().z, 1.5f);
    // The body is still moving forward at the end, so it was given speed and not just shifted.
    EXPECT_GT(body->Velocity().z, 0.0f);
}

}  // namespace
}  // namespace Tarnwick::movement_test
