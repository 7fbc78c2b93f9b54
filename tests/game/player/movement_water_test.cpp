// Falling into the sea, swimming, diving and coming up.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "tests/game/player/movement_test_support.h"

namespace Tarnwick::movement_test {
namespace {

// The ceiling for a swimmer's height: swimming upwards ends exactly here.
constexpr float kSwim = Vornholt::PlayerMovement::kSwimHeight;
using Sounds = std::vector<std::pair<int, float>>;
// The tests expect this same pair both on entering the water and for the repeated sound while
// swimming.
const std::pair<int, float> kSplash{0, 0.5f};

TEST_F(MovementTest, FallingOffTheDeckEntersTheWaterOnceWithASplash) {
    Settle();
    Input({0.0f, 1.0f});
    ASSERT_TRUE(FramesUntil([&] { return move->isWater; }));
    // The fake logs each call, so comparing the whole list also catches a second, repeated report
    // that a plain flag would hide.
    EXPECT_EQ(water.inWater, std::vector<bool>{true});
    EXPECT_EQ(water.sounds, Sounds{kSplash});
    EXPECT_LT(Height(), Vornholt::PlayerMovement::kIntoWaterHeight);
    Frame();  // swimming from now on: never above the float height
    EXPECT_LE(Height(), kSwim);
    // The fall carries the swimmer under; without gravity it then hangs there.
    Input({0.0f, 0.0f});
    Seconds(2.0);
    EXPECT_LT(Height(), kPosUnderwater);
    EXPECT_EQ(water.underwaterSets, std::vector<bool>{true});
    EXPECT_NEAR(glm::length(move->Velocity()), 0.0f, 0.01f);
    EXPECT_EQ(water.inWater, std::vector<bool>{true});
}

// Negative pitch looks up. At 60 degrees the climb is about 2.17 m/s, so 150 frames of 0.02 s
// cover more than the 3 m to the surface and the swimmer spends the rest pressed against the
// limit.
TEST_F(MovementTest, TheSwimmerNeverRisesAboveTheFloatHeight) {
    Swim({10.0f, -3.0f, 0.0f});
    Look(-60.0f);
    Input({0.0f, 1.0f});
    for (int i = 0; i < 150; ++i) {
        Frame();
        ASSERT_LE(Height(), kSwim + 1e-5f) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(Height(), kSwim);
    EXPECT_TRUE(move->isWater);
}

// Pitch adds a vertical part without taking any from the forward part: straight down gives -2.5 in
// y and still 2.5 in z.
TEST_F(MovementTest, LookingStraightDownDivesAtFullSpeedAndLettingGoSlows) {
    Swim({10.0f, kSwim, 0.0f});
    Look(90.0f);
    Input({0.0f, 1.0f});
    Seconds(2.0);
    glm::vec3 v = move->DesiredVelocityLocal();
    EXPECT_NEAR(v.y, -2.5f, 0.01f);
    EXPECT_NEAR(v.z, 2.5f, 0.01f);
    EXPECT_NEAR(move->Velocity().y, -2.5f, 0.02f);

    Input({0.0f, 0.0f});
    Frame();
    v = move->DesiredVelocityLocal();
    // Without input each frame keeps 1 - 8 * 0.02 = 0.84 of the speed. The sample is taken after
    // one idle frame, so the compared step lies wholly between two frames without input.
    const float keep = 1.0f - 8.0f * static_cast<float>(kFrame);
    Frame();
    EXPECT_NEAR(move->DesiredVelocityLocal().y, v.y * keep, 1e-4f);
    EXPECT_NEAR(move->DesiredVelocityLocal().z, v.z * keep, 1e-4f);
}

TEST_F(MovementTest, ADiveStopsAtTheSeaFloorAndTheSwimmerLeavesItFreely) {
    move->seaFloor = -8.0f;
    Swim({10.0f, kSwim, 0.0f});
    Look(90.0f);
    Input({0.0f, 1.0f});
    for (int i = 0; i < 400; ++i) {  // 8 s: 20 m of diving at full speed
        Frame();
        ASSERT_GE(Height(), -8.0f) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(Height(), -8.0f);
    // Held down there, it keeps no speed into the floor that would carry on.
    EXPECT_GE(move->DesiredVelocityLocal().y, 0.0f);
    EXPECT_TRUE(move->isWater);

    // Put below it by other means, the next frame brings the feet up to it.
    root->SetPosition({10.0f, -50.0f, 0.0f});
    Frame();
    EXPECT_FLOAT_EQ(Height(), -8.0f);

    // Looking up swims away from the floor at once: nothing holds the swimmer.
    Look(-90.0f);
    Seconds(1.0);
    // At 2.5 m/s a metre takes 0.4 s, which leaves the rest of the second for gathering speed.
    EXPECT_GT(Height(), -7.0f);
}

// The vertical target follows the sign of the input: looking 60 degrees down while going backward
// gives +0.866 * 2.5, about 2.17 m/s upwards.
TEST_F(MovementTest, SwimmingBackwardWhileLookingDownRises) {
    Swim({10.0f, -4.0f, 0.0f});
    Look(60.0f);
    Input({0.0f, -1.0f});
    const glm::vec3 t = move->CalcLadder({0.0f, -1.0f});
    EXPECT_NEAR(t.y, std::sin(glm::radians(60.0f)) * 2.5f, 1e-4f);
    EXPECT_NEAR(t.z, -2.5f, 1e-4f);
    const float start = Height();
    Seconds(1.0);
    EXPECT_GT(Height(), start + 1.0f);
    // Without input the target is still: no drift from the pitch alone.
    EXPECT_EQ(move->CalcLadder({0.0f, 0.0f}), glm::vec3(0.0f));
}

// Only a crossing of the underwater height is reported. The dive goes a metre past it and the rise
// 0.2 m past it, then 20 more frames would show any repeated report.
TEST_F(MovementTest, UnderwaterIsToldOnceOnTheWayDownAndOnceOnTheWayUp) {
    Swim({10.0f, kSwim, 0.0f});
    Look(90.0f);
    Input({0.0f, 1.0f});
    ASSERT_TRUE(FramesUntil([&] { return Height() < kPosUnderwater - 1.0f; }));
    EXPECT_EQ(water.underwaterSets, std::vector<bool>{true});
    Look(-90.0f);
    ASSERT_TRUE(FramesUntil([&] { return Height() > kPosUnderwater + 0.2f; }));
    Frames(20);
    EXPECT_EQ(water.underwaterSets, (std::vector<bool>{true, false}));
}

TEST_F(MovementTest, InitTakesTheWaterStateFromTheHeight) {
    const struct {
        float height;
        bool wasInWater;
        bool isInWater;
        std::vector<bool> told;
    } cases[] = {
        {0.0f, true, false, {false}},
        {-0.8f, false, false, {}},  // between the two heights nothing changes
        {-0.8f, true, true, {}},
        {-1.5f, false, true, {true}},
    };
    // SetPosition itself clears isWater, so the flag is set after it, and the log is emptied last
    // so that it holds only what Init reports.
    for (const auto& c : cases) {
        move->SetPosition({10.0f, c.height, 0.0f});
        move->isWater = c.wasInWater;
        water.inWater.clear();
        move->Init();
        EXPECT_EQ(move->isWater, c.isInWater) << c.height;
        EXPECT_EQ(water.inWater, c.told) << c.height;
    }
}

// One ladder leaves each list, not the whole list: {a, b} becomes {b} and {a} becomes empty.
TEST_F(MovementTest, SetPositionLeavesTheWaterAndForgetsOneLadderOfEach) {
    Swim({10.0f, kSwim, 0.0f});
    Input({0.0f, 1.0f});
    Seconds(0.5);
    // Makes sure there is speed to lose, or the zero velocity checked below would prove nothing.
    ASSERT_GT(glm::length(move->DesiredVelocityLocal()), 1.0f);
    eng::Transform* a = &world.CreateObject("a")->GetTransform();
    eng::Transform* b = &world.CreateObject("b")->GetTransform();
    move->NearLadders = {a, b};
    move->PlatformLadders = {a};

    move->SetPosition({0.0f, kDeckTop + 0.1f, 0.0f});
    EXPECT_FALSE(move->isWater);
    EXPECT_EQ(move->DesiredVelocityLocal(), glm::vec3(0.0f));
    EXPECT_EQ(root->Position(), glm::vec3(0.0f, kDeckTop + 0.1f, 0.0f));
    EXPECT_EQ(move->NearLadders, std::vector<eng::Transform*>{b});
    EXPECT_TRUE(move->PlatformLadders.empty());
    EXPECT_TRUE(controller->Enabled());

    Input({0.0f, 0.0f});
    ASSERT_TRUE(FramesUntil([&] { return move->IsGrounded(); }, 50));
    EXPECT_FALSE(move->isWater);
}

TEST_F(MovementTest, SwimmingPlaysTheSeaSoundEveryInterval) {
    Swim({10.0f, kSwim, 0.0f});
    // Drops whatever getting into the water has already played, so only the repeated sounds are
    // counted.
    water.sounds.clear();
    move->timeSea = 0.0f;
    Seconds(3.1);
    // Parentheses matter here: they build three equal entries, one for each play expected within
    // 3.1 s.
    EXPECT_EQ(water.sounds, Sounds(3, kSplash));
}

}  // namespace
}  // namespace Tarnwick::movement_test
