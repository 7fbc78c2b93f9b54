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
            // A greyed button (nothing serves it yet) is the one that may refuse.
            if (buttons[i]->Interactable()) {
                EXPECT_EQ(ui->Events().WhyNotPressable(*buttons[i]), "")
                    << GetParam().name << " mode " << mode;
            }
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

// Every bar and button is whole on the screen and clear of a phone's notch
// and rounded corners, in landscape and on a tall window alike.
TEST_P(HudLayoutTest, EveryElementIsOnScreenInsideTheSafeMargin) {
    hud.screen->ShowChestBtn(true);
    Seconds(0.7);
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    const float margin = 40.0f * canvas->ScaleFactor();
    std::vector<const eng::RectTransform*> rects;
    for (eng::Button* b : ShownButtons()) rects.push_back(b->GetComponent<eng::RectTransform>());
    for (const auto& go : world.Objects()) {
        const std::string& name = go ? go->Name() : std::string();
        if (name == "hpRow" || name == "foodRow" || name == "expRow" || name == "oxyRow" ||
            name == "groupTarget")
            rects.push_back(go->GetComponent<eng::RectTransform>());
    }
    ASSERT_GE(rects.size(), 14u);
    for (const eng::RectTransform* r : rects) {
        const eng::UIRect b = r->ScreenBounds();
        EXPECT_TRUE(b.min.x >= margin && b.min.y >= margin && b.max.x <= w - margin && b.max.y <= h - margin)
            << r->GetGameObject().Name() << " on " << GetParam().name << ": (" << b.min.x << ", " << b.min.y
            << ") to (" << b.max.x << ", " << b.max.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(ScreenSize{"phone_16x9", 1920, 1080},
                                           ScreenSize{"phone_20x9", 2400, 1080},
                                           ScreenSize{"small_phone", 1280, 720},
                                           ScreenSize{"tablet_4x3", 1024, 768},
                                           ScreenSize{"portrait_phone", 1080, 2400}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tarnwick::hud_test
