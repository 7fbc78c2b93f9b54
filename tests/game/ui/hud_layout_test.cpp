// The HUD on screens of different shapes: every element is where a script
// finds it by name, every shown button can be pressed with nothing over it,
// no two buttons overlap, and the movement stick's corner stays free.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/screen_gameplay.h"
#include "tests/game/ui/hud_test_support.h"

namespace Tarnwick::hud_test {
namespace {

struct ScreenSize {
    const char* name;
    int width, height;
};

class HudLayoutTest : public HudTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    HudLayoutTest() : HudTest(GetParam().width, GetParam().height) { Frame(); }

    std::vector<eng::Button*> ShownButtons() const {
        std::vector<eng::Button*> buttons;
        world.FindObjectsOfType(buttons);
        return buttons;
    }
};

bool Overlap(const eng::UIRect& a, const eng::UIRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_P(HudLayoutTest, EveryElementCarriesItsFieldName) {
    for (const char* name :
         {"ScreenGameplay", "GUIController", "btnCraft",    "btnInventory", "btnBuild",    "btnCancelBuild",
          "btnRotate",      "btnTake",       "btnHook",     "btnMission",   "btnInteract", "btnAttack",
          "btnChest",       "btnSettings",   "btnJump",     "hpSlider",     "foodSlider",  "expSlider",
          "oxyBack",        "oxySlider",     "hpPercent",   "foodPercent",  "oxyPercent",  "lvlTxt",
          "fillTargetImg",  "txtNameTarget", "groupTarget", "imgAttack",    "imgSelect",   "crosshairBack",
          "DamageUI",       "fadeUI",        "fadeDeath"}) {
        bool found = false;
        for (const auto& go : world.Objects()) found = found || (go && go->Name() == name);
        EXPECT_TRUE(found) << name;
    }
}

TEST_P(HudLayoutTest, ShownButtonsArePressableAndApart) {
    for (int mode = 0; mode < 2; ++mode) {  // on foot, then building
        hud.screen->ShowBuildBtns(mode == 1);
        hud.screen->ShowBtnsInventory(mode == 0);
        hud.screen->ShowChestBtn(true);
        Seconds(0.7);
        const std::vector<eng::Button*> buttons = ShownButtons();
        ASSERT_GE(buttons.size(), 9u);
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(ui->Events().WhyNotPressable(*buttons[i]), "") << GetParam().name << " mode " << mode;
            const eng::UIRect a = buttons[i]->GetComponent<eng::RectTransform>()->ScreenBounds();
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const eng::UIRect b = buttons[j]->GetComponent<eng::RectTransform>()->ScreenBounds();
                EXPECT_FALSE(Overlap(a, b))
                    << buttons[i]->GetGameObject().Name() << " and " << buttons[j]->GetGameObject().Name()
                    << " on " << GetParam().name;
            }
        }
    }
}

TEST_P(HudLayoutTest, TheStickCornerAndTheCentreStayClear) {
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    // The lower-left third of the width up to half the height: where the left thumb moves.
    const eng::UIRect stick{{0.0f, 0.0f}, {w / 3.0f, h / 2.0f}};
    for (eng::Button* b : ShownButtons())
        EXPECT_FALSE(Overlap(stick, b->GetComponent<eng::RectTransform>()->ScreenBounds()))
            << b->GetGameObject().Name() << " on " << GetParam().name;
    EXPECT_EQ(ui->Events().RaycastObject({w / 2.0f, h / 2.0f}), nullptr)
        << "nothing catches touches at the crosshair";
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(ScreenSize{"phone_16x9", 1920, 1080},
                                           ScreenSize{"phone_20x9", 2400, 1080},
                                           ScreenSize{"small_phone", 1280, 720},
                                           ScreenSize{"tablet_4x3", 1024, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tarnwick::hud_test
