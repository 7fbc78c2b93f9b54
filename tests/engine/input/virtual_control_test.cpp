// On-screen controls writing into device controls that bindings read.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/on_screen_button.h"
#include "engine/input/on_screen_control.h"
#include "tests/engine/input/input_test_support.h"

namespace eng::input_test {
namespace {

using VirtualControlTest = InputTest;

// Sends whatever the test asks, like a widget would from its pointer events.
class TestControl : public OnScreenControl {
public:
    // Opens the inherited send call to the tests.
    void Send(glm::vec2 v) { SendValueToControl(v); }
};

TEST_F(VirtualControlTest, AVirtualStickIsReadLikeAGamepadStick) {
    InputAction& move = AddAction(InputActionType::Value, InputControlType::Vector2, {"<Gamepad>/leftStick"});
    PhaseRecorder calls(move);
    move.Enable();
    // The value goes to the control's path, not to a connected pad: none is added in this test.
    input.WriteVirtualControl(Path("<Gamepad>/leftStick"), {0.0f, 1.0f});
    Frame();
    // Leaving zero fires both phases in the same frame, started first.
    EXPECT_EQ(calls.Take(), (Calls{"started 0,1", "performed 0,1"}));
    Frame();  // a stick keeps its value until written again
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0, 1));
    // There is no separate release call for a virtual stick. Writing zero is what lets it go, and
    // the action answers with canceled.
    input.WriteVirtualControl(Path("<Gamepad>/leftStick"), {0.0f, 0.0f});
    Frame();
    EXPECT_EQ(calls.Take(), (Calls{"canceled 0,0"}));
}

TEST_F(VirtualControlTest, AVirtualDeltaLastsOneFrameLikeTheMouse) {
    InputAction& look = AddAction(InputActionType::Value, InputControlType::Vector2, {"<Mouse>/delta"});
    look.Enable();
    // Unlike the stick above, a delta control is cleared by the next frame, so a widget has to
    // write again for each frame in which it moves.
    input.WriteVirtualControl(Path("<Mouse>/delta"), {4.0f, -2.0f});
    Frame();
    EXPECT_EQ(look.ReadValue<glm::vec2>(), glm::vec2(4, -2));
    Frame();
    EXPECT_EQ(look.ReadValue<glm::vec2>(), glm::vec2(0));
}

TEST_F(VirtualControlTest, VirtualButtonsPressAtHalfway) {
    InputAction& use =
        AddAction(InputActionType::Button, InputControlType::Button, {"<Gamepad>/buttonSouth"});
    InputAction& interact = AddAction(InputActionType::Button, InputControlType::Button, {"<Keyboard>/e"});
    map.Enable();
    // 0.4 stays below the press point, so the gamepad button does not count as pressed, while the
    // full value on the E key does.
    input.WriteVirtualControl(Path("<Gamepad>/buttonSouth"), {0.4f, 0.0f});
    input.WriteVirtualControl(Path("<Keyboard>/e"), {1.0f, 0.0f});
    Frame();
    EXPECT_FALSE(use.IsPressed());
    EXPECT_TRUE(interact.WasPressedThisFrame());
    input.WriteVirtualControl(Path("<Gamepad>/buttonSouth"), {1.0f, 0.0f});
    Frame();
    EXPECT_TRUE(use.WasPressedThisFrame());
    // The real keyboard does not see the virtual one.
    EXPECT_FALSE(input.GetKeyboard().IsDown(Key::E));
}

TEST_F(VirtualControlTest, PointerReadsTheMouseTheTouchAndTheVirtualPointer) {
    InputAction& drag = AddAction(InputActionType::Value, InputControlType::Vector2, {"<Pointer>/delta"});
    drag.Enable();
    // Going down and moving in the same frame already gives a delta, from (10, 10) to (10, 30),
    // which is (0, 20).
    FeedFrame({InputEvent::FingerDown(1, {10, 10}), InputEvent::FingerMove(1, {10, 30})});
    EXPECT_EQ(drag.ReadValue<glm::vec2>(), glm::vec2(0, 20));
    // The finger is still down but did not move in this frame, so its delta is zero and the
    // mouse's movement comes through.
    FeedFrame({InputEvent::MouseMove({0, 0}, {-5, 0})});
    EXPECT_EQ(drag.ReadValue<glm::vec2>(), glm::vec2(-5, 0));
    // By now the mouse delta has restarted at zero, which leaves the virtual pointer as the one
    // source that moved.
    input.WriteVirtualControl(Path("<Pointer>/delta"), {0.0f, 7.0f});
    Frame();
    EXPECT_EQ(drag.ReadValue<glm::vec2>(), glm::vec2(0, 7));
}

TEST_F(VirtualControlTest, AnOnScreenControlWritesItsPathAndLetsGoWhenDisabled) {
    InputAction& move = AddAction(InputActionType::Value, InputControlType::Vector2, {"<Gamepad>/leftStick"});
    move.Enable();
    TestControl* control = world.CreateObject("Stick")->AddComponent<TestControl>();
    control->SetControlPathInternal("<Gamepad>/leftStick");
    control->Send({1.0f, 0.0f});
    Frame();
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(1, 0));

    // Disabling has to write a zero itself. A virtual stick keeps its last value, so without that
    // write the character would walk on after the control was hidden.
    control->SetEnabled(false);
    Frame();
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(0));
}

TEST_F(VirtualControlTest, AControlWithABadPathLogsOnceAndWritesNothing) {
    ScopedLogCapture log;
    TestControl* control = world.CreateObject("Broken")->AddComponent<TestControl>();
    // The first path misspells the control's name. The second is spelled normally but is also
    // refused as a target for an on-screen control.
    for (const char* path : {"<Gamepad>/leftStik", "<Touchscreen>/position"}) {
        log.sink.Clear();
        // Setting a new path allows one new message. The two sends that follow must share it, or a
        // dragged broken control would fill the log.
        control->SetControlPathInternal(path);
        control->Send({1.0f, 1.0f});
        control->Send({1.0f, 1.0f});
        EXPECT_EQ(log.sink.Count("On-screen control on \"Broken\""), 1) << path;
    }
    Frame();
    // A refused send is not remembered as sent, so the last value is still the initial zero.
    EXPECT_EQ(control->LastSentValue(), glm::vec2(0));
}

TEST_F(VirtualControlTest, AnOnScreenButtonIsHeldUntilItsLastPointerLetsGo) {
    InputAction& use =
        AddAction(InputActionType::Button, InputControlType::Button, {"<Gamepad>/buttonSouth"});
    PhaseRecorder calls(use);
    use.Enable();
    auto* button = world.CreateObject("btnUse")->AddComponent<OnScreenButton>();
    button->SetControlPathInternal("<Gamepad>/buttonSouth");
    // The first pointer keeps its default id and the second gets 1, so that the button can tell
    // them apart.
    ControlPointerEvent first, second;
    second.pointerId = 1;
    button->OnPointerDown(first);
    button->OnPointerDown(second);
    // One pointer leaves while the other still holds the button. The recorder must therefore show
    // a single press and no cancel for these three calls.
    button->OnPointerUp(first);
    Frame();
    EXPECT_TRUE(button->IsHeld());
    EXPECT_EQ(calls.Take(), (Calls{"started 1", "performed 1"}));
    button->OnPointerUp(second);
    button->OnPointerUp(second);  // a stray up changes nothing
    Frame();
    EXPECT_EQ(calls.Take(), (Calls{"canceled 0"}));

    // After a full release the button can be pressed again. The phases of this press are taken and
    // thrown away, so the next check sees only what disabling causes.
    button->OnPointerDown(first);
    Frame();
    calls.Take();
    button->SetEnabled(false);  // hidden while held: let go
    Frame();
    EXPECT_EQ(calls.Take(), (Calls{"canceled 0"}));
    EXPECT_FALSE(button->IsHeld());
}

}  // namespace
}  // namespace eng::input_test
