// The bars and labels GUIController shows: percentages, the level number,
// the inventory copies, the oxygen group and the target panel.
#include <cmath>
#include <limits>
#include <ostream>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/ui/gui_controller.h"
#include "tests/game/ui/hud_test_support.h"

namespace Tarnwick::hud_test {
namespace {

// Calls the setters of a GUIController that the HudTest fixture supplies, then reads the result
// back from its widgets: fill amounts, label text, sprites and group alpha. A table of ratios pins
// how one number becomes both a clamped fill and a rounded percentage, the same way for health,
// food and oxygen. The inventory tests attach a second set of widgets, which follow the main ones
// only between SetOpenInv(true) and SetOpenInv(false). Fades need time to pass, so those tests
// step frames between a request and its check.
struct FillCase {
    float ratio;
    float fill;
    const char* percent;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FillCase; without it a failing case is printed as raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << "ratio " << c.ratio;
}

class HudFillTest : public HudTest, public ::testing::WithParamInterface<FillCase> {};

// Only the label is rounded: a ratio of 1/3 is 33.33 percent and reads "34%", while the fill stays
// at 1/3.
TEST_P(HudFillTest, EachBarClampsItsFillAndRoundsItsPercentageUp) {
    const FillCase& c = GetParam();
    GUIController& gui = *hud.gui;
    gui.SetFillHp(c.ratio);
    gui.SetFillFood(c.ratio);
    gui.SetFillOxy(c.ratio);
    EXPECT_FLOAT_EQ(gui.hpSlider->FillAmount(), c.fill);
    EXPECT_FLOAT_EQ(gui.foodSlider->FillAmount(), c.fill);
    EXPECT_FLOAT_EQ(gui.oxySlider->FillAmount(), c.fill);
    EXPECT_EQ(gui.hpPercent->GetText(), c.percent);
    EXPECT_EQ(gui.foodPercent->GetText(), c.percent);
    EXPECT_EQ(gui.oxyPercent->GetText(), c.percent);
}

// The small excesses bracket the rounding tolerance: 0.9000006 is 90.00006 percent and still reads
// 90, but 0.90011 is 90.011 percent and goes up to 91. NaN compares false with everything, so it
// needs a case apart from the ordinary clamping ones; it must give an empty bar.
INSTANTIATE_TEST_SUITE_P(Cases, HudFillTest,
                         ::testing::Values(FillCase{1.0f / 3.0f, 1.0f / 3.0f, "34%"},
                                           FillCase{0.5f, 0.5f, "50%"}, FillCase{0.991f, 0.991f, "100%"},
                                           FillCase{0.001f, 0.001f, "1%"}, FillCase{0.0f, 0.0f, "0%"},
                                           // A float's last bits above a whole percent stay that percent.
                                           FillCase{0.9000006f, 0.9000006f, "90%"},
                                           FillCase{6e-7f, 6e-7f, "0%"}, FillCase{0.90011f, 0.90011f, "91%"},
                                           FillCase{-0.1f, 0.0f, "0%"},
                                           FillCase{1.5f, 1.0f, "100%"},  // food above full
                                           FillCase{std::numeric_limits<float>::quiet_NaN(), 0.0f, "0%"},
                                           FillCase{std::numeric_limits<float>::infinity(), 1.0f, "100%"}));

using HudBarsTest = HudTest;

TEST_F(HudBarsTest, ExperienceShowsProgressAndTheLevelNumber) {
    hud.gui->SetExp(0.99f, 1);
    EXPECT_FLOAT_EQ(hud.gui->expSlider->FillAmount(), 0.99f);
    EXPECT_EQ(hud.gui->lvlTxt->GetText(), "1");
    hud.gui->SetExp(0.0f, 12);
    EXPECT_EQ(hud.gui->lvlTxt->GetText(), "12");
}

class HudInventoryCopiesTest : public HudTest {
protected:
    HudInventoryCopiesTest() {
        GUIController& gui = *hud.gui;
        gui.hpSliderInv = Copy("hpSliderInv");
        gui.foodSliderInv = Copy("foodSliderInv");
        gui.expSliderInv = Copy("expSliderInv");
        gui.lvlTxtInv = world.CreateObject("lvlTxtInv")->AddComponent<eng::Text>();
    }
    eng::Image* Copy(const char* name) {
        eng::Image* image = world.CreateObject(name)->AddComponent<eng::Image>();
        // Starts full, a value the tests never set through the controller, so an untouched copy
        // can be told from a written one.
        image->SetFillAmount(1.0f);
        return image;
    }
};

TEST_F(HudInventoryCopiesTest, CopiesFollowOnlyWhileTheInventoryIsOpen) {
    GUIController& gui = *hud.gui;
    gui.SetFillHp(0.25f);
    gui.SetFillFood(0.5f);
    gui.SetExp(0.75f, 4);
    EXPECT_FLOAT_EQ(gui.hpSliderInv->FillAmount(), 1.0f) << "closed: the copy is left alone";

    // The setters above skipped the copies, so opening has to bring them up to date itself;
    // otherwise they would stay at 1.0 until the next change.
    gui.SetOpenInv(true);
    EXPECT_FLOAT_EQ(gui.hpSliderInv->FillAmount(), 0.25f) << "opening copies the current bars";
    EXPECT_FLOAT_EQ(gui.foodSliderInv->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(gui.expSliderInv->FillAmount(), 0.75f);
    EXPECT_EQ(gui.lvlTxtInv->GetText(), "4");

    gui.SetFillHp(0.6f);
    // The copy must receive the clamped fill, 0, and not the raw ratio.
    gui.SetFillFood(-3.0f);
    gui.SetExp(0.1f, 5);
    EXPECT_FLOAT_EQ(gui.hpSliderInv->FillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(gui.foodSliderInv->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(gui.expSliderInv->FillAmount(), 0.1f);
    EXPECT_EQ(gui.lvlTxtInv->GetText(), "5");

    gui.SetOpenInv(false);
    gui.SetFillHp(0.9f);
    EXPECT_FLOAT_EQ(gui.hpSliderInv->FillAmount(), 0.6f);
}

TEST_F(HudInventoryCopiesTest, TheControllersOpenStateIsWhatTheHudShows) {
    GameController* game = world.CreateObject(GameController::kObjectName)->AddComponent<GameController>();
    game->gui = hud.gui;
    game->SetInventory(true);
    EXPECT_TRUE(game->inventoryOpen);
    EXPECT_TRUE(hud.gui->isOpenInventory);
    game->SetInventory(false);
    EXPECT_FALSE(game->inventoryOpen);
    EXPECT_FALSE(hud.gui->isOpenInventory);
}

TEST_F(HudBarsTest, OxygenRowFadesInUnderWaterAndOutAgain) {
    GUIController& gui = *hud.gui;
    Frame();
    EXPECT_FLOAT_EQ(gui.oxyBack->Alpha(), 0.0f) << "hidden above water";
    EXPECT_FALSE(gui.showedOxy);

    gui.ShowOxy(true);
    // The flag flips at once, while the alpha takes up to a second to follow.
    EXPECT_TRUE(gui.showedOxy);
    Seconds(0.5);
    const float half = gui.oxyBack->Alpha();
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(gui.oxyBack->Alpha(), 1.0f);

    gui.ShowOxy(false);
    EXPECT_FALSE(gui.showedOxy);
    Seconds(0.25);
    // The new request must replace the fade still running; if that one carried on, the alpha would
    // end at 0.
    gui.ShowOxy(true);  // dived again while it was fading out
    Seconds(1.0);
    EXPECT_FLOAT_EQ(gui.oxyBack->Alpha(), 1.0f);
}

TEST_F(HudBarsTest, TargetPanelFadesWithItsNameAndClampsItsBar) {
    GUIController& gui = *hud.gui;
    gui.ShowTarget(true, "Shark");
    EXPECT_EQ(gui.txtNameTarget->GetText(), "Shark");
    Seconds(0.75);
    EXPECT_FLOAT_EQ(gui.groupTarget->Alpha(), 1.0f);

    const struct { float hp, fill; } fills[] = {{0.4f, 0.4f}, {1.4f, 1.0f}, {-0.2f, 0.0f}};
    for (const auto& f : fills) {
        gui.SetFillTarget(f.hp);
        EXPECT_FLOAT_EQ(gui.fillTargetImg->FillAmount(), f.fill) << f.hp;
    }

    // The empty name must not reach the label, which is still visible during the fade.
    gui.ShowTarget(false, "");
    Seconds(0.75);
    EXPECT_FLOAT_EQ(gui.groupTarget->Alpha(), 0.0f);
    EXPECT_EQ(gui.txtNameTarget->GetText(), "Shark") << "hiding keeps the name while it fades";
}

TEST_F(HudBarsTest, ButtonIconsShowTheHookUntilTheEquipmentSaysOtherwise) {
    GUIController& gui = *hud.gui;
    // Cleared first, so the check below passes only if Init assigns the icon.
    gui.imgSelect->ClearSprite();
    gui.Init();
    EXPECT_EQ(gui.imgSelect->GetSprite(), gui.iconHook);
    gui.SetImgAttack(eng::SpriteRef{"Spear"}, eng::SpriteRef{"Bow"});
    EXPECT_EQ(gui.imgAttack->GetSprite().name, "Spear");
    EXPECT_EQ(gui.imgSelect->GetSprite().name, "Bow");
}

TEST_F(HudBarsTest, ASecondControllerLeavesTheFirstRegistered) {
    GUIController* second = world.CreateObject("Other")->AddComponent<GUIController>();
    // The first controller to register keeps Instance, even though the second component exists
    // alongside it.
    EXPECT_EQ(GUIController::Instance(), hud.gui);
    EXPECT_NE(second, hud.gui);
}

}  // namespace
}  // namespace Tarnwick::hud_test
