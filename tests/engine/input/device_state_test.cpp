// Device state as the input system keeps it between frames.
#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/input/input_test_support.h"

namespace eng::input_test {
namespace {

using DeviceStateTest = InputTest;

// W goes through press, hold, repeated down and release, one frame at a time. The key is looked up
// both as Key::W and by the name "w", and both must read the same state.
TEST_F(DeviceStateTest, KeyEdgesLastOneFrame) {
    // This reference is taken before the first frame and read after each later one, so the system
    // must update its keyboard in place rather than replace it.
    const Keyboard& kb = input.GetKeyboard();
    FeedFrame({InputEvent::KeyDown(Key::W)});
    EXPECT_TRUE(kb.IsDown(Key::W));
    EXPECT_TRUE(kb.WasPressedThisFrame("w"));

    // A frame without events still has work to do: it clears the pressed edge while the held state
    // stays.
    Frame();
    EXPECT_TRUE(kb.IsDown("w"));
    EXPECT_FALSE(kb.WasPressedThisFrame(Key::W));

    FeedFrame({InputEvent::KeyDown(Key::W)});  // a second down of a held key is no new press
    EXPECT_FALSE(kb.WasPressedThisFrame(Key::W));

    FeedFrame({InputEvent::KeyUp(Key::W)});
    EXPECT_FALSE(kb.IsDown(Key::W));
    EXPECT_TRUE(kb.WasReleasedThisFrame(Key::W));
    Frame();
    EXPECT_FALSE(kb.WasReleasedThisFrame(Key::W));
}

TEST_F(DeviceStateTest, TapBetweenTwoFramesReadsAsPressedAndReleased) {
    // Both events are applied in the same frame. The key ends up not held, yet both edges stay
    // set, so game code that polls only IsDown would miss a tap this quick.
    FeedFrame({InputEvent::KeyDown(Key::Space), InputEvent::KeyUp(Key::Space)});
    const Keyboard& kb = input.GetKeyboard();
    EXPECT_FALSE(kb.IsDown(Key::Space));
    EXPECT_TRUE(kb.WasPressedThisFrame(Key::Space));
    EXPECT_TRUE(kb.WasReleasedThisFrame(Key::Space));
}

TEST_F(DeviceStateTest, EventsFedDuringAFrameWaitForTheNext) {
    // Feeding only queues the event. Device state stays as it was until the next tick applies the
    // queue, so everything read within one frame agrees.
    Feed(InputEvent::KeyDown(Key::E));
    EXPECT_FALSE(input.GetKeyboard().IsDown(Key::E));
    Frame();
    EXPECT_TRUE(input.GetKeyboard().IsDown(Key::E));
}

TEST_F(DeviceStateTest, MouseDeltaAndScrollAddUpWithinAFrameAndRestartEachFrame) {
    // The position is the last one sent, while the movements are summed: 3 + 4 = 7 across and -1 +
    // 2 = 1 up. The two wheel events add up to 240 in the same way.
    FeedFrame({InputEvent::MouseMove({10, 20}, {3, -1}), InputEvent::MouseMove({14, 22}, {4, 2}),
               InputEvent::MouseWheel({0, 120}), InputEvent::MouseWheel({0, 120}),
               InputEvent::MouseButtonDown(MouseButton::Right)});
    const Mouse& mouse = input.GetMouse();
    EXPECT_EQ(mouse.Position(), glm::vec2(14, 22));
    EXPECT_EQ(mouse.Delta(), glm::vec2(7, 1));
    EXPECT_EQ(mouse.Scroll(), glm::vec2(0, 240));
    EXPECT_TRUE(mouse.WasPressedThisFrame(MouseButton::Right));

    // Position and held buttons are states and survive an empty frame. Delta, scroll and the
    // pressed edge belong to one frame and must fall back to zero or false, or a still mouse would
    // go on turning a camera.
    Frame();
    EXPECT_EQ(mouse.Position(), glm::vec2(14, 22));
    EXPECT_EQ(mouse.Delta(), glm::vec2(0));
    EXPECT_EQ(mouse.Scroll(), glm::vec2(0));
    EXPECT_TRUE(mouse.IsDown(MouseButton::Right));
    EXPECT_FALSE(mouse.WasPressedThisFrame(MouseButton::Right));
}

TEST_F(DeviceStateTest, NotANumberInAnEventReadsAsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The replacement works per component: the bad x becomes 0 while the y of 5 and the y movement
    // of 2 are kept. The pad is added first in the same batch so that its axis event has a device
    // to land on.
    FeedFrame({InputEvent::GamepadAdded(1), InputEvent::MouseMove({nan, 5}, {nan, 2}),
               InputEvent::GamepadAxisMotion(1, GamepadAxis::LeftX, nan)});
    EXPECT_EQ(input.GetMouse().Position(), glm::vec2(0, 5));
    EXPECT_EQ(input.GetMouse().Delta(), glm::vec2(0, 2));
    EXPECT_EQ(input.Gamepads()[0].RawAxis(GamepadAxis::LeftX), 0.0f);
}

TEST_F(DeviceStateTest, GamepadsComeAndGo) {
    // Id 7 is announced twice. The second announcement adds no pad and does not rename the first,
    // and it does not make pad 7 current either: pad 9, the last one really added, stays current.
    FeedFrame({InputEvent::GamepadAdded(7, "Pad A"), InputEvent::GamepadAdded(9, "Pad B"),
               InputEvent::GamepadAdded(7, "Pad A again")});
    ASSERT_EQ(input.Gamepads().size(), 2u);
    EXPECT_EQ(input.Gamepads()[0].Name(), "Pad A");
    EXPECT_EQ(input.Devices().CurrentGamepad()->Id(), 9);

    FeedFrame({InputEvent::GamepadButtonDown(7, GamepadButton::South),
               InputEvent::GamepadButtonDown(42, GamepadButton::North)});  // unknown pad: ignored
    EXPECT_TRUE(input.Devices().FindGamepad(7)->WasPressedThisFrame(GamepadButton::South));
    // Pressing a button makes that pad the current one, so the choice follows the pad being used
    // and not just the order of connection.
    EXPECT_EQ(input.Devices().CurrentGamepad()->Id(), 7);
    EXPECT_FALSE(input.Devices().FindGamepad(42));

    // Removing the current pad hands the role to one that is still connected. Once the last is
    // gone there is no current pad, and callers must expect a null pointer.
    FeedFrame({InputEvent::GamepadRemoved(7)});
    ASSERT_EQ(input.Gamepads().size(), 1u);
    EXPECT_EQ(input.Devices().CurrentGamepad()->Id(), 9);
    FeedFrame({InputEvent::GamepadRemoved(9)});
    EXPECT_TRUE(input.Gamepads().empty());
    EXPECT_EQ(input.Devices().CurrentGamepad(), nullptr);
}

TEST_F(DeviceStateTest, SticksReadThroughARadialDeadzone) {
    // The expected values fit a linear rescale of the stick's length from 0.125..0.925 to 0..1:
    // (0.525 - 0.125) / 0.8 = 0.5. The length is rescaled, not each axis, so (0.6, 0.8) with
    // length 1 comes back unchanged, where a per-axis rescale would bend it to about (0.59, 0.84).
    const struct {
        glm::vec2 raw;
        glm::vec2 expected;
    } cases[] = {
        {{0.1f, 0.0f}, {0.0f, 0.0f}},    // resting drift
        {{0.0f, -0.12f}, {0.0f, 0.0f}},  // just inside the dead zone
        {{0.525f, 0.0f}, {0.5f, 0.0f}},  // half way between the limits
        {{0.0f, 0.925f}, {0.0f, 1.0f}},  // at the outer limit
        {{-1.0f, 0.0f}, {-1.0f, 0.0f}},  // beyond it
        {{0.6f, 0.8f}, {0.6f, 0.8f}},    // a diagonal at the rim keeps its direction
    };
    FeedFrame({InputEvent::GamepadAdded(1)});
    for (const auto& c : cases) {
        // Both axes are sent for each case, even when one is zero, so that no value from the case
        // before is left on the pad.
        FeedFrame({InputEvent::GamepadAxisMotion(1, GamepadAxis::LeftX, c.raw.x),
                   InputEvent::GamepadAxisMotion(1, GamepadAxis::LeftY, c.raw.y)});
        const glm::vec2 stick = input.Gamepads()[0].LeftStick();
        EXPECT_NEAR(stick.x, c.expected.x, 1e-5f) << c.raw.x << "," << c.raw.y;
        EXPECT_NEAR(stick.y, c.expected.y, 1e-5f) << c.raw.x << "," << c.raw.y;
    }
}

TEST_F(DeviceStateTest, FingersKeepTheirSlotsAndPhases) {
    const Touchscreen& touch = input.GetTouchscreen();
    // New fingers take slots in order of arrival: 100 gets slot 0 and 200 gets slot 1.
    FeedFrame({InputEvent::FingerDown(100, {10, 10}), InputEvent::FingerDown(200, {50, 50})});
    EXPECT_EQ(touch.ActiveTouchCount(), 2);
    EXPECT_EQ(touch.TouchAt(0).phase, TouchPhase::Began);
    EXPECT_EQ(touch.TouchAt(1).fingerId, 200);
    EXPECT_EQ(touch.PrimaryTouch()->fingerId, 100);

    // Two moves in one frame add up: from (50, 50) to (60, 45) is a delta of (10, -5). Finger 100
    // sent nothing and turns from Began to Stationary, and the start position stays where finger
    // 200 first touched.
    FeedFrame({InputEvent::FingerMove(200, {55, 40}), InputEvent::FingerMove(200, {60, 45})});
    EXPECT_EQ(touch.TouchAt(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(touch.TouchAt(1).phase, TouchPhase::Moved);
    EXPECT_EQ(touch.TouchAt(1).delta, glm::vec2(10, -5));
    EXPECT_EQ(touch.TouchAt(1).startPosition, glm::vec2(50, 50));

    // The first finger lifts; a third lands in its slot only once the lift is over.
    FeedFrame({InputEvent::FingerUp(100, {12, 10}), InputEvent::FingerDown(300, {90, 90})});
    EXPECT_EQ(touch.TouchAt(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(touch.TouchAt(0).releasedThisFrame);
    // Slot 0 still holds the ended touch for this frame, so finger 300 has to go to slot 2.
    EXPECT_EQ(touch.TouchAt(2).fingerId, 300);
    EXPECT_EQ(touch.PrimaryTouch()->fingerId, 100);  // readable as released for this frame

    // The lifted finger is now gone and its slot is empty. The others do not move up: finger 200
    // stays in slot 1, so an index remains valid for as long as its finger is down.
    Frame();
    EXPECT_EQ(touch.TouchAt(0).phase, TouchPhase::None);
    EXPECT_EQ(touch.TouchAt(1).delta, glm::vec2(0));
    EXPECT_EQ(touch.PrimaryTouch()->fingerId, 200);
    EXPECT_EQ(touch.ActiveTouchCount(), 2);
    EXPECT_EQ(touch.FindFinger(100), nullptr);
}

TEST_F(DeviceStateTest, FingersBeyondTheLimitAndStrayEventsAreIgnored) {
    // Ids run from 0, so the finger with id kMaxTouches is the first to find no free slot.
    for (int i = 0; i < Touchscreen::kMaxTouches + 2; ++i) Feed(InputEvent::FingerDown(i, {1.0f * i, 0}));
    // Moves and lifts of fingers that never went down must neither create a touch nor free a slot.
    Feed(InputEvent::FingerMove(999, {5, 5}));
    Feed(InputEvent::FingerUp(998, {5, 5}));
    Frame();
    EXPECT_EQ(input.GetTouchscreen().ActiveTouchCount(), Touchscreen::kMaxTouches);
    EXPECT_EQ(input.GetTouchscreen().FindFinger(Touchscreen::kMaxTouches), nullptr);
}

TEST_F(DeviceStateTest, LosingFocusLetsGoOfKeysButtonsAndFingers) {
    FeedFrame({InputEvent::KeyDown(Key::W), InputEvent::MouseButtonDown(MouseButton::Left),
               InputEvent::FingerDown(1, {5, 5})});
    // Nothing else reports the lift of what was held when focus went, so it is all let go here.
    // The key gets a normal release edge, while the finger is Canceled and not Ended, which lets a
    // reader tell a lost touch from a real tap. The canceled touch stays readable for this frame
    // and is gone after the next.
    FeedFrame({InputEvent::FocusLost()});
    EXPECT_FALSE(input.GetKeyboard().IsDown(Key::W));
    EXPECT_TRUE(input.GetKeyboard().WasReleasedThisFrame(Key::W));
    EXPECT_FALSE(input.GetMouse().IsDown(MouseButton::Left));
    EXPECT_EQ(input.GetTouchscreen().TouchAt(0).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(input.GetTouchscreen().ActiveTouchCount(), 0);
}

}  // namespace
}  // namespace eng::input_test
