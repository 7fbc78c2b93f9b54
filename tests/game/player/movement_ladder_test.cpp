// Ladder triggers, climbing out of the sea and the lock-out after a climb.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/box_collider.h"
#include "tests/game/player/movement_test_support.h"

namespace Tarnwick::movement_test {
namespace {

constexpr float kClimbSpeed = 6.3245554f / 1.4f;

class LadderTest : public MovementTest {
protected:
    eng::BoxCollider* Trigger(const char* tag, const glm::vec3& center, const glm::vec3& size) {
        eng::GameObject* go = world.CreateObject(tag);
        go->SetTag(tag);
        go->GetTransform().SetPosition(center);
        auto* box = go->AddComponent<eng::BoxCollider>(size);
        box->SetTrigger(true);
        return box;
    }
    // A sea ladder trigger from 3 under the surface to just under it, at x = 10.
    eng::BoxCollider* SeaLadder() { return Trigger("Ladder", {10.0f, -1.65f, 0.0f}, {2.0f, 2.9f, 2.0f}); }
};

TEST_F(LadderTest, OverlappingLaddersQueueAndLeavingEitherForgetsTheOldest) {
    eng::BoxCollider* a = Trigger("Ladder", {50, 0, 0}, glm::vec3(1));
    eng::BoxCollider* b = Trigger("Ladder", {60, 0, 0}, glm::vec3(1));
    eng::BoxCollider* top = Trigger("LadderPlatform", {70, 0, 0}, glm::vec3(1));
    eng::BoxCollider* other = Trigger("Border", {80, 0, 0}, glm::vec3(1));
    eng::Transform* ta = &a->GetTransform();
    eng::Transform* tb = &b->GetTransform();

    move->timeSea = 0.7f;
    move->OnTriggerEnter(*a);
    EXPECT_EQ(move->timeSea, 0.0f);
    move->OnTriggerEnter(*b);
    move->OnTriggerEnter(*top);
    move->OnTriggerEnter(*other);
    EXPECT_EQ(move->NearLadders, (std::vector<eng::Transform*>{ta, tb}));
    EXPECT_EQ(move->PlatformLadders, std::vector<eng::Transform*>{&top->GetTransform()});

    move->OnTriggerExit(*b);  // the oldest goes, whichever was left
    EXPECT_EQ(move->NearLadders, std::vector<eng::Transform*>{tb});
    move->OnTriggerExit(*other);
    move->OnTriggerExit(*a);
    move->OnTriggerExit(*a);  // nothing left to forget
    EXPECT_TRUE(move->NearLadders.empty());
    EXPECT_EQ(move->PlatformLadders.size(), 1u);
}

TEST_F(LadderTest, ASwimmerOnASeaLadderClimbsOutOfTheWater) {
    SeaLadder();
    Swim({10.0f, -3.0f, 0.0f});
    water.SetUnderwater(true);
    water.underwaterSets.clear();
    Input({0.0f, 1.0f});
    Frame();
    ASSERT_EQ(move->NearLadders.size(), 1u);
    Frame();
    EXPECT_TRUE(move->isLadder);
    // Straight up: forward input does not carry into the climb.
    EXPECT_NEAR(move->Velocity().y, kClimbSpeed, 0.01f);
    EXPECT_NEAR(move->Velocity().z, 0.0f, 1e-4f);
    EXPECT_NEAR(root->Position().z, 0.0f, 1e-4f);

    // Still climbing past the float height; out of the water above -0.5.
    ASSERT_TRUE(FramesUntil([&] { return !move->isWater; }, 100));
    EXPECT_GT(Height(), -0.5f);
    // Told before this frame's step up.
    EXPECT_LT(Height(), -0.5f + 2.0f * kClimbSpeed * static_cast<float>(kFrame));
    EXPECT_EQ(water.inWater, std::vector<bool>{false});
    EXPECT_EQ(water.underwaterSets, std::vector<bool>{false});
}

TEST_F(LadderTest, AfterAClimbLaddersAreLockedForOneAndAHalfSeconds) {
    SeaLadder();
    Swim({10.0f, -3.0f, 0.0f});
    ASSERT_TRUE(FramesUntil([&] { return move->isLadder; }, 10));
    // Out of the water, past the top of the trigger: the climb ends.
    ASSERT_TRUE(FramesUntil([&] { return !move->isLadder; }, 100));
    EXPECT_NEAR(move->timeToLadder, 1.5f, 1e-5f);
    // It falls back into the sea, into the trigger, and does not climb...
    ASSERT_TRUE(FramesUntil([&] { return move->isWater && !move->NearLadders.empty(); }, 100));
    int climbs = 0;
    for (int i = 0; i < 100; ++i) {
        Frame();
        if (move->timeToLadder < 0.0f) break;
        climbs += move->isLadder ? 1 : 0;
    }
    EXPECT_EQ(climbs, 0);
    // ...until the lock-out has run out.
    EXPECT_TRUE(move->isLadder);
}

TEST_F(LadderTest, ALockOutThatRunsOutOnExactlyZeroStillEnds) {
    SeaLadder();
    move->SetPosition({10.0f, -3.0f, 0.0f});
    move->Init();
    // Frames of 1/64 s take 4/64 s down to exactly 0.
    move->timeToLadder = 0.0625f;
    for (int i = 0; i < 4; ++i) world.Tick(1.0 / 64.0);
    ASSERT_EQ(move->timeToLadder, 0.0f);
    ASSERT_EQ(move->NearLadders.size(), 1u);
    EXPECT_FALSE(move->isLadder);
    world.Tick(1.0 / 64.0);
    EXPECT_TRUE(move->isLadder);
}

TEST_F(LadderTest, PlatformLaddersWorkOnlyOutOfTheWater) {
    Trigger("LadderPlatform", {10.0f, -1.0f, 0.0f}, {2.0f, 4.0f, 2.0f});
    Swim({10.0f, Vornholt::PlayerMovement::kSwimHeight, 0.0f});
    Frames(3);
    ASSERT_EQ(move->PlatformLadders.size(), 1u);
    EXPECT_FALSE(move->isLadder);
    EXPECT_FLOAT_EQ(Height(), Vornholt::PlayerMovement::kSwimHeight);

    Trigger("LadderPlatform", {0.0f, kDeckTop + 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f});
    move->SetPosition({0.0f, kDeckTop + 0.05f, 0.0f});
    Frames(2);
    EXPECT_TRUE(move->isLadder);
    const float start = Height();
    Frames(10);
    EXPECT_NEAR(Height() - start, 10.0f * kClimbSpeed * static_cast<float>(kFrame), 0.05f);
}

}  // namespace
}  // namespace Tarnwick::movement_test
