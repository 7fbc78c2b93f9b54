/*
 * Steps a small world in 0.1 s ticks to check that DeactivateDelay switches its object off two
 * seconds after a switch-on, counted in game time. The fixture supplies the world, one object and
 * Run; the tests add the component themselves, so the count starts there.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/core/common/deactivate_delay.h"

namespace {

struct DeactivateDelayTest : testing::Test {
    eng::World world;
    eng::GameObject* effect = world.CreateObject("effect");
    void Run(double seconds) {
        // The small margin absorbs rounding in the summed 0.1 steps: Run(0.2) ticks at t = 0 and
        // 0.1, then stops.
        for (double t = 0.0; t < seconds - 1e-6; t += 0.1) world.Tick(0.1);
    }
};

TEST_F(DeactivateDelayTest, SwitchesOffTwoSecondsAfterEachSwitchOn) {
    effect->AddComponent<Tarnwick::DeactivateDelay>();
    Run(1.9);
    EXPECT_TRUE(effect->ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(effect->ActiveSelf());

    effect->SetActive(true);
    Run(1.9);
    EXPECT_TRUE(effect->ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(DeactivateDelayTest, SwitchingOffEarlyCancelsThePendingCall) {
    effect->AddComponent<Tarnwick::DeactivateDelay>();
    Run(1.5);
    effect->SetActive(false);
    Run(0.2);
    effect->SetActive(true);  // 1.7 s after the first switch-on
    // Now 3.5 s after the first switch-on and 1.8 s after the second: a call left over from the
    // first would have come due 0.3 s into this run.
    Run(1.8);
    EXPECT_TRUE(effect->ActiveSelf()) << "the first activation's call must not cut the second short";
    Run(0.3);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(DeactivateDelayTest, WaitsOnTheGameClock) {
    effect->AddComponent<Tarnwick::DeactivateDelay>();
    world.Time().timeScale = 0.0f;
    Run(5.0);
    EXPECT_TRUE(effect->ActiveSelf());
    world.Time().timeScale = 1.0f;
    Run(2.1);
    EXPECT_FALSE(effect->ActiveSelf());
}

}  // namespace
