// The player's input component against the player entity's channels.
#include "game/player/player_input_pc.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "tests/game/player/player_test_support.h"

namespace Tarnwick::player_test {
namespace {

using eng::GamepadAxis;
using eng::GamepadButton;
using eng::InputEvent;
using eng::Key;

// Direction is kept and length forced to 1: W with D gives {1, 1}, which becomes {0.707, 0.707},
// and a stick at 0.5 walks as fast as a key. Zero input must stay zero, since it has no direction
// to lengthen.
TEST_F(PlayerInputTest, MovementIsAlwaysFullLengthWhateverTheInput) {
    const float d = std::sqrt(0.5f);
    const struct {
        const char* what;
        std::vector<InputEvent> events;
        glm::vec2 expected;
    } cases[] = {
        {"w", {InputEvent::KeyDown(Key::W)}, {0, 1}},
        {"w and d", {InputEvent::KeyDown(Key::W), InputEvent::KeyDown(Key::D)}, {d, d}},
        {"stick half right", {InputEvent::GamepadAxisMotion(1, GamepadAxis::LeftX, 0.5f)}, {1, 0}},
        {"stick barely down-left",
         {InputEvent::GamepadAxisMotion(1, GamepadAxis::LeftX, -0.2f),
          InputEvent::GamepadAxisMotion(1, GamepadAxis::LeftY, -0.2f)},
         {-d, -d}},
        {"nothing", {}, {0, 0}},
    };
    FeedFrame({InputEvent::GamepadAdded(1)});
    for (const auto& c : cases) {
        // Clears what the row before left held: losing focus releases the keys, and the stick axes
        // are put back to zero by hand. Otherwise W from the first row would bend the stick rows.
        Feed(InputEvent::FocusLost());
        Feed(InputEvent::GamepadAxisMotion(1, GamepadAxis::LeftX, 0.0f));
        Feed(InputEvent::GamepadAxisMotion(1, GamepadAxis::LeftY, 0.0f));
        for (const InputEvent& e : c.events) Feed(e);
        Frame();
        const glm::vec2 move = player->MoveInput.Get();
        EXPECT_NEAR(move.x, c.expected.x, 1e-5f) << c.what;
        EXPECT_NEAR(move.y, c.expected.y, 1e-5f) << c.what;
    }
}

// The look action scales by 0.04, so {100, -50} reads as {4, -2}. A delta belongs to its frame
// alone and is gone in the next one without new movement.
TEST_F(PlayerInputTest, LookIsTheScaledMouseDelta) {
    FeedFrame({InputEvent::MouseMove({0, 0}, {100, -50})});
    EXPECT_NEAR(player->LookInput.Get().x, 4.0f, 1e-5f);
    EXPECT_NEAR(player->LookInput.Get().y, -2.0f, 1e-5f);
    Frame();
    EXPECT_EQ(player->LookInput.Get(), glm::vec2(0));
}

// The right stick is a turn rate: a second held turns as far at any frame rate.
TEST_F(PlayerInputTest, TheRightStickTurnsByTheSecondNotByTheFrame) {
    // Ticks the world with its own frame length instead of the fixture's. Adding 0.5 before the
    // cast rounds the frame count, so a quotient just under a whole number does not lose a frame.
    const auto lookedInASecond = [&](double frame) {
        glm::vec2 looked{0.0f};
        for (int i = 0; i < static_cast<int>(1.0 / frame + 0.5); ++i) {
            world.Tick(frame);
            looked += player->LookInput.Get();
        }
        return looked;
    };
    // The stick stays pushed with no further events. Yaw turns 30 in a second, as 8 frames of 3.75
    // or 32 of 0.9375; a value fixed per frame would come out four times larger at the higher
    // rate.
    FeedFrame({InputEvent::GamepadAdded(1), InputEvent::GamepadAxisMotion(1, GamepadAxis::RightX, 1.0f)});
    for (double frame : {1.0 / 8.0, 1.0 / 32.0}) {
        const glm::vec2 looked = lookedInASecond(frame);
        EXPECT_NEAR(looked.x, 30.0f, 1e-3f) << frame;
        EXPECT_NEAR(looked.y, 0.0f, 1e-3f) << frame;
    }
    // Yaw is returned to zero in the same frame, so only pitch is measured from here on.
    FeedFrame({InputEvent::GamepadAxisMotion(1, GamepadAxis::RightX, 0.0f),
               InputEvent::GamepadAxisMotion(1, GamepadAxis::RightY, -1.0f)});
    EXPECT_NEAR(lookedInASecond(1.0 / 8.0).y, -20.0f, 1e-3f) << "pitch turns slower than yaw";
}

// Every control the README promises reaches the game, on desktop and pad.
TEST_F(PlayerInputTest, EveryDocumentedControlReachesTheGame) {
    using eng::MouseButton;
    // The before snapshot below fills this by position, so the order of the members must match it.
    // Table rows name only what they expect; the rest stays 0 or false, which makes each row also
    // demand that nothing else happened.
    struct Effect {
        int jumps = 0, hooks = 0, takes = 0, uses = 0, aims = 0, reloads = 0;
        bool looks = false;
    };
    const struct {
        const char* what;
        std::vector<InputEvent> press, release;
        Effect effect;
    } cases[] = {
        {"space", {InputEvent::KeyDown(Key::Space)}, {InputEvent::KeyUp(Key::Space)}, {.jumps = 1}},
        {"pad west",
         {InputEvent::GamepadButtonDown(1, GamepadButton::West)},
         {InputEvent::GamepadButtonUp(1, GamepadButton::West)},
         {.jumps = 1}},
        {"q", {InputEvent::KeyDown(Key::Q)}, {InputEvent::KeyUp(Key::Q)}, {.hooks = 1}},
        {"pad north",
         {InputEvent::GamepadButtonDown(1, GamepadButton::North)},
         {InputEvent::GamepadButtonUp(1, GamepadButton::North)},
         {.hooks = 1}},
        {"e", {InputEvent::KeyDown(Key::E)}, {InputEvent::KeyUp(Key::E)}, {.takes = 1}},
        {"left mouse",
         {InputEvent::MouseButtonDown(MouseButton::Left)},
         {InputEvent::MouseButtonUp(MouseButton::Left)},
         {.uses = 1}},
        {"pad south",
         {InputEvent::GamepadButtonDown(1, GamepadButton::South)},
         {InputEvent::GamepadButtonUp(1, GamepadButton::South)},
         {.uses = 1}},
        {"right mouse",
         {InputEvent::MouseButtonDown(MouseButton::Right)},
         {InputEvent::MouseButtonUp(MouseButton::Right)},
         {.aims = 1}},
        {"pad left shoulder",
         {InputEvent::GamepadButtonDown(1, GamepadButton::LeftShoulder)},
         {InputEvent::GamepadButtonUp(1, GamepadButton::LeftShoulder)},
         {.aims = 1}},
        {"pad right shoulder",
         {InputEvent::GamepadButtonDown(1, GamepadButton::RightShoulder)},
         {InputEvent::GamepadButtonUp(1, GamepadButton::RightShoulder)},
         {.takes = 1}},
        {"r", {InputEvent::KeyDown(Key::R)}, {InputEvent::KeyUp(Key::R)}, {.reloads = 1}},
        {"pad east",
         {InputEvent::GamepadButtonDown(1, GamepadButton::East)},
         {InputEvent::GamepadButtonUp(1, GamepadButton::East)},
         {.reloads = 1}},
        {"right stick",
         {InputEvent::GamepadAxisMotion(1, GamepadAxis::RightX, 1.0f)},
         {InputEvent::GamepadAxisMotion(1, GamepadAxis::RightX, 0.0f)},
         {.looks = true}},
    };
    FeedFrame({InputEvent::GamepadAdded(1)});
    for (const auto& c : cases) {
        // An action that is still active is not asked for again, so a jump left over from one row
        // would hide the jump of the next.
        player->Jump.ForceStop();  // nothing lands or stops aiming here
        player->Aim.ForceStop();
        player->Reload.ForceStop();
        // The counters run on through all rows, so each row is judged by the difference from here.
        const Effect before{approvals.jumpAsked, game.selectWeapon, game.takeItem,
                            static_cast<int>(approvals.uses.size()), approvals.aimAsked,
                            approvals.reloadAsked};
        Frames(4);  // past the last use's duration
        for (const InputEvent& e : c.press) Feed(e);
        Frame();
        // Read before the release is fed, because letting go of the stick brings the look back to
        // zero.
        const bool looked = player->LookInput.Get() != glm::vec2(0);
        for (const InputEvent& e : c.release) Feed(e);
        // Lets the release take effect, so the next row starts with nothing held, and shows that
        // releasing triggers nothing more.
        Frame();
        EXPECT_EQ(approvals.jumpAsked - before.jumps, c.effect.jumps) << c.what;
        EXPECT_EQ(game.selectWeapon - before.hooks, c.effect.hooks) << c.what;
        EXPECT_EQ(game.takeItem - before.takes, c.effect.takes) << c.what;
        EXPECT_EQ(static_cast<int>(approvals.uses.size()) - before.uses, c.effect.uses) << c.what;
        EXPECT_EQ(approvals.aimAsked - before.aims, c.effect.aims) << c.what;
        EXPECT_EQ(approvals.reloadAsked - before.reloads, c.effect.reloads) << c.what;
        EXPECT_EQ(looked, c.effect.looks) << c.what;
    }
}

// The backpack takes the fingers and the mouse: the player stands still,
// whatever is pressed, and the cursor is free to drag items.
TEST_F(PlayerInputTest, WhileAPanelIsOpenThePlayerStandsStill) {
    game.panelOpen = true;
    // Everything is pressed at once with the panel already open. The extra frame after it checks
    // that held inputs do not get through later either.
    FeedFrame({InputEvent::GamepadAdded(1), InputEvent::KeyDown(Key::W), InputEvent::KeyDown(Key::Space),
               InputEvent::KeyDown(Key::Q), InputEvent::KeyDown(Key::E),
               InputEvent::MouseButtonDown(eng::MouseButton::Left),
               InputEvent::MouseButtonDown(eng::MouseButton::Right),
               InputEvent::MouseMove({0, 0}, {200, -300}),
               InputEvent::GamepadAxisMotion(1, GamepadAxis::RightX, 1.0f)});
    Frame();
    EXPECT_EQ(player->MoveInput.Get(), glm::vec2(0));
    EXPECT_EQ(player->LookInput.Get(), glm::vec2(0));
    EXPECT_EQ(approvals.jumpAsked, 0);
    EXPECT_EQ(approvals.aimAsked, 0);
    EXPECT_TRUE(approvals.uses.empty());
    EXPECT_EQ(game.selectWeapon + game.takeItem + game.interactBtn, 0);
    EXPECT_FALSE(input.CursorLocked());

    game.panelOpen = false;  // closed: held keys walk again, the click does not fire
    Frame();
    // W was never released, so walking resumes without a new press. The left button is still down
    // as well, yet it counts as a press made in the panel and uses nothing.
    EXPECT_EQ(player->MoveInput.Get(), glm::vec2(0, 1));
    EXPECT_NE(player->LookInput.Get(), glm::vec2(0)) << "the right stick is still held";
    EXPECT_TRUE(approvals.uses.empty());
    EXPECT_TRUE(input.CursorLocked());
}

TEST_F(PlayerInputTest, OutsideTheGameMoveAndLookAreZeroAndNothingIsUsed) {
    // Hold fire keeps using without any button. Seeing it work first gives the empty list below a
    // meaning, since the flag stays set while the game is not running.
    pc->isHoldFire = true;
    Frame();
    EXPECT_FALSE(approvals.uses.empty());
    approvals.uses.clear();

    game.running = false;
    // While the game runs, the scroll value is reset at the end of the frame's input. A value set
    // by hand shows that this reset is skipped outside the game and happens again once it is back.
    player->ScrollValue.Set(0.5f);
    FeedFrame({InputEvent::KeyDown(Key::W), InputEvent::MouseMove({0, 0}, {10, 10})});
    EXPECT_EQ(player->MoveInput.Get(), glm::vec2(0));
    EXPECT_EQ(player->LookInput.Get(), glm::vec2(0));
    EXPECT_TRUE(approvals.uses.empty());
    EXPECT_EQ(player->ScrollValue.Get(), 0.5f);  // not reset while out of the game
    EXPECT_FALSE(input.CursorLocked());

    game.running = true;
    Frame();
    EXPECT_EQ(player->MoveInput.Get(), glm::vec2(0, 1));
    EXPECT_EQ(player->ScrollValue.Get(), 0.0f);
    EXPECT_TRUE(input.CursorLocked());
}

// A frame is 1/8 s and the use lasts 0.5 s, so a held button uses on frames 0, 4 and 8. The first
// use comes at once because the idle time has already filled the timer.
TEST_F(PlayerInputTest, HoldingUseUsesAtOnceAfterABreakThenEveryDuration) {
    Frames(4);  // 0.5 s idle: the timer keeps counting
    // Fed without running a frame, so the press is first seen in frame 0 of the loop.
    Feed(InputEvent::GamepadAdded(1));
    Feed(InputEvent::GamepadButtonDown(1, GamepadButton::South));
    std::vector<int> useFrames;
    for (int frame = 0; frame < 10; ++frame) {
        const size_t before = approvals.uses.size();
        Frame();
        if (approvals.uses.size() > before) useFrames.push_back(frame);
    }
    EXPECT_EQ(useFrames, (std::vector<int>{0, 4, 8}));
    // A use from the held button passes false; one from hold fire passes true.
    EXPECT_EQ(approvals.uses, (std::vector<bool>{false, false, false}));

    FeedFrame({InputEvent::GamepadButtonUp(1, GamepadButton::South)});
    EXPECT_FALSE(pc->isFire);
    EXPECT_EQ(approvals.uses.size(), 3u);

    // Pressed again before the duration has passed: waits for the rest of it.
    FeedFrame({InputEvent::GamepadButtonDown(1, GamepadButton::South)});
    EXPECT_EQ(approvals.uses.size(), 3u);
    Frame();
    EXPECT_EQ(approvals.uses.size(), 4u);
}

// Three frames give three uses: this path does not wait for the use duration as the held button
// does.
TEST_F(PlayerInputTest, HoldFireUsesContinuouslyWhileUseIsNotHeld) {
    pc->isHoldFire = true;
    Frames(3);
    EXPECT_EQ(approvals.uses, (std::vector<bool>{true, true, true}));
}

// The second round refuses the aim, so the release meets an action that never became active and
// must leave it that way. Both presses still ask, which makes two.
TEST_F(PlayerInputTest, ReleasingAimStopsItWhetherOrNotItStarted) {
    for (bool approved : {true, false}) {
        approvals.aim = approved;
        FeedFrame({InputEvent::MouseButtonDown(eng::MouseButton::Right)});
        EXPECT_EQ(player->Aim.Active(), approved);
        FeedFrame({InputEvent::MouseButtonUp(eng::MouseButton::Right)});
        EXPECT_FALSE(player->Aim.Active());
    }
    EXPECT_EQ(approvals.aimAsked, 2);
}

// Taking and interacting happen once, on the press; neither the held frame nor the release repeats
// the take. The Interact value is different: it follows the key for as long as it is down.
TEST_F(PlayerInputTest, InteractTakesAndInteractsAndHoldsInteractUntilRelease) {
    FeedFrame({InputEvent::KeyDown(Key::E)});
    EXPECT_EQ(game.takeItem, 1);
    EXPECT_EQ(game.interactBtn, 1);
    EXPECT_TRUE(player->Interact.Get());
    Frame();
    EXPECT_TRUE(player->Interact.Get());
    FeedFrame({InputEvent::KeyUp(Key::E)});
    EXPECT_FALSE(player->Interact.Get());
    EXPECT_EQ(game.takeItem, 1);
}

TEST_F(PlayerInputTest, OneShotActionsReachTheirChannels) {
    std::vector<float> scrolls;
    struct ScrollLog {
        std::vector<float>* out;
        void Add(float v) { out->push_back(v); }
    } scrollLog{&scrolls};
    player->ScrollValue.AddChangeListener({&scrollLog, &ScrollLog::Add});
    approvals.jump = approvals.reload = false;  // stay inactive, so every press asks again

    // Space and the pad's west button are two ways to the same jump. The first is released in the
    // frame that presses the second, and each press asks once.
    FeedFrame({InputEvent::KeyDown(Key::Space)});
    FeedFrame({InputEvent::KeyUp(Key::Space), InputEvent::GamepadAdded(1),
               InputEvent::GamepadButtonDown(1, GamepadButton::West)});
    FeedFrame({InputEvent::KeyDown(Key::R), InputEvent::GamepadButtonDown(1, GamepadButton::North),
               InputEvent::MouseWheel({0, 120})});
    EXPECT_EQ(approvals.jumpAsked, 2);
    EXPECT_EQ(approvals.reloadAsked, 1);
    EXPECT_EQ(game.selectWeapon, 1);
    // Lives from the callback to the end of the frame's input.
    EXPECT_EQ(scrolls, (std::vector<float>{0.12f, 0.0f}));
}

TEST_F(PlayerInputTest, LockCursorTogglesTheViewLockAndFreesTheCursor) {
    // Set before the first frame, so the component's start has something to clear.
    pc->isViewLock = true;
    Frame();
    EXPECT_FALSE(pc->isViewLock);  // cleared when the component starts
    EXPECT_TRUE(input.CursorLocked());

    // W goes down in the same frame as the lock and must still not move the player.
    FeedFrame({InputEvent::KeyDown(Key::W), InputEvent::KeyDown(Key::Escape)});
    EXPECT_TRUE(pc->isViewLock);
    EXPECT_EQ(player->MoveInput.Get(), glm::vec2(0));
    EXPECT_FALSE(input.CursorLocked());

    // The key has to come up before it can count as pressed again. W stays down throughout, so
    // lifting the lock lets the player walk at once.
    FeedFrame({InputEvent::KeyUp(Key::Escape)});
    FeedFrame({InputEvent::KeyDown(Key::Escape)});
    EXPECT_FALSE(pc->isViewLock);
    EXPECT_EQ(player->MoveInput.Get(), glm::vec2(0, 1));
    EXPECT_TRUE(input.CursorLocked());
}

// Steering gets the stick's own strength: 0.525 arrives as 0.5. Walking would lengthen it to 1, as
// the last check shows once the player has left the boat with the stick unmoved.
TEST_F(PlayerInputTest, AboardTheStickSteersTheBoatWithItsRawValue) {
    FeedFrame({InputEvent::KeyDown(Key::W)});
    pc->OnBoardBoat(true);
    FeedFrame({InputEvent::KeyUp(Key::W), InputEvent::GamepadAdded(1),
               InputEvent::GamepadAxisMotion(1, GamepadAxis::LeftX, 0.525f)});
    // Must stop the test on failure, since back() on an empty vector is undefined.
    ASSERT_FALSE(game.steer.empty());
    EXPECT_NEAR(game.steer.back().x, 0.5f, 1e-5f);
    EXPECT_EQ(game.steer.back().y, 0.0f);
    // Standing still aboard: a walk begun before boarding does not go on.
    EXPECT_EQ(player->MoveInput.Get(), glm::vec2(0, 0));

    pc->OnBoardBoat(false);
    Frame();
    EXPECT_EQ(player->MoveInput.Get(), glm::vec2(1, 0));
}

// No frame runs in this test, so the zero comes from the call itself and not from the next reading
// of the input. Turning the pad on leaves the look as it was.
TEST_F(PlayerInputTest, TurningOffTheTouchPadClearsLook) {
    player->LookInput.Set({1, 1});
    pc->SetTouchPad(true);
    EXPECT_TRUE(pc->isTouch);
    EXPECT_EQ(player->LookInput.Get(), glm::vec2(1, 1));
    pc->SetTouchPad(false);
    EXPECT_FALSE(pc->isTouch);
    EXPECT_EQ(player->LookInput.Get(), glm::vec2(0));
}

TEST_F(PlayerInputTest, EnablingAgainDoesNotDoubleTheHandlers) {
    Frame();
    // Disabling frees the cursor and switches off the gameplay actions, so the Space pressed
    // meanwhile asks for nothing.
    pc->SetEnabled(false);
    EXPECT_FALSE(input.CursorLocked());
    EXPECT_FALSE(pc->playerInput->gameplay.enabled());
    FeedFrame({InputEvent::KeyDown(Key::Space)});
    EXPECT_EQ(approvals.jumpAsked, 0);

    pc->SetEnabled(true);
    // Space is still down from the disabled time and has to be released first, so that the next
    // one is a new press.
    FeedFrame({InputEvent::KeyUp(Key::Space)});
    // Escape is the sharper check here. An active jump is not asked for again, so a doubled
    // handler could still count one jump, but two toggles would cancel out and leave the lock off.
    FeedFrame({InputEvent::KeyDown(Key::Space), InputEvent::KeyDown(Key::Escape)});
    EXPECT_EQ(approvals.jumpAsked, 1);
    EXPECT_TRUE(pc->isViewLock);  // toggled once, not twice
}

}  // namespace
}  // namespace Tarnwick::player_test
