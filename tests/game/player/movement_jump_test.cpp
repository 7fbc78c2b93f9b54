// Jumping, landing and falling off the deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "tests/game/player/movement_test_support.h"

namespace Tarnwick::movement_test {
namespace {

// The take-off speed that reaches height 1 under gravity 20, from v = sqrt(2 * g * h) = sqrt(40).
constexpr float kJumpSpeed = 6.3245554f;  // sqrt(2 * 20 * 1)

TEST_F(MovementTest, CreatedAboveTheDeckItStandsOnIt) {
    // Put there before the first frame, 0.08 above the surface.
    EXPECT_NEAR(Height(), kDeckTop + 0.08f, 1e-3f);
    Settle();
    EXPECT_TRUE(player->IsGrounded.Get());
    EXPECT_NEAR(Height(), kDeckTop, 0.1f);
}

TEST_F(MovementTest, JumpIsRefusedUntilThePauseAfterALandingHasPassed) {
    Settle();
    // The pause is counted from this time, so both waits are measured from it and not from the end
    // of Settle.
    const float landed = move->LastLandTime();
    ASSERT_GT(landed, 0.0f);

    // Wait until just short of the pause, then just past it.
    ASSERT_TRUE(FramesUntil([&] { return eng::Time::Now() > landed + 0.26f; }));
    EXPECT_FALSE(player->Jump.TryStart());
    EXPECT_FALSE(player->Jump.Active());
    ASSERT_TRUE(FramesUntil([&] { return eng::Time::Now() > landed + 0.3f; }));
    EXPECT_TRUE(player->Jump.TryStart());
    // No frame has run since TryStart, so starting the jump sets the upward speed itself.
    EXPECT_NEAR(move->DesiredVelocityLocal().y, kJumpSpeed, 1e-4f);
}

TEST_F(MovementTest, JumpIsRefusedWhileAirborneAndWhenSwitchedOff) {
    Settle();
    // Long enough to get past the pause after landing, which would refuse the jump for another
    // reason.
    Seconds(0.5);
    ASSERT_TRUE(player->Jump.TryStart());
    Frames(3);
    ASSERT_FALSE(move->IsGrounded());
    // With the activity stopped, the refusal below can come only from being in the air and not
    // from a jump still running.
    player->Jump.ForceStop();
    EXPECT_FALSE(player->Jump.TryStart());

    ASSERT_TRUE(FramesUntil([&] { return move->IsGrounded(); }));
    // The pause has to pass here too, so that the Enabled switch is the one reason left.
    Seconds(0.5);
    move->m_JumpState.Enabled = false;
    EXPECT_FALSE(player->Jump.TryStart());
}

TEST_F(MovementTest, AJumpRisesOneUnitAndEndsOnLandingWithTheVelocityClamped) {
    Settle();
    Seconds(0.5);
    Input({0.0f, 1.0f});
    Seconds(0.5);  // walking at full speed, 2.5 units/s
    const float start = Height();
    ASSERT_TRUE(player->Jump.TryStart());
    float peak = start;
    // FramesUntil tests its condition before it ticks, and the player still counts as grounded
    // here. Without this frame the wait would end at once.
    Frame();
    ASSERT_TRUE(FramesUntil([&] {
        peak = std::max(peak, Height());
        return move->IsGrounded();
    }));
    // The first step of 0.02 s at 6.3 units/s covers about 0.13, so the peak can miss the ideal
    // height by part of a step.
    EXPECT_NEAR(peak - start, 1.0f, 0.15f);
    EXPECT_FALSE(player->Jump.Active());
    ASSERT_EQ(channels.impacts.size(), 1u);
    // Take-off and landing are at the same height, so the player comes down at about the speed it
    // left with.
    EXPECT_NEAR(channels.impacts[0], kJumpSpeed, 0.5f);
    // Clamped on landing, then speeding up again toward the walk.
    EXPECT_LE(glm::length(move->DesiredVelocityLocal()), 1.0f + 2.5f * 5.0f * kFrame + 1e-3f);
}

TEST_F(MovementTest, WalkingOffTheEdgeFallsFromRestAndLandsWithOneImpact) {
    // A lower deck off the +Z edge, still above the water.
    eng::GameObject* below = world.CreateObject("Ledge");
    // The ledge begins at z = 3, where the deck ends, and its top is at -1.0, a drop of 1.45.
    below->GetTransform().SetPosition({0.0f, kDeckTop - 1.65f, 5.0f});
    below->AddComponent<eng::BoxCollider>(glm::vec3(4.0f, 0.4f, 4.0f));
    Settle();
    Input({0.0f, 1.0f});
    ASSERT_TRUE(FramesUntil([&] { return !move->IsGrounded(); }));
    // The first airborne frame starts from 0, not from the grounded push.
    EXPECT_NEAR(move->DesiredVelocityLocal().y, -20.0f * static_cast<float>(kFrame), 1e-4f);
    Input({0.0f, 0.0f});
    float fallSpeed = 0.0f;
    ASSERT_TRUE(FramesUntil([&] {
        // Sampled only in the air, because landing changes the vertical speed. The last sample is
        // the speed that the impact has to report exactly.
        if (!move->IsGrounded()) fallSpeed = -move->DesiredVelocityLocal().y;
        return move->IsGrounded();
    }));
    EXPECT_FALSE(move->isWater);
    ASSERT_EQ(channels.impacts.size(), 1u);
    EXPECT_GT(fallSpeed, 2.0f);
    EXPECT_FLOAT_EQ(channels.impacts[0], fallSpeed);
    // Standing on for half a second must not publish the landing again.
    Seconds(0.5);
    EXPECT_EQ(channels.impacts.size(), 1u);
}

TEST_F(MovementTest, AHeadBumpSendsTheJumpBackDown) {
    eng::GameObject* roof = world.CreateObject("Roof");
    // The underside is 2.1 above the deck and the controller is 1.8 tall, so the head hits after
    // about 0.3 of a jump that would rise 1.
    roof->GetTransform().SetPosition({0.0f, kDeckTop + 2.2f, 0.0f});
    roof->AddComponent<eng::BoxCollider>(glm::vec3(4.0f, 0.2f, 4.0f));
    Settle();
    Seconds(0.5);
    ASSERT_TRUE(player->Jump.TryStart());
    float rising = 0.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (eng::HasFlag(move->LastCollisionFlags(), eng::CollisionFlags::Above)) return true;
            // Recorded only on frames without the Above flag, so it keeps the speed from just
            // before the bump.
            rising = move->DesiredVelocityLocal().y;
            return false;
        },
        60));
    ASSERT_GT(rising, 0.0f);
    // Bounced at 0.65 of the rising speed, then one frame of gravity.
    EXPECT_NEAR(move->DesiredVelocityLocal().y, -0.65f * rising - 20.0f * static_cast<float>(kFrame), 1e-4f);
}

TEST_F(MovementTest, LeavingTheGroundStopsWalking) {
    Settle();
    Input({1.0f, 0.0f});
    Frame();
    EXPECT_TRUE(player->Walk.Active());
    Seconds(0.5);
    ASSERT_TRUE(player->Jump.TryStart());
    ASSERT_TRUE(FramesUntil([&] { return !move->IsGrounded(); }));
    // The input is still held, so it is the loss of ground that ends the walk, at the latest one
    // frame after it.
    Frame();
    EXPECT_FALSE(player->Walk.Active());
}

}  // namespace
}  // namespace Tarnwick::movement_test
