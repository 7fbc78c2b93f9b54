// Translation of SDL events; needs no SDL initialisation.
#include "engine/input/sdl_input_bridge.h"

#include <gtest/gtest.h>

#include "tests/engine/input/input_test_support.h"

namespace eng::input_test {
namespace {

class SdlInputBridgeTest : public InputTest {
protected:
    // The window is 800 by 600 units but 1600 by 1200 pixels, so each window unit counts as two
    // pixels in the expectations below.
    SdlInputBridgeTest() { bridge.SetWindowMetrics(800, 600, 1600, 1200); }

    SDL_Event Event(Uint32 type) {
        SDL_Event e;
        // SDL_Event is a union. Clearing it whole makes the fields a test leaves out, such as the
        // device id or the repeat flag, read as zero.
        SDL_zero(e);
        e.type = type;
        return e;
    }
    // Inside this fixture the name Key means this helper and hides the enum, which is why the
    // tests spell out eng::Key.
    SDL_Event Key(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
        SDL_Event e = Event(type);
        e.key.keysym.scancode = scancode;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }

    SdlInputBridge bridge{input};
};

TEST_F(SdlInputBridgeTest, KeysTranslateByPositionAndRepeatsAreDropped) {
    // One event is reused for all calls and is read only after Translate has returned true.
    InputEvent out;
    ASSERT_TRUE(bridge.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_W), out));
    EXPECT_EQ(out.type, InputEventType::KeyDown);
    EXPECT_EQ(out.key, eng::Key::W);
    // SDL calls this position grave and the engine calls it Backquote; the mapping goes by
    // scancode, so the active keyboard layout does not matter.
    ASSERT_TRUE(bridge.Translate(Key(SDL_KEYUP, SDL_SCANCODE_GRAVE), out));
    EXPECT_EQ(out.type, InputEventType::KeyUp);
    EXPECT_EQ(out.key, eng::Key::Backquote);
    // A repeat is dropped although W itself translates, and Print Screen is dropped because it has
    // no engine key.
    EXPECT_FALSE(bridge.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_W, true), out));
    EXPECT_FALSE(bridge.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_PRINTSCREEN), out));

    const struct {
        SDL_Scancode scancode;
        eng::Key key;
    } keys[] = {{SDL_SCANCODE_A, eng::Key::A},           {SDL_SCANCODE_Z, eng::Key::Z},
                {SDL_SCANCODE_1, eng::Key::Digit1},      {SDL_SCANCODE_0, eng::Key::Digit0},
                {SDL_SCANCODE_ESCAPE, eng::Key::Escape}, {SDL_SCANCODE_LSHIFT, eng::Key::LeftShift},
                {SDL_SCANCODE_F12, eng::Key::F12},       {SDL_SCANCODE_TAB, eng::Key::Tab}};
    for (const auto& k : keys) EXPECT_EQ(KeyFromScancode(k.scancode), k.key) << k.scancode;
}

TEST_F(SdlInputBridgeTest, MousePositionsBecomePixelsFromTheBottomLeft) {
    SDL_Event motion = Event(SDL_MOUSEMOTION);
    motion.motion.x = 100;
    motion.motion.y = 50;
    motion.motion.xrel = 3;
    motion.motion.yrel = 4;  // down in the window
    InputEvent out;
    ASSERT_TRUE(bridge.Translate(motion, out));
    // The scale comes first and the vertical flip second: x is 100 * 2 = 200, and y is 1200 - 50 *
    // 2 = 1100.
    EXPECT_EQ(out.position, glm::vec2(200, 1100));
    // A movement is scaled and flipped but not offset by the height: 3 * 2 = 6 and -(4 * 2) = -8.
    EXPECT_EQ(out.delta, glm::vec2(6, -8));

    SDL_Event wheel = Event(SDL_MOUSEWHEEL);
    // One wheel notch counts as 120, and the flipped direction turns its sign, which gives -120.
    wheel.wheel.preciseY = 1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    ASSERT_TRUE(bridge.Translate(wheel, out));
    EXPECT_EQ(out.delta, glm::vec2(0, -120));
}

TEST_F(SdlInputBridgeTest, MouseMadeUpFromTouchIsDropped) {
    // SDL can report one touch as both a finger and a mouse, and one mouse click as a finger too.
    // The made-up half is recognised by its special id and dropped, or a single press would count
    // twice.
    SDL_Event motion = Event(SDL_MOUSEMOTION);
    motion.motion.which = SDL_TOUCH_MOUSEID;
    SDL_Event button = Event(SDL_MOUSEBUTTONDOWN);
    button.button.which = SDL_TOUCH_MOUSEID;
    button.button.button = SDL_BUTTON_LEFT;
    SDL_Event finger = Event(SDL_FINGERDOWN);
    finger.tfinger.touchId = SDL_MOUSE_TOUCHID;
    InputEvent out;
    EXPECT_FALSE(bridge.Translate(motion, out));
    EXPECT_FALSE(bridge.Translate(button, out));
    EXPECT_FALSE(bridge.Translate(finger, out));
}

TEST_F(SdlInputBridgeTest, FingersAndControllersReachTheInputSystem) {
    SDL_Event finger = Event(SDL_FINGERDOWN);
    finger.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window from the top left, so this becomes
    // 0.25 * 1600 = 400 and (1 - 0.25) * 1200 = 900.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    EXPECT_TRUE(bridge.Handle(finger));

    // The pad is announced directly to the input system, so no real controller has to be opened.
    // It is queued ahead of the axis and button events that refer to id 5.
    Feed(InputEvent::GamepadAdded(5));
    SDL_Event axis = Event(SDL_CONTROLLERAXISMOTION);
    axis.caxis.which = 5;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's vertical axis grows downwards and the engine's grows upwards, so this full negative
    // value must read as +1.
    axis.caxis.value = -32767;  // pushed up
    EXPECT_TRUE(bridge.Handle(axis));
    SDL_Event button = Event(SDL_CONTROLLERBUTTONDOWN);
    button.cbutton.which = 5;
    // The button is matched by its place on the pad: SDL's X is the left one, hence West.
    button.cbutton.button = SDL_CONTROLLER_BUTTON_X;
    EXPECT_TRUE(bridge.Handle(button));
    // Handle only passes events on to the queue, so nothing can be read from the devices before
    // this tick.
    Frame();

    const Touch* touch = input.GetTouchscreen().FindFinger(77);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->position, glm::vec2(400, 900));
    ASSERT_EQ(input.Gamepads().size(), 1u);
    EXPECT_NEAR(input.Gamepads()[0].LeftStick().y, 1.0f, 1e-5f);
    EXPECT_TRUE(input.Gamepads()[0].IsDown(GamepadButton::West));

    SDL_Event removed = Event(SDL_CONTROLLERDEVICEREMOVED);
    removed.cdevice.which = 5;
    EXPECT_TRUE(bridge.Handle(removed));
    Frame();
    EXPECT_TRUE(input.Gamepads().empty());
}

TEST_F(SdlInputBridgeTest, LosingFocusOrGoingToTheBackgroundLetsGo) {
    // Many things arrive as a window event, and the inner event field decides: losing focus
    // translates, resizing does not.
    SDL_Event focus = Event(SDL_WINDOWEVENT);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event resized = Event(SDL_WINDOWEVENT);
    resized.window.event = SDL_WINDOWEVENT_RESIZED;
    InputEvent out;
    ASSERT_TRUE(bridge.Translate(focus, out));
    EXPECT_EQ(out.type, InputEventType::FocusLost);
    // An app sent to the background gets the same FocusLost event, so held input is let go there
    // as well.
    ASSERT_TRUE(bridge.Translate(Event(SDL_APP_WILLENTERBACKGROUND), out));
    EXPECT_EQ(out.type, InputEventType::FocusLost);
    EXPECT_FALSE(bridge.Translate(resized, out));
}

}  // namespace
}  // namespace eng::input_test
