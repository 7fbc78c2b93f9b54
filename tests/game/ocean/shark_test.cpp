// The shark: its patrol ring, the hunt countdown over several swims, the
// bite's timing and reach, damage and death, and the return at full health.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "game/core/config/shark_config.h"
#include "game/ocean/shark_ai.h"
#include "game/ocean/shark_builder.h"
#include "game/ocean/shark_controller.h"
#include "ocean_test_support.h"

namespace Tarnwick::ocean_test {
namespace {

// A ring of four points 10 m out, with short hunt and respawn times to keep the tests brief. The
// player starts far away at (40, 40), so a bite happens just where a test moves it near. The first
// frame lets the components start before Init hands over the player.
class SharkTest : public OceanTest {
protected:
    SharkTest() {
        config.patrolPoints = {{10.0f, 0.0f}, {0.0f, 10.0f}, {-10.0f, 0.0f}, {0.0f, -10.0f}};
        config.timeToHunt = 5.0f;
        config.respawnDelay = 3.0f;
        config.maxHp = 10.0f;
        objects = BuildShark(world, config, nullptr, 0);
        shark = objects.shark;
        player = world.CreateObject("Player");
        player->GetTransform().SetPosition({40.0f, -1.5f, 40.0f});
        shark->links.onDamage = {this, &SharkTest::OnDamage};
        shark->links.setTargetValue = {this, &SharkTest::OnTarget};
        Frame();
        objects.controller->Init(&player->GetTransform());
    }
    void OnDamage(float amount) { damage.push_back(amount); }
    void OnTarget(float fraction) { target = fraction; }

    SharkConfig config;
    SharkObjects objects;
    SharkAI* shark = nullptr;
    eng::GameObject* player = nullptr;
    std::vector<float> damage;
    float target = -1.0f;
};

// Going right counts the point index up and going left counts it down; 3 to 0 and 0 to 3 are the
// two wraps.
TEST_F(SharkTest, ThePatrolWalksTheRingBothWaysAndWraps) {
    struct Case {
        bool right;
        int from, to;
    };
    for (const Case c : {Case{true, 3, 0}, Case{true, 1, 2}, Case{false, 0, 3}, Case{false, 2, 1}}) {
        shark->isRight = c.right;
        shark->curIdPoint = c.from;
        // Put it on its point: the next reach check moves it on.
        shark->GetTransform().SetPosition(shark->pathList[static_cast<size_t>(c.from)]);
        // Reach is tested once in kChecksEverySteps steps and the phase is unknown, so two periods
        // are allowed. The loop stops at the first change, before the shark could move on again.
        for (int i = 0; i < 2 * SharkAI::kChecksEverySteps && shark->curIdPoint == c.from; ++i) Frame();
        EXPECT_EQ(shark->curIdPoint, c.to) << (c.right ? "right" : "left") << " from " << c.from;
    }
    shark->curIdPoint = 0;
    // The middle is 10 m from each of the four points, so distance from it shows real swimming.
    shark->GetTransform().SetPosition({0.0f, config.swimHeight, 0.0f});
    Seconds(4.0);
    const glm::vec3 p = shark->Position();
    EXPECT_GT(glm::length(glm::vec2(p.x, p.z)), 1.0f) << "it swims toward its point";
    EXPECT_NEAR(p.y, config.swimHeight, 0.05f);
}

// 3.0 s and 1.9 s in the water make 4.9 s, just under the 5 s limit, and 0.2 s more crosses it.
// The 2 s spent out of the water neither count nor reset the sum.
TEST_F(SharkTest, TimeInTheWaterAddsUpOverSwimsUntilTheHunt) {
    SharkController& c = *objects.controller;
    c.SetHunting(true);
    Seconds(3.0);
    c.SetHunting(false);  // climbs out
    Seconds(2.0);
    EXPECT_EQ(shark->stateShark, SharkState::SWIM);
    c.SetHunting(true);
    Seconds(1.9);
    EXPECT_NE(shark->stateShark, SharkState::HUNT);
    Seconds(0.2);
    EXPECT_EQ(shark->stateShark, SharkState::HUNT) << "hunted 2 s into the second swim";
    c.SetHunting(false);
    // No frame runs in between: leaving the water ends the hunt at once.
    EXPECT_EQ(shark->stateShark, SharkState::SWIM);
    EXPECT_TRUE(shark->isStop) << "it brakes after the hunt";
    Seconds(2.1);
    EXPECT_FALSE(shark->isStop);
}

TEST_F(SharkTest, ABiteLandsHalfADelayLaterOnlyWithinReachAcrossAndInHeight) {
    // Sets the hunt directly, so the countdown plays no part in the bite's timing.
    shark->SetState(SharkState::HUNT);
    const glm::vec3 at = shark->Position();
    // Half a metre across is within reach, so the 6 m of depth alone must prevent the bite.
    player->GetTransform().SetPosition(at + glm::vec3(0.0f, -6.0f, 0.5f));  // right below, far down
    Seconds(1.0);
    EXPECT_EQ(shark->bites, 0) << "no bite from 6 m above";
    shark->GetTransform().SetPosition(at);
    // The bite measures to the player's body, which is kPlayerBodyOffset above its position;
    // lowering the player by that much puts the body level with the shark.
    player->GetTransform().SetPosition(at + glm::vec3(0.0f, -SharkAI::kPlayerBodyOffset, 0.5f));
    for (int i = 0; i < 2 * SharkAI::kChecksEverySteps && shark->isReadyAttack; ++i) Frame();
    EXPECT_FALSE(shark->isReadyAttack) << "the bite has started";
    // No damage after 0.44 s but damage by 0.54 s puts the closing of the jaws between the two.
    Seconds(0.44);
    EXPECT_TRUE(damage.empty()) << "the jaws close half a delay after the start";
    Seconds(0.1);
    ASSERT_EQ(damage.size(), 1u);
    // Damage varies from two thirds to one and a half times the configured value; 1e-4 covers
    // rounding.
    EXPECT_GE(damage[0], config.damage * 2.0f / 3.0f - 1e-4f);
    EXPECT_LE(damage[0], config.damage * 1.5f + 1e-4f);
    // This reaches 2.84 s after the start of the first bite, short of the 3 s wait. One second
    // more gives 3.84 s, past the 3 s and the half delay together.
    Seconds(2.3);
    EXPECT_EQ(damage.size(), 1u) << "the next bite waits 3 s from the first";
    Seconds(1.0);  // ready at 3 s, the next bite lands half a delay later
    EXPECT_EQ(damage.size(), 2u);
}

TEST_F(SharkTest, ItDiesReturnsAfterTheDelayAtFullHealthAndDiesAgain) {
    shark->TakeDamage(15.0f);  // at least 10: always kills 10 health
    EXPECT_TRUE(shark->isDeath);
    // target began at -1, so the check on curHp below is what proves that health really went under
    // zero.
    EXPECT_LT(target, 0.0f) << "the HUD clamps the fill; the shark reports what it has";
    EXPECT_LT(shark->curHp, 0.0f);
    shark->TakeDamage(1.0f);  // a hit on the dead shark does not start a second death
    Seconds(1.0);
    EXPECT_FALSE(shark->meshShark->ActiveSelf());
    EXPECT_TRUE(shark->deathModel->ActiveSelf());
    // Together with the second before it this makes 3.2 s, just past the respawn delay.
    Seconds(2.2);  // the respawn delay (3 s) ends during the death's sinking
    EXPECT_FALSE(shark->isDeath);
    EXPECT_FLOAT_EQ(shark->curHp, shark->maxHp);
    EXPECT_TRUE(shark->meshShark->ActiveSelf());
    EXPECT_FALSE(shark->deathModel->ActiveSelf());
    // A model left turned by the first death would begin the next one already tilted.
    EXPECT_EQ(shark->deathModel->GetTransform().LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Long enough for a death routine still running from before the respawn to show itself by
    // switching the model on again.
    Seconds(10.0);
    EXPECT_FALSE(shark->deathModel->ActiveSelf()) << "the old death routine does not come back";
    shark->TakeDamage(4.0f);
    EXPECT_FALSE(shark->isDeath) << "a fresh shark survives a small hit";
    EXPECT_GT(target, 0.0f);
}


}  // namespace
}  // namespace Tarnwick::ocean_test
