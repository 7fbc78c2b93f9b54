// The damage flash: how strong a hit flashes, its hold and fade-out, and a
// second hit restarting it.
#include <ostream>

#include "engine/ui/image.h"
#include "game/ui/damage_ui.h"
#include "game/ui/gui_controller.h"
#include "tests/game/ui/hud_test_support.h"

namespace Tarnwick::hud_test {
namespace {

// Sends hits to the damage flash and follows the opacity of its image through a quick rise, a hold
// and a slow fade-out. Fading tells whether a flash is running, from the hit until the opacity is
// back at nothing. A new hit takes over a running flash from its present opacity.
class HudFlashTest : public HudTest {
protected:
    float Alpha() const { return hud.damage->m_Image->Alpha(); }
    // Long enough for the quick fade-in, short of the end of the hold.
    void ToPeak() { Seconds(0.25); }
};

struct FlashCase {
    float damage;
    float peak;  // 0: no flash
};

// GoogleTest finds this overload by the argument's type and uses it to describe a failing case;
// without it the struct would be printed as raw bytes.
void PrintTo(const FlashCase& c, std::ostream* os) {
    *os << "damage " << c.damage << " of 100";
}

class HudFlashStrengthTest : public HudFlashTest, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(HudFlashStrengthTest, AHitFlashesByItsShareOfTheMaximumWithALeastStrength) {
    hud.gui->FadeDamage(GetParam().damage, 100.0f);
    // Checked before any frame runs: the hit itself starts the flash, and a case with peak 0 must
    // not start one at all.
    EXPECT_EQ(hud.damage->Fading(), GetParam().peak > 0.0f);
    ToPeak();
    EXPECT_FLOAT_EQ(Alpha(), GetParam().peak);
}

// The peak is damage / 100, kept between 0.4 and 1. A hit of 20 gives 0.2 and is raised to 0.4, 39
// is raised as well, 50 stays at 0.5 and 250 is cut to 1. Zero and negative damage give no flash.
INSTANTIATE_TEST_SUITE_P(Cases, HudFlashStrengthTest,
                         ::testing::Values(FlashCase{50.0f, 0.5f}, FlashCase{20.0f, 0.4f},
                                           FlashCase{39.0f, 0.4f}, FlashCase{100.0f, 1.0f},
                                           FlashCase{250.0f, 1.0f}, FlashCase{0.0f, 0.0f},
                                           FlashCase{-30.0f, 0.0f}));

TEST_F(HudFlashTest, TheFlashHoldsThenFadesSlowlyToNothing) {
    hud.gui->FadeDamage(60.0f, 100.0f);
    ToPeak();
    ASSERT_FLOAT_EQ(Alpha(), 0.6f);
    // 16 frames to the peak and 13 more make about 0.45 s, still inside the hold.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Alpha(), 0.6f) << "held for half a second";
    Seconds(1.0);
    const float fading = Alpha();
    EXPECT_LT(fading, 0.6f);
    EXPECT_GT(fading, 0.3f) << "the fade-out is slow";
    EXPECT_TRUE(hud.damage->Fading());
    Seconds(20.0);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(hud.damage->Fading());
}

TEST_F(HudFlashTest, ASecondHitRestartsFromTheCurrentAlpha) {
    hud.gui->FadeDamage(50.0f, 100.0f);
    Seconds(2.0);
    const float before = Alpha();
    ASSERT_LT(before, 0.5f);
    ASSERT_GT(before, 0.1f);

    hud.gui->FadeDamage(80.0f, 100.0f);
    // Read with no frame in between, so the call itself must already have raised the opacity a
    // little, without jumping to the new peak of 0.8.
    const float first = Alpha();
    EXPECT_GT(first, before) << "blends up from where it was";
    EXPECT_LT(first, 0.8f);
    ToPeak();
    EXPECT_FLOAT_EQ(Alpha(), 0.8f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Alpha(), 0.8f) << "the new hit has its own hold";
}

TEST_F(HudFlashTest, HealthChangedFlashesOnlyForALoss) {
    // The first argument is the amount lost: a negative one is a gain and does not flash, while 75
    // of 100 flashes at 0.75.
    hud.damage->HealthChanged(-5.0f, 100.0f);
    EXPECT_FALSE(hud.damage->Fading());
    hud.damage->HealthChanged(75.0f, 100.0f);
    ToPeak();
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);
}

TEST_F(HudFlashTest, WithoutAnImageNothingFlashes) {
    hud.damage->m_Image = nullptr;
    hud.gui->FadeDamage(50.0f, 100.0f);
    EXPECT_FALSE(hud.damage->Fading());
}

}  // namespace
}  // namespace Tarnwick::hud_test
