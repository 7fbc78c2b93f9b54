// The on-screen controls behind real UI rectangles, driven through the UI's
// pointer routing as fingers would drive them.
#include "game/player/on_screen_control_router.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "game/player/stick_joy.h"
#include "game/player/touch_stick.h"
#include "tests/game/player/player_test_support.h"

namespace Tarnwick::player_test {
namespace {

class OnScreenControlRouterTest : public PlayerInputTest {
protected:
    OnScreenControlRouterTest() {
        eng::Screen::SetSize(1920, 1080);  // canvas units are pixels
        ui = &eng::UISystem::Install(world);
        canvas = world.CreateObject("Canvas")->AddComponent<eng::Canvas>();
    }
    ~OnScreenControlRouterTest() override {
        eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
    }

    // A square touch area centred at `centre` with its control and router.
    template <class T>
    T* MakeControl(const char* name, glm::vec2 centre, float size, const char* path) {
        eng::World::DeferAwakeScope defer(world);
        eng::GameObject* go = world.CreateObject(name, &canvas->GetTransform());
        go->AddComponent<eng::RectTransform>()->Place({0, 0}, {0.5f, 0.5f}, centre, {size, size});
        go->AddComponent<eng::Image>();
        T* control = go->AddComponent<T>();
        control->SetControlPathInternal(path);
        go->AddComponent<OnScreenControlRouter>();
        return control;
    }

    void Pointer(int id, eng::PointerPhase phase, glm::vec2 screen) {
        ui->Events().FeedPointer(id, phase, screen);
    }

    eng::UISystem* ui = nullptr;
    eng::Canvas* canvas = nullptr;
};

TEST_F(OnScreenControlRouterTest, AFingerOnTheStickMovesThePlayerWhileAnotherIsOnTheLookPad) {
    StickJoy* stick = MakeControl<StickJoy>("Stick", {300, 300}, 200, "<Gamepad>/leftStick");
    MakeControl<TouchStick>("LookPad", {1500, 500}, 600, "<Mouse>/delta");
    Frame();
    const eng::RectTransform* knob = stick->GetComponent<eng::RectTransform>();
    ASSERT_EQ(knob->AnchoredPosition(), glm::vec2(300, 300));

    Pointer(0, eng::PointerPhase::Down, {300, 300});
    Pointer(1, eng::PointerPhase::Down, {1500, 500});
    Frame();
    Pointer(0, eng::PointerPhase::Move, {300, 400});  // up, past the stick's range
    Pointer(1, eng::PointerPhase::Move, {1520, 500});
    Frame();
    Frame();  // the UI's writes reach the actions at the next frame's input at the latest
    EXPECT_EQ(knob->AnchoredPosition(), glm::vec2(300, 350));
    EXPECT_NEAR(player->MoveInput.Get().y, 1.0f, 1e-5f);
    EXPECT_NEAR(player->MoveInput.Get().x, 0.0f, 1e-5f);

    Pointer(0, eng::PointerPhase::Up, {300, 400});
    Frame();
    Frame();
    EXPECT_EQ(knob->AnchoredPosition(), glm::vec2(300, 300));
    EXPECT_EQ(player->MoveInput.Get(), glm::vec2(0));
}

TEST_F(OnScreenControlRouterTest, DraggingTheLookPadTurnsTheViewOnce) {
    TouchStick* pad = MakeControl<TouchStick>("LookPad", {1500, 500}, 600, "<Mouse>/delta");
    pad->SetSensivity(1.0f, true);
    pad->lookPerSwipe = 600.0f;  // a pixel of the 600-pixel pad reads as a pixel of mouse
    Frame();
    std::vector<glm::vec2> looks;
    struct LookLog {
        std::vector<glm::vec2>* out;
        void Add(glm::vec2 v) { out->push_back(v); }
    } lookLog{&looks};
    player->LookInput.AddChangeListener({&lookLog, &LookLog::Add});

    Pointer(1, eng::PointerPhase::Down, {1500, 500});
    Frame();
    Pointer(1, eng::PointerPhase::Move, {1510, 490});
    Frames(3);
    ASSERT_EQ(looks.size(), 2u);  // the drag, then still again
    EXPECT_NEAR(looks[0].x, 0.4f, 1e-5f);
    EXPECT_NEAR(looks[0].y, -0.4f, 1e-5f);
    EXPECT_EQ(looks[1], glm::vec2(0));
}

}  // namespace
}  // namespace Tarnwick::player_test
