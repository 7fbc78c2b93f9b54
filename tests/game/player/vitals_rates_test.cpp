// The per-frame rates: food falling, starvation, oxygen under water and its
// refill above, drowning, and eating above full.
#include <ostream>

#include "tests/game/player/vitals_test_support.h"

namespace Tarnwick::vitals_test {
namespace {

using VitalsRatesTest = VitalsTest;

TEST_F(VitalsRatesTest, FoodFallsEveryFrameAndStopsAtMinusOne) {
    Init();
    Seconds(2.0);
    EXPECT_FLOAT_EQ(vitals->Food(), 99.0f);
    EXPECT_FLOAT_EQ(gui->foodSlider->FillAmount(), 0.99f);
    vitals->SetFood(0.25f);
    Seconds(10.0);
    EXPECT_FLOAT_EQ(vitals->Food(), -1.0f);
}

struct DrainCase {
    const char* name;
    bool underWater;
    float oxygen;
    float food;
    float hpLostPerSecond;  // with hpFall 2
};

void PrintTo(const DrainCase& c, std::ostream* os) {
    *os << c.name;
}

class VitalsDrainTest : public VitalsTest, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(VitalsDrainTest, HealthFallsByTheDrainsThatApply) {
    PlayerConfig c = TestConfig();
    c.foodFall = 0.0f;
    c.oxyFall = 0.0f;  // oxygen stays where the case puts it
    Init(c);
    vitals->SetWater(GetParam().underWater);
    vitals->SetOxygenPlayer(GetParam().oxygen);
    vitals->SetFood(GetParam().food);
    Seconds(1.0);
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
    vitals->SetWater(true);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(vitals->OxygenPlayer(), 1.0f);
    EXPECT_FLOAT_EQ(gui->oxySlider->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(vitals->Health(), 100.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(vitals->OxygenPlayer(), 0.0f);
    Seconds(1.0);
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
    Seconds(1.125);
    const float reached = vitals->OxygenPlayer();
    EXPECT_GE(reached, 10.0f);
    EXPECT_LT(reached, 10.0f + 3.0f * c.oxyFall * kFrame + 1e-4f) << "at most one step past full";
    Seconds(2.0);
    EXPECT_FLOAT_EQ(vitals->OxygenPlayer(), reached);
    EXPECT_EQ(gui->oxyPercent->GetText(), "100%");
}

TEST_F(VitalsRatesTest, EatingAboveFullHoldsUntilTheNextClamp) {
    PlayerConfig c = TestConfig();
    c.foodFall = 0.0f;
    Init(c);
    vitals->SetHealth(95.0f);
    vitals->SetFood(90.0f);
    vitals->AddVitals(30.0f, 50.0f);
    EXPECT_FLOAT_EQ(vitals->Health(), 125.0f);
    EXPECT_FLOAT_EQ(vitals->Food(), 140.0f);

    Frame();
    EXPECT_FLOAT_EQ(vitals->Food(), 100.0f) << "the next frame clamps food";
    EXPECT_FLOAT_EQ(vitals->Health(), 125.0f) << "health waits for its next change";
    vitals->OnDamage(1.0f);
    EXPECT_FLOAT_EQ(vitals->Health(), 100.0f);
}

TEST_F(VitalsRatesTest, OnlyPositiveAmountsFeedOrHeal) {
    Init();
    vitals->SetHealth(50.0f);
    vitals->SetFood(50.0f);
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
    EXPECT_FALSE(vitals->isWater);
    EXPECT_EQ(vitals->ExpPlayer(), 450);
    EXPECT_EQ(vitals->LvlPlayer(), 2);
    EXPECT_EQ(gui->lvlTxt->GetText(), "3");
    EXPECT_FLOAT_EQ(gui->oxySlider->FillAmount(), 1.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(gui->hpSlider->FillAmount(), 1.0f) << "the health bar fills up at the start";
}

}  // namespace
}  // namespace Tarnwick::vitals_test
