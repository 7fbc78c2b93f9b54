// Per-frame cost of the input system driving the player's actions, and the
// heap allocations a steady-state frame makes (expected: none).
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "game/framework/player.h"
#include "game/player/player_input_pc.h"
#include "game/player/touch_stick.h"

namespace {

// Feeds a fixed pattern of mouse, gamepad, key and look-pad input to a player, then ticks the
// world so the input is acted on. The two approving functions are installed as the tryers for
// jumping and item use, so neither action is refused by them. Ten untimed frames come first.
bool Approve() {
    return true;
}
bool ApproveUse(bool, int) {
    return true;
}

// A busy frame: mouse look, a stick, a key going down or up, and a look-pad drag.
void FeedFrame(eng::InputSystem& input, TouchStick& pad, int frame) {
    for (int i = 0; i < 4; ++i)
        input.FeedEvent(eng::InputEvent::MouseMove({400.0f + i, 300.0f}, {1.0f, -0.5f}));
    // The stick climbs from 0 to 0.9 in steps of 0.1, then drops back to 0 on each tenth frame.
    input.FeedEvent(eng::InputEvent::GamepadAxisMotion(1, eng::GamepadAxis::LeftX, (frame % 10) * 0.1f));
    // Odd frames press and even frames release, so a full key press takes two frames.
    input.FeedEvent(frame % 2 ? eng::InputEvent::KeyDown(eng::Key::Space)
                              : eng::InputEvent::KeyUp(eng::Key::Space));
    eng::ControlPointerEvent drag;
    drag.delta = {3.0f, 1.0f};
    pad.OnDrag(drag);
}

void BM_PlayerInputFrame(benchmark::State& state) {
    eng::World world;
    eng::InputSystem& input = world.AddSystem<eng::InputSystem>();
    eng::GameObject* go = world.CreateObject("Player");
    auto* player = go->AddComponent<Vornholt::Player>();
    player->Jump.SetStartTryer(&Approve);
    player->UseItem.SetTryer(&ApproveUse);
    auto* pc = go->AddComponent<Vornholt::PlayerInput_PC>();
    pc->isHoldFire = true;
    auto* pad = world.CreateObject("LookPad")->AddComponent<TouchStick>();
    pad->SetControlPathInternal("<Mouse>/delta");
    // Uses the same id, 1, as the axis events in FeedFrame.
    input.FeedEvent(eng::InputEvent::GamepadAdded(1));
    // Ten frames complete both the key's and the stick's cycle, so the timed loop can restart its
    // index at 0 without a break in the pattern.
    for (int i = 0; i < 10; ++i) {
        FeedFrame(input, *pad, i);
        world.Tick(1.0 / 60.0);
    }

    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // Opened before the feeding, so allocations made while events are queued count as well as
        // those of the tick.
        bench::AllocationScope scope;
        FeedFrame(input, *pad, static_cast<int>(frames));
        world.Tick(1.0 / 60.0);
        allocations += scope.Count();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_PlayerInputFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
