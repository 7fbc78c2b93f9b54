// Damage with resistance, the health bounds, death in the same frame and the
// health bar catching up with the health.
#include <ostream>

#include "tests/game/player/vitals_test_support.h"

namespace Tarnwick::vitals_test {
namespace {

// Checks how damage and the setters change the vitals, and what waits for the next frame. Health
// changes at once inside OnDamage, whereas the call that reports a death and the movement of the
// health bar happen as frames run. The tests therefore compare values before and after a frame.
struct DamageCase {
    float resistance;
    float damage;
    float healthAfter;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << "resistance " << c.resistance << ", damage " << c.damage;
}

class VitalsDamageTest : public VitalsTest, public ::testing::WithParamInterface<DamageCase> {};

// Health drops by damage times (1 - resistance), starting from 100. With resistance 0.5 and damage
// -10 that is a gain of 5, which would make 105 but is held at 100.
TEST_P(VitalsDamageTest, ResistanceAbsorbsItsShareAndHealthStopsAtZero) {
    PlayerConfig c = TestConfig();
    c.resistance = GetParam().resistance;
    Init(c);
    vitals->OnDamage(GetParam().damage);
    EXPECT_FLOAT_EQ(vitals->Health(), GetParam().healthAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, VitalsDamageTest,
                         ::testing::Values(DamageCase{0.25f, 20.0f, 85.0f},  // 15 taken
                                           DamageCase{0.0f, 20.0f, 80.0f}, DamageCase{1.0f, 50.0f, 100.0f},
                                           DamageCase{0.0f, 100.0f, 0.0f},
                                           DamageCase{0.0f, 500.0f, 0.0f},  // not lower than 0
                                           DamageCase{0.5f, -10.0f, 100.0f}
                                           // negative damage cannot pass the maximum
                                           ));

TEST_F(VitalsDamageTest, DeathIsCalledInTheFrameHealthRunsOut) {
    Init();
    Frame();
    vitals->OnDamage(99.0f);
    Frame();
    EXPECT_EQ(game.deaths, 0) << "1 health left is alive";

    // The blow is far larger than the 1 health left, so this also covers the stop at 0. The death
    // is counted once, by the frame after it.
    vitals->OnDamage(500.0f);
    EXPECT_FLOAT_EQ(vitals->Health(), 0.0f);
    EXPECT_EQ(game.deaths, 0) << "the damage itself does not end the life";
    Frame();
    EXPECT_EQ(game.deaths, 1);
}

TEST_F(VitalsDamageTest, FrozenVitalsNeitherFallNorDieAgain) {
    Init();
    vitals->OnDamage(500.0f);
    Frame();
    ASSERT_EQ(game.deaths, 1);
    // Health is still 0 during these frames, so a death check that kept running would count again.
    driver->running = false;  // the controller holds the game after the death
    const float food = vitals->Food();
    Frames(8);
    EXPECT_EQ(game.deaths, 1);
    EXPECT_FLOAT_EQ(vitals->Food(), food);
}

TEST_F(VitalsDamageTest, SettersClampEveryVitalToZeroAndItsMaximum) {
    PlayerConfig c = TestConfig();
    c.maxFood = 150.0f;  // food stops at its own maximum
    Init(c);
    const struct {
        float set, health, food, oxygen;
    } cases[] = {{-50.0f, 0.0f, 0.0f, 0.0f},
                 {1000.0f, 100.0f, 150.0f, 20.0f},
                 {12.0f, 12.0f, 12.0f, 12.0f},
                 {-1.0f, 0.0f, 0.0f, 0.0f}};
    // The same number goes to all three setters, and each stops at its own limit. The 12 after
    // 1000 shows that a setter replaces the value, and the final -1 leaves food at 0 for the bar
    // check below.
    for (const auto& k : cases) {
        vitals->SetHealth(k.set);
        vitals->SetFood(k.set);
        vitals->SetOxygenPlayer(k.set);
        EXPECT_FLOAT_EQ(vitals->Health(), k.health) << k.set;
        EXPECT_FLOAT_EQ(vitals->Food(), k.food) << k.set;
        EXPECT_FLOAT_EQ(vitals->OxygenPlayer(), k.oxygen) << k.set;
    }
    EXPECT_FLOAT_EQ(gui->foodSlider->FillAmount(), 0.0f);
    vitals->SetFood(150.0f);
    EXPECT_EQ(gui->foodPercent->GetText(), "100%");
}

TEST_F(VitalsDamageTest, HealthBarEasesToTheNewHealthInHalfASecond) {
    PlayerConfig c = TestConfig();
    c.maxHp = 150.0f;
    c.foodFall = 0.0f;
    Init(c);
    // The bar needs time to reach full before the hit, or the early check could not tell falling
    // from filling.
    Seconds(1.0);
    ASSERT_FLOAT_EQ(gui->hpSlider->FillAmount(), 1.0f);

    vitals->OnDamage(100.0f);
    Frame();
    const float early = gui->hpSlider->FillAmount();
    EXPECT_LT(early, 1.0f);
    EXPECT_GT(early, 1.0f / 3.0f) << "still on its way";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(vitals->oldHp, 50.0f);
    // Health is 50 of 150, a third. The text shows 33.3 as 34, so the fraction is not cut off.
    EXPECT_FLOAT_EQ(gui->hpSlider->FillAmount(), 1.0f / 3.0f);
    EXPECT_EQ(gui->hpPercent->GetText(), "34%");
}

}  // namespace
}  // namespace Tarnwick::vitals_test
