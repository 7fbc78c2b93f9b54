// The touch look pad, the movement stick and the fixed drag pad, driven by
// their pointer handlers as the UI would.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/on_screen_button.h"
#include "engine/store/prefs.h"
#include "game/player/look_sensitivity.h"
#include "game/player/stick_joy.h"
#include "game/player/touch_joy.h"
#include "game/player/touch_stick.h"
#include "tests/game/player/player_test_support.h"

namespace Tarnwick::player_test {
namespace {

// A rectangle whose parent's origin sits at `origin` on the screen.
class FakeRect : public eng::ControlRect {
public:
    glm::vec2 origin{100.0f, 100.0f};
    // Away from zero and different in x and y, so a knob that snaps to the origin or swaps its
    // axes fails the checks.
    glm::vec2 anchored{20.0f, 30.0f};

    glm::vec2 AnchoredPosition() const override { return anchored; }
    void SetAnchoredPosition(glm::vec2 p) override { anchored = p; }
    // Plain subtraction at scale 1 with the camera ignored: screen {150, 150} becomes local {50,
    // 50}, so distances in the tests are the same in pixels and in knob units.
    glm::vec2 ScreenPointToParentLocal(glm::vec2 screen, const eng::Camera*) const override {
        return screen - origin;
    }
};

// The stick tests give only a position, since the stick measures from where it was pressed. The
// pads read the delta, and the look pad also needs controlSize to turn pixels into a share of its
// width.
eng::ControlPointerEvent Pointer(int id, glm::vec2 position, glm::vec2 delta = {},
                                 glm::vec2 controlSize = {}) {
    eng::ControlPointerEvent e;
    e.pointerId = id;
    e.position = position;
    e.delta = delta;
    e.controlSize = controlSize;
    return e;
}

class OnScreenControlsTest : public PlayerInputTest {
protected:
    template <class T>
    T* AddControl(const char* name, const char* path) {
        T* control = world.CreateObject(name)->template AddComponent<T>();
        control->SetControlPathInternal(path);
        return control;
    }
    // The preference is stored outside the fixture, so a sensitivity saved by one test would
    // otherwise be there for the next.
    void TearDown() override { eng::Prefs::DeleteKey(kSensivityKey); }
};

// A swipe across the pad turns as far on a small phone as on a large tablet:
// the pad measures the drag by its own width, not in pixels.
TEST_F(OnScreenControlsTest, ASwipeAcrossThePadLooksAsFarWhateverItsWidthInPixels) {
    TouchStick* pad = AddControl<TouchStick>("LookPad", "<Mouse>/delta");
    pad->SetSensivity(0.5f, true);
    pad->lookPerSwipe = 100.0f;
    for (float width : {626.0f, 742.0f, 1392.0f}) {
        glm::vec2 looked{0.0f};
        pad->OnPointerDown(Pointer(1, {0, 300}, {}, {width, 500}));
        for (int step = 1; step <= 4; ++step) {
            // Each step drags a quarter of the width: 25 of the 100 per swipe, 12.5 after
            // sensitivity, 0.5 after the action's 0.04, and 2.0 over four steps. The vertical drag
            // is a tenth of that, hence -0.2. Dividing it by the height of 500 instead would give
            // a different result for each width.
            pad->OnDrag(Pointer(1, {width * step / 4, 300}, {width / 4, -width / 40}, {width, 500}));
            Frame();
            // A look value lasts for one frame only, so it has to be summed frame by frame.
            looked += player->LookInput.Get();
        }
        pad->OnPointerUp(Pointer(1, {width, 300}));
        Frame();
        // 100 at sensitivity 0.5, times 0.04 from the look action's processor.
        EXPECT_NEAR(looked.x, 2.0f, 1e-4f) << width;
        EXPECT_NEAR(looked.y, -0.2f, 1e-4f) << width << ": both axes by the width";
        EXPECT_EQ(player->LookInput.Get(), glm::vec2(0)) << "no drag this frame: no look";
    }
}

// Release sends zero in both cases; inertia decides only whether newPos survives. A drag of 10 on
// a pad 100 wide is 10 look units, and the factor of 0.2 in force here, with no sensitivity set by
// the test, leaves 2.
TEST_F(OnScreenControlsTest, TheLookPadLetsGoUnlessItKeepsItsInertia) {
    for (bool inertia : {false, true}) {
        TouchStick* pad = AddControl<TouchStick>("LookPad", "<Mouse>/delta");
        pad->PreserveInertia = inertia;
        pad->lookPerSwipe = 100.0f;
        pad->OnDrag(Pointer(1, {0, 0}, {10, 10}, {100, 100}));
        pad->OnPointerUp(Pointer(1, {0, 0}));
        EXPECT_EQ(pad->LastSentValue(), glm::vec2(0)) << inertia;
        EXPECT_EQ(pad->newPos, inertia ? glm::vec2(2, 2) : glm::vec2(0)) << inertia;
    }
}

TEST_F(OnScreenControlsTest, SensitivityIsClampedAndStoredUnclampedOutsideStartUp) {
    const struct {
        float sens;
        bool isStart;
        float applied;
        bool stored;
    } cases[] = {
        {0.7f, false, 0.7f, true},
        {1.5f, false, 1.2f, true},
        {0.1f, false, 0.2f, true},
        {2.0f, true, 1.2f, false},
        {0.1f, true, 0.2f, false},
        // A NaN stored by hand would pass through the clamp and stop the look.
        {std::nanf(""), true, 0.7f, false},
        {INFINITY, false, 0.7f, false},
    };
    for (const auto& c : cases) {
        // Both controls write the same key, so it is removed first; otherwise a value from the row
        // before would pass for one stored now.
        eng::Prefs::DeleteKey(kSensivityKey);
        TouchStick* pad = AddControl<TouchStick>("LookPad", "<Mouse>/delta");
        StickJoy* stick = AddControl<StickJoy>("Stick", "<Gamepad>/leftStick");
        pad->SetSensivity(c.sens, c.isStart);
        EXPECT_FLOAT_EQ(pad->_sensivity, c.applied) << c.sens;
        stick->SetSensivity(c.sens, c.isStart);
        EXPECT_FLOAT_EQ(stick->_sensivity, c.applied) << c.sens;
        EXPECT_EQ(eng::Prefs::HasKey(kSensivityKey), c.stored) << c.sens;
        if (c.stored) {
            EXPECT_FLOAT_EQ(eng::Prefs::GetFloat(kSensivityKey), c.sens);
        }
    }
}

TEST_F(OnScreenControlsTest, TheStickFollowsTheFingerWithinItsRangeAndMovesThePlayer) {
    FakeRect rect;
    StickJoy* stick = AddControl<StickJoy>("Stick", "<Gamepad>/leftStick");
    // The rectangle must be in place before the first frame, because Start reads the knob's rest
    // position from it.
    stick->SetRect(&rect);
    Frame();  // Start: the knob's rest position
    EXPECT_EQ(stick->m_StartPos, glm::vec3(20, 30, 0));

    stick->OnPointerDown(Pointer(3, {150, 150}));
    EXPECT_EQ(stick->m_PointerDownPos, glm::vec2(50, 50));
    const struct {
        glm::vec2 screen;
        glm::vec2 knob;
        glm::vec2 sent;
    } drags[] = {
        {{170, 150}, {40, 30}, {0.4f, 0}},
        {{150, 120}, {20, 0}, {0, -0.6f}},
        {{250, 150}, {70, 30}, {1, 0}},  // held at the rim
        {{120, 190}, {20 - 30, 30 + 40}, {-0.6f, 0.8f}},
    };
    // Each row is measured from the press at {150, 150}, not from the row before. The range is 50:
    // 20 pixels right moves the knob from 20 to 40 and sends 20 / 50 = 0.4, while 100 pixels right
    // is cut to 50 and sends 1.
    for (const auto& d : drags) {
        stick->OnDrag(Pointer(3, d.screen));
        EXPECT_NEAR(rect.anchored.x, d.knob.x, 1e-4f);
        EXPECT_NEAR(rect.anchored.y, d.knob.y, 1e-4f);
        EXPECT_NEAR(stick->LastSentValue().x, d.sent.x, 1e-5f);
        EXPECT_NEAR(stick->LastSentValue().y, d.sent.y, 1e-5f);
    }
    Frame();
    const glm::vec2 move = player->MoveInput.Get();
    EXPECT_NEAR(glm::length(move), 1.0f, 1e-5f);
    // The last drag, {-30, 40}, is exactly 50 long, so it is already of full length and the
    // player's normalising leaves -0.6 as it is.
    EXPECT_NEAR(move.x, -0.6f, 1e-5f);

    stick->OnPointerUp(Pointer(3, {120, 190}));
    EXPECT_EQ(rect.anchored, glm::vec2(20, 30));
    EXPECT_EQ(stick->LastSentValue(), glm::vec2(0));
    Frame();
    EXPECT_EQ(player->MoveInput.Get(), glm::vec2(0));
}

// A second finger's press, drag and release are all ignored while the first holds the stick. The
// first finger's 25 pixels therefore still send 25 / 50 = 0.5, and only its own release sets zero.
TEST_F(OnScreenControlsTest, OnlyTheFingerThatPressedTheStickDrivesIt) {
    FakeRect rect;
    StickJoy* stick = AddControl<StickJoy>("Stick", "<Gamepad>/leftStick");
    stick->SetRect(&rect);
    Frame();
    stick->OnPointerDown(Pointer(1, {150, 150}));
    stick->OnDrag(Pointer(1, {175, 150}));
    stick->OnPointerDown(Pointer(2, {160, 160}));
    stick->OnDrag(Pointer(2, {100, 100}));
    stick->OnPointerUp(Pointer(2, {100, 100}));
    EXPECT_EQ(stick->LastSentValue(), glm::vec2(0.5f, 0));
    EXPECT_EQ(rect.anchored, glm::vec2(45, 30));
    stick->OnPointerUp(Pointer(1, {175, 150}));
    EXPECT_EQ(stick->LastSentValue(), glm::vec2(0));
}

// In this mode the value comes from the event's delta times 0.2, so {10, 5} sends {2, 1}, unlike
// the stick, which sends distance over range and stays within length 1.
TEST_F(OnScreenControlsTest, TheStickAsATouchpadSendsScaledDragDeltas) {
    FakeRect rect;
    StickJoy* stick = AddControl<StickJoy>("Pad", "<Gamepad>/rightStick");
    stick->SetRect(&rect);
    stick->isTouchpad = true;
    Frame();
    stick->OnPointerDown(Pointer(1, {150, 150}));
    stick->OnDrag(Pointer(1, {160, 155}, {10, 5}));
    EXPECT_NEAR(stick->LastSentValue().x, 2.0f, 1e-5f);
    EXPECT_NEAR(stick->LastSentValue().y, 1.0f, 1e-5f);
    EXPECT_EQ(rect.anchored, glm::vec2(20, 30));  // the knob stays
    stick->OnPointerUp(Pointer(1, {160, 155}));
    EXPECT_EQ(stick->LastSentValue(), glm::vec2(0));
}

// With a range of 0 the usual distance over range would be 20 / 0. The stick has to send a clean
// zero instead, and the knob must not leave its rest position.
TEST_F(OnScreenControlsTest, AStickWithoutRangeSendsNothingButZero) {
    FakeRect rect;
    StickJoy* stick = AddControl<StickJoy>("Stick", "<Gamepad>/leftStick");
    stick->SetRect(&rect);
    stick->m_MovementRange = 0.0f;
    Frame();
    stick->OnPointerDown(Pointer(1, {150, 150}));
    stick->OnDrag(Pointer(1, {170, 150}));
    EXPECT_EQ(stick->LastSentValue(), glm::vec2(0));
    EXPECT_EQ(rect.anchored, glm::vec2(20, 30));
}

// This pad scales raw pixels and needs no controlSize. Release sends zero but leaves lookVector at
// the last drag.
TEST_F(OnScreenControlsTest, TheFixedPadSendsEightTenthsOfTheDrag) {
    TouchJoy* pad = AddControl<TouchJoy>("Joy", "<Mouse>/delta");
    pad->OnDrag(Pointer(1, {0, 0}, {10, -5}));
    EXPECT_EQ(pad->lookVector, glm::vec2(8, -4));
    EXPECT_EQ(pad->LastSentValue(), glm::vec2(8, -4));
    pad->OnPointerUp(Pointer(1, {0, 0}));
    EXPECT_EQ(pad->LastSentValue(), glm::vec2(0));
    EXPECT_EQ(pad->lookVector, glm::vec2(8, -4));
}

TEST_F(OnScreenControlsTest, OnScreenButtonsPressTheGamepadButtonsTheActionsRead) {
    auto* use = AddControl<eng::OnScreenButton>("btnUse", "<Gamepad>/buttonSouth");
    auto* jumpButton = AddControl<eng::OnScreenButton>("btnJump", "<Gamepad>/buttonWest");
    use->OnPointerDown(Pointer(1, {0, 0}));
    jumpButton->OnPointerDown(Pointer(2, {0, 0}));
    jumpButton->OnPointerUp(Pointer(2, {0, 0}));  // a tap within one frame still jumps
    // Both presses are read in this frame. The jump button is already up again by then, so the
    // press itself must be kept, not just the latest state.
    Frame();
    EXPECT_TRUE(pc->isFire);
    EXPECT_EQ(approvals.jumpAsked, 1);
    use->OnPointerUp(Pointer(1, {0, 0}));
    Frame();
    EXPECT_FALSE(pc->isFire);
}

}  // namespace
}  // namespace Tarnwick::player_test
