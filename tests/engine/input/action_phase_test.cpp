// Phases, polling and enabling of actions.
#include <gtest/gtest.h>

#include "engine/input/input_action_asset.h"
#include "tests/engine/input/input_test_support.h"

namespace eng::input_test {
namespace {

using ActionPhaseTest = InputTest;

// A Button action runs its whole press in one frame: started, then performed, both carrying 1. It
// then rests at Performed until the release, which sends canceled with 0 and returns it to
// Waiting. Take hands over the calls gathered since the previous Take, so each check sees only
// what its own step caused.
TEST_F(ActionPhaseTest, ButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    InputAction& jump = AddAction(InputActionType::Button, InputControlType::Button, {"<Keyboard>/space"});
    PhaseRecorder calls(jump);
    jump.Enable();

    FeedFrame({InputEvent::KeyDown(Key::Space)});
    EXPECT_EQ(calls.Take(), (Calls{"started 1", "performed 1"}));
    EXPECT_EQ(jump.Phase(), InputActionPhase::Performed);
    EXPECT_TRUE(jump.IsPressed());
    EXPECT_TRUE(jump.WasPressedThisFrame());
    EXPECT_TRUE(jump.WasPerformedThisFrame());

    // A frame without events separates state from edges: IsPressed still holds, while
    // WasPressedThisFrame lapses and performed is not repeated for a button that is merely held.
    Frame();
    EXPECT_TRUE(calls.Take().empty());
    EXPECT_TRUE(jump.IsPressed());
    EXPECT_FALSE(jump.WasPressedThisFrame());

    FeedFrame({InputEvent::KeyUp(Key::Space)});
    EXPECT_EQ(calls.Take(), (Calls{"canceled 0"}));
    EXPECT_EQ(jump.Phase(), InputActionPhase::Waiting);
    EXPECT_TRUE(jump.WasReleasedThisFrame());
    EXPECT_FALSE(jump.IsPressed());
}

// Press and release arrive in the same frame, so the button is already up when the frame ends. The
// three calls must still come in order, and the pressed and released edges are both true while
// IsPressed is false. Code that looked only at the final state would lose such a tap.
TEST_F(ActionPhaseTest, TapBetweenFramesRunsEveryPhase) {
    InputAction& use =
        AddAction(InputActionType::Button, InputControlType::Button, {"<Gamepad>/buttonSouth"});
    PhaseRecorder calls(use);
    use.Enable();
    FeedFrame({InputEvent::GamepadAdded(1), InputEvent::GamepadButtonDown(1, GamepadButton::South),
               InputEvent::GamepadButtonUp(1, GamepadButton::South)});
    EXPECT_EQ(calls.Take(), (Calls{"started 1", "performed 1", "canceled 0"}));
    EXPECT_TRUE(use.WasPressedThisFrame());
    EXPECT_TRUE(use.WasReleasedThisFrame());
    EXPECT_FALSE(use.IsPressed());
}

TEST_F(ActionPhaseTest, ValuePerformsOnEveryChangeAndCancelsAtZero) {
    InputAction& move = AddAction(InputActionType::Value, InputControlType::Vector2, {"<Gamepad>/leftStick"});
    PhaseRecorder calls(move);
    move.Enable();
    FeedFrame({InputEvent::GamepadAdded(1), InputEvent::GamepadAxisMotion(1, GamepadAxis::LeftX, 1.0f)});
    EXPECT_EQ(calls.Take(), (Calls{"started 1,0", "performed 1,0"}));

    Frame();  // unchanged: nothing to report
    EXPECT_TRUE(calls.Take().empty());
    EXPECT_EQ(move.ReadValue<glm::vec2>(), glm::vec2(1, 0));

    // LeftX keeps its 1 from the earlier frame, so this moves the stick from one non-zero value to
    // another: the action performs again without a second started.
    FeedFrame({InputEvent::GamepadAxisMotion(1, GamepadAxis::LeftY, -1.0f)});
    const Calls changed = calls.Take();
    ASSERT_EQ(changed.size(), 1u);
    // Searching backwards from position 0 can match only at index 0, which makes this a prefix
    // test. The vector printed after the word is left open.
    EXPECT_EQ(changed[0].rfind("performed", 0), 0u);
    EXPECT_EQ(move.Phase(), InputActionPhase::Performed);

    // Both axes return to zero in one frame, as two events. Only the last call is checked, so a
    // performed for the position between the two events is allowed.
    FeedFrame({InputEvent::GamepadAxisMotion(1, GamepadAxis::LeftX, 0.0f),
               InputEvent::GamepadAxisMotion(1, GamepadAxis::LeftY, 0.0f)});
    EXPECT_EQ(calls.Take().back(), "canceled 0,0");
    EXPECT_EQ(move.Phase(), InputActionPhase::Waiting);
}

// PassThrough sends neither started nor canceled, only performed on a change. The mouse moves by
// (2,0) in the first frame; with no motion in the second, the delta falls to (0,0), which is a
// change too. The third frame stays at zero and reports nothing, so three frames give two calls.
TEST_F(ActionPhaseTest, PassThroughPerformsOnEveryChangeIncludingZero) {
    InputAction& look = AddAction(InputActionType::PassThrough, InputControlType::Vector2, {"<Mouse>/delta"});
    PhaseRecorder calls(look);
    look.Enable();
    FeedFrame({InputEvent::MouseMove({5, 5}, {2, 0})});
    Frame();
    Frame();
    EXPECT_EQ(calls.Take(), (Calls{"performed 2,0", "performed 0,0"}));
}

TEST_F(ActionPhaseTest, AValueHeldWhenEnabledIsReportedButAHeldButtonWaitsForItsRelease) {
    InputAction& move = AddAction(InputActionType::Value, InputControlType::Vector2, {"<Gamepad>/leftStick"});
    InputAction& jump =
        AddAction(InputActionType::Button, InputControlType::Button, {"<Gamepad>/buttonWest"});
    PhaseRecorder moveCalls(move), jumpCalls(jump);
    // These events are fed while both actions are still disabled, so stick and button are already
    // held when the map is enabled. The next frame brings no new input, and what it reports can
    // come only from the held state.
    FeedFrame({InputEvent::GamepadAdded(1), InputEvent::GamepadAxisMotion(1, GamepadAxis::LeftY, 1.0f),
               InputEvent::GamepadButtonDown(1, GamepadButton::West)});

    map.Enable();
    Frame();
    EXPECT_EQ(moveCalls.Take(), (Calls{"started 0,1", "performed 0,1"}));
    EXPECT_TRUE(jumpCalls.Take().empty());

    // The release ends the wait, so the next press counts as a new one and reports started and
    // performed as usual.
    FeedFrame({InputEvent::GamepadButtonUp(1, GamepadButton::West)});
    EXPECT_TRUE(jumpCalls.Take().empty());  // no cancel for a press it never reported
    FeedFrame({InputEvent::GamepadButtonDown(1, GamepadButton::West)});
    EXPECT_EQ(jumpCalls.Take(), (Calls{"started 1", "performed 1"}));
}

TEST_F(ActionPhaseTest, DisablingCancelsWhatIsInProgressAndStopsReporting) {
    InputAction& aim = AddAction(InputActionType::Button, InputControlType::Button, {"<Mouse>/rightButton"});
    InputAction& idle = AddAction(InputActionType::Button, InputControlType::Button, {"<Keyboard>/q"});
    PhaseRecorder aimCalls(aim), idleCalls(idle);
    map.Enable();
    EXPECT_TRUE(map.Enabled());
    FeedFrame({InputEvent::MouseButtonDown(MouseButton::Right)});
    // Drops the started and performed of the press, so that the next Take shows only what
    // disabling causes.
    aimCalls.Take();

    // The cancel comes from within Disable, with no frame in between. It carries 1, the value
    // still held, whereas a cancel caused by a release carries 0.
    map.Disable();
    EXPECT_EQ(aimCalls.Take(), (Calls{"canceled 1"}));
    EXPECT_TRUE(idleCalls.Take().empty());  // nothing was in progress
    EXPECT_FALSE(map.Enabled());
    EXPECT_EQ(aim.Phase(), InputActionPhase::Disabled);
    EXPECT_FALSE(aim.IsPressed());
    EXPECT_EQ(input.EnabledActionCount(), 0u);

    // The release of the button that was held and a fresh press of the idle action's key both come
    // after disabling; neither may reach a listener.
    FeedFrame({InputEvent::MouseButtonUp(MouseButton::Right), InputEvent::KeyDown(Key::Q)});
    EXPECT_TRUE(aimCalls.Take().empty());
    EXPECT_TRUE(idleCalls.Take().empty());
}

TEST_F(ActionPhaseTest, ActionsAndMapsEnableOnTheirOwn) {
    InputActionAsset asset("Controls");
    InputActionMap& walking = asset.AddMap("walking");
    InputActionMap& sailing = asset.AddMap("sailing");
    InputAction& walkJump = walking.AddAction("Jump", InputActionType::Button, InputControlType::Button);
    InputAction& sailJump = sailing.AddAction("Jump", InputActionType::Button, InputControlType::Button);
    InputAction& walkRun = walking.AddAction("Run", InputActionType::Button, InputControlType::Button);
    // All three actions share one key, so whether an action performs depends only on its being
    // enabled.
    for (InputAction* a : {&walkJump, &sailJump, &walkRun}) {
        InputBinding b;
        std::string reason;
        ASSERT_TRUE(InputBinding::FromPath("<Keyboard>/space", b, reason));
        a->AddBinding(b);
    }
    // A name with a map prefix is looked up in that map alone: sailing has no Run, and walking's
    // is not used instead. A bare name may match in several maps; here it gives the Jump of
    // walking, the map added first.
    EXPECT_EQ(asset.FindAction("sailing/Jump"), &sailJump);
    EXPECT_EQ(asset.FindAction("Jump"), &walkJump);
    EXPECT_EQ(asset.FindAction("sailing/Run"), nullptr);

    walking.Enable();
    // Must follow the map's Enable, which would otherwise turn Run on again. A map with one action
    // switched off still counts as enabled.
    walkRun.Disable();
    FeedFrame({InputEvent::KeyDown(Key::Space)});
    EXPECT_TRUE(walkJump.WasPerformedThisFrame());
    EXPECT_FALSE(walkRun.WasPerformedThisFrame());
    EXPECT_FALSE(sailJump.WasPerformedThisFrame());
    EXPECT_TRUE(walking.Enabled());
    EXPECT_FALSE(sailing.Enabled());
}

TEST_F(ActionPhaseTest, TheMostActuatedBindingWins) {
    InputAction& jump = AddAction(InputActionType::Button, InputControlType::Button,
                                  {"<Gamepad>/buttonWest", "<Keyboard>/space"});
    PhaseRecorder calls(jump);
    jump.Enable();
    FeedFrame({InputEvent::GamepadAdded(1), InputEvent::KeyDown(Key::Space)});
    // The action is already pressed through the key, so a second binding going down at the same
    // strength adds no call. The single Take after three frames proves that neither this press nor
    // the key's release restarts or cancels it.
    FeedFrame({InputEvent::GamepadButtonDown(1, GamepadButton::West)});
    FeedFrame({InputEvent::KeyUp(Key::Space)});  // the pad still holds it
    EXPECT_EQ(calls.Take(), (Calls{"started 1", "performed 1"}));
    FeedFrame({InputEvent::GamepadRemoved(1)});  // unplugging lets go
    EXPECT_EQ(calls.Take(), (Calls{"canceled 0"}));
}

TEST_F(ActionPhaseTest, ListenersMayDisableTheirMapOrUnsubscribeWhileCalled) {
    InputAction& a = AddAction(InputActionType::Button, InputControlType::Button, {"<Keyboard>/e"});
    InputAction& b = AddAction(InputActionType::Button, InputControlType::Button, {"<Keyboard>/e"});
    int bPerformed = 0, aPerformed = 0;
    // Declared before the lambda, which captures it by reference: Add returns the handle only
    // after the lambda exists, and the lambda reads it when called.
    InputActionCallbacks::Handle handle = 0;
    handle = a.performed.Add([&](const InputActionContext&) {
        ++aPerformed;
        a.performed.Remove(handle);
        map.Disable();
    });
    b.performed.Add([&](const InputActionContext&) { ++bPerformed; });
    // Subscribes after the lambda above. When that lambda disables the map, the recorder gets the
    // cancel but not the performed still under way, hence started 1, canceled 1.
    PhaseRecorder aCalls(a);
    map.Enable();
    FeedFrame({InputEvent::KeyDown(Key::E)});
    EXPECT_EQ(aPerformed, 1);
    EXPECT_EQ(bPerformed, 0);  // disabled before its turn
    EXPECT_EQ(aCalls.Take(), (Calls{"started 1", "canceled 1"}));
    EXPECT_EQ(a.performed.Count(), 1u);  // the recorder's

    map.Enable();
    // E is still down when the map is enabled again, and a held button waits for its release, so
    // the key has to go up before a press counts. This time b performs, because a's listener has
    // removed itself and nothing disables the map.
    FeedFrame({InputEvent::KeyUp(Key::E)});
    FeedFrame({InputEvent::KeyDown(Key::E)});
    EXPECT_EQ(aPerformed, 1);
    EXPECT_EQ(bPerformed, 1);
}

TEST_F(ActionPhaseTest, AnActionOutlivingItsInputSystemStaysQuiet) {
    auto world2 = std::make_unique<World>();
    world2->AddSystem<InputSystem>();
    InputAction action("Orphan", InputActionType::Button, InputControlType::Button);
    action.Enable();
    // Locals are destroyed in reverse order, so the action would normally go before the world. The
    // explicit reset turns that round: the system dies while the action is still enabled, and
    // later queries and Disable have to manage without it.
    world2.reset();
    EXPECT_FALSE(action.WasPressedThisFrame());
    action.Disable();
    EXPECT_EQ(action.Phase(), InputActionPhase::Disabled);
}

TEST_F(ActionPhaseTest, DestroyedActionsLeaveTheSystem) {
    {
        InputAction scoped("Scoped", InputActionType::Value, InputControlType::Vector2);
        scoped.Enable();
        EXPECT_EQ(input.EnabledActionCount(), 1u);
    }
    EXPECT_EQ(input.EnabledActionCount(), 0u);
    // Runs a frame after the destruction: a system that still listed the action would reach a dead
    // object here.
    Frame();
}

}  // namespace
}  // namespace eng::input_test
