// The per-frame rates: food falling, starvation, oxygen under water and its
// refill above, drowning, and eating above full.
#include <ostream>

#include "tests/game/player/vitals_test_support.h"

namespace Tarnwick::vitals_test {
namespace {

using VitalsRatesTest = VitalsTest;

// Drives the vitals frame by frame and checks the numbers against hand-worked rates. Init hands a
// configuration to the vitals, the setters then place a starting value, and Seconds ticks the
// world in steps of 0.125 s so that the driver calls UpdState. The setters follow Init because
// Init fills the bars again. The fixture's underwater flag is read by the vitals through a link,
// so changing it between ticks switches oxygen from refilling to draining.
TEST_F(VitalsRatesTest, FoodFallsEveryFrameAndStopsAtZero) {
    Init();
    Seconds(2.0);
    EXPECT_FLOAT_EQ(vitals->Food(), 99.0f);
    EXPECT_FLOAT_EQ(gui->foodSlider->FillAmount(), 0.99f);
    vitals->SetFood(0.25f);
    // At 0.5 per second the 0.25 is gone after half a second, so the other 9.5 seconds press
    // against zero.
    Seconds(10.0);
    EXPECT_FLOAT_EQ(vitals->Food(), 0.0f);
}

// Long frames, fast rates and rates of either sign: nothing leaves its range.
TEST_F(VitalsRatesTest, EveryVitalStaysWithinZeroAndItsMaximum) {
    const struct {
        float rate;
        double frame;
    } cases[] = {{1.0f, 0.125}, {37.0f, 1.0 / 3.0}, {-25.0f, 0.25}, {250.0f, 1.0 / 60.0}};
    for (const auto& k : cases) {
        PlayerConfig c = TestConfig();
        // One rate drives all three falls. A negative one turns them round: -25 over a 0.25 s
        // frame asks for a gain of 6.25, which tests the upper bounds.
        c.foodFall = c.oxyFall = c.hpFall = k.rate;
        Init(c);
        for (int i = 0; i < 40; ++i) {
            underwater = i < 20;  // drain, then refill
            world.Tick(k.frame);
            const std::string at = "rate " + std::to_string(k.rate) + ", frame " + std::to_string(i);
            EXPECT_GE(vitals->Health(), 0.0f) << at;
            EXPECT_LE(vitals->Health(), c.maxHp) << at;
            EXPECT_GE(vitals->Food(), 0.0f) << at;
            EXPECT_LE(vitals->Food(), c.maxFood) << at;
            EXPECT_GE(vitals->OxygenPlayer(), 0.0f) << at;
            EXPECT_LE(vitals->OxygenPlayer(), c.maxOxy) << at;
        }
    }
}

struct DrainCase {
    const char* name;
    bool underWater;
    float oxygen;
    float food;
    float hpLostPerSecond;  // with hpFall 2
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DrainCase. Failures then show the case name instead of raw bytes.
void PrintTo(const DrainCase& c, std::ostream* os) {
    *os << c.name;
}

// VitalsTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class VitalsDrainTest : public VitalsTest, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(VitalsDrainTest, HealthFallsByTheDrainsThatApply) {
    PlayerConfig c = TestConfig();
    c.foodFall = 0.0f;
    c.oxyFall = 0.0f;  // oxygen stays where the case puts it
    Init(c);
    underwater = GetParam().underWater;
    vitals->SetOxygenPlayer(GetParam().oxygen);
    vitals->SetFood(GetParam().food);
    Seconds(1.0);
    // The run lasts exactly one second, so the loss per second is the whole loss: drowning and
    // starving together leave 100 - 22 = 78.
    EXPECT_FLOAT_EQ(vitals->Health(), 100.0f - GetParam().hpLostPerSecond);
}

INSTANTIATE_TEST_SUITE_P(Cases, VitalsDrainTest,
                         ::testing::Values(DrainCase{"fed_with_air", true, 5.0f, 50.0f, 0.0f},
                                           DrainCase{"starving", false, 20.0f, 0.0f, 2.0f},
                                           DrainCase{"drowning", true, 0.0f, 50.0f,
                                                     20.0f},  // ten times the starving rate
                                           DrainCase{"drowning_and_starving", true, 0.0f, 0.0f, 22.0f},
                                           DrainCase{"no_air_above_water", false, 0.0f, 50.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VitalsRatesTest, OxygenDrainsUnderWaterAndDrowningStartsWhenItIsGone) {
    PlayerConfig c = TestConfig();
    c.foodFall = 0.0f;
    c.maxOxy = 2.0f;
    Init(c);
    underwater = true;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(vitals->OxygenPlayer(), 1.0f);
    EXPECT_FLOAT_EQ(gui->oxySlider->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(vitals->Health(), 100.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(vitals->OxygenPlayer(), 0.0f);
    Seconds(1.0);
    // The 2.5 is one frame of drowning, 20 per second times 0.125 s, from the frame that emptied
    // the oxygen. The eight frames after it take the other 20.
    EXPECT_FLOAT_EQ(vitals->Health(), 100.0f - 20.0f - 2.5f) << "the frame reaching 0 already drowns";
    EXPECT_FLOAT_EQ(gui->oxySlider->FillAmount(), 0.0f) << "below zero shows an empty bar";
    EXPECT_EQ(gui->oxyPercent->GetText(), "0%");
}

TEST_F(VitalsRatesTest, OxygenRefillsThreeTimesAsFastAndStopsOnceFull) {
    PlayerConfig c = TestConfig();
    c.maxOxy = 10.0f;
    Init(c);
    vitals->SetOxygenPlayer(4.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(vitals->OxygenPlayer(), 7.0f);
    // Nine frames at 3 per second add 0.375 each. Eight of them bring 7 to 10, so the ninth tests
    // the cap.
    Seconds(1.125);
    EXPECT_FLOAT_EQ(vitals->OxygenPlayer(), 10.0f) << "never past full";
    Seconds(2.0);
    EXPECT_FLOAT_EQ(vitals->OxygenPlayer(), 10.0f);
    EXPECT_EQ(gui->oxyPercent->GetText(), "100%");
}

TEST_F(VitalsRatesTest, EatingStopsAtFull) {
    PlayerConfig c = TestConfig();
    c.foodFall = 0.0f;
    Init(c);
    vitals->SetHealth(95.0f);
    vitals->SetFood(90.0f);
    vitals->AddVitals(30.0f, 50.0f);
    EXPECT_FLOAT_EQ(vitals->Health(), 100.0f);
    EXPECT_FLOAT_EQ(vitals->Food(), 100.0f);
    EXPECT_EQ(gui->foodPercent->GetText(), "100%");
    // Uncapped, health would stand at 125, and a point of damage would not show as 99.
    vitals->OnDamage(1.0f);
    EXPECT_FLOAT_EQ(vitals->Health(), 99.0f) << "nothing above full was kept";
}

TEST_F(VitalsRatesTest, OnlyPositiveAmountsFeedOrHeal) {
    Init();
    vitals->SetHealth(50.0f);
    vitals->SetFood(50.0f);
    // Each call pairs a negative amount with a zero, so neither kind may change a value.
    vitals->AddVitals(-20.0f, 0.0f);
    vitals->AddVitals(0.0f, -20.0f);
    EXPECT_FLOAT_EQ(vitals->Health(), 50.0f);
    EXPECT_FLOAT_EQ(vitals->Food(), 50.0f);
}

TEST_F(VitalsRatesTest, InitFillsEveryBarAndKeepsTheExperience) {
    vitals->SetExpPlayer(450);
    Init();
    EXPECT_FLOAT_EQ(vitals->Health(), 100.0f);
    EXPECT_FLOAT_EQ(vitals->OxygenPlayer(), 20.0f);
    EXPECT_EQ(vitals->ExpPlayer(), 450);
    EXPECT_EQ(vitals->LvlPlayer(), 2);
    EXPECT_EQ(gui->lvlTxt->GetText(), "3");
    EXPECT_FLOAT_EQ(gui->oxySlider->FillAmount(), 1.0f);
    // The oxygen bar is full without a tick, but the health bar is read only after four frames.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(gui->hpSlider->FillAmount(), 1.0f) << "the health bar fills up at the start";
}

}  // namespace
}  // namespace Tarnwick::vitals_test
