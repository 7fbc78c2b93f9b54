// The two full-screen fades: timing and ease, touch blocking, and the death
// fade taking the death screen away.
#include "engine/ui/canvas_group.h"
#include "game/ui/fade_ui.h"
#include "game/ui/gui_controller.h"
#include "tests/game/ui/hud_test_support.h"

namespace Tarnwick::hud_test {
namespace {

// Runs the general fade and the death fade through the GUI controller and checks their opacity,
// their touch blocking and the call that hides the death screen. Both fades are bound to the same
// counter, so a call from the wrong one shows up too. The link is set before the first frame.
class HudFadesTest : public HudTest {
protected:
    HudFadesTest() {
        for (FadeUI* fade : {hud.fade, hud.fadeDeath})
            fade->hideDeathScreen = {this, &HudFadesTest::HideDeath};
        Frame();
    }
    void HideDeath() { ++deathHidden; }
    static float Alpha(const FadeUI* fade) { return fade->groupMain->Alpha(); }

    int deathHidden = 0;
};

TEST_F(HudFadesTest, FadeInEasesInOverOnePointThreeSecondsAndBlocksTouches) {
    // Shows that the button works uncovered, so the refusal at the end can only come from the
    // fade.
    EXPECT_EQ(Press("btnInventory"), "");
    hud.gui->FadeIn();
    EXPECT_TRUE(hud.fade->groupMain->BlocksRaycasts());
    Seconds(0.65);
    // Half of 1.3 s cubed is 0.5 * 0.5 * 0.5 = 0.125. The wait rounds to 42 frames, 0.656 s, which
    // gives about 0.129 and explains the tolerance.
    EXPECT_NEAR(Alpha(hud.fade), 0.125f, 0.01f) << "an in-cubic ease is at an eighth half-way";
    Seconds(0.65);
    EXPECT_FLOAT_EQ(Alpha(hud.fade), 1.0f);
    EXPECT_NE(Press("btnInventory"), "") << "the fade covers the buttons";
}

TEST_F(HudFadesTest, FadeOutUncoversAndOnlyTheDeathFadeHidesTheDeathScreen) {
    hud.gui->FadeIn();
    hud.gui->FadeInDeath();
    Seconds(1.5);
    hud.gui->FadeOut();
    EXPECT_FALSE(hud.fade->groupMain->BlocksRaycasts());
    Seconds(1.1);
    EXPECT_FLOAT_EQ(Alpha(hud.fade), 0.0f);
    EXPECT_EQ(deathHidden, 0) << "the general fade hides nothing";

    hud.gui->FadeOutDeath();
    // 58 frames, about 0.91 s, fall short of the end of the fade; the 13 that follow bring it to
    // about 1.11 s, past it.
    Seconds(0.9);
    EXPECT_EQ(deathHidden, 0) << "only once the fade has completed";
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Alpha(hud.fadeDeath), 0.0f);
    EXPECT_EQ(deathHidden, 1);
    EXPECT_EQ(Press("btnInventory"), "");
}

TEST_F(HudFadesTest, FadingInAgainCancelsAFadeOutStillRunning) {
    hud.gui->FadeInDeath();
    Seconds(1.5);
    hud.gui->FadeOutDeath();
    // Stops the fade-out part of the way, before its completion would hide the death screen.
    Seconds(0.5);
    hud.gui->FadeInDeath();  // died again right after the restart
    Seconds(1.5);
    EXPECT_FLOAT_EQ(Alpha(hud.fadeDeath), 1.0f);
    EXPECT_EQ(deathHidden, 0) << "the cancelled fade-out must not take the new death screen away";
    EXPECT_TRUE(hud.fadeDeath->groupMain->BlocksRaycasts());
}

}  // namespace
}  // namespace Tarnwick::hud_test
