// Routines and clocks: scaled versus unscaled waits, stopping on deactivation.
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace {

// Checks when routines resume, which clock their waits follow and what stops them, by counting how
// far each body has run. Runner's routines raise steps before and after their waits, so the count
// tells which wait a routine has passed. The tests start one with StartRoutine, drive the world
// with Tick and compare the count; the world's routine count shows whether any is left. The last
// test also exercises the allocator behind the routines' frames.
struct Runner : eng::Component {
    int steps = 0;
    eng::Routine Scaled(float seconds) {
        ++steps;
        co_await eng::WaitSeconds{seconds};
        ++steps;
    }
    eng::Routine Realtime(float seconds) {
        ++steps;
        co_await eng::WaitSecondsRealtime{seconds};
        ++steps;
    }
    eng::Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++steps;
            co_await eng::NextFrame{};
        }
        ++steps;
    }
};

// Ticks until the summed dt reaches the given time, rounding up: 1.05 at 0.1 gives 11 ticks. The
// small margin matters because ten additions of 0.1 come to just under 1.0, which would otherwise
// cause an eleventh tick.
void TickSeconds(eng::World& world, double seconds, double dt = 0.1) {
    for (double t = 0; t < seconds - 1e-9; t += dt) world.Tick(dt);
}

TEST(Routines, RunToFirstWaitAtOnceThenResumeAfterUpdate) {
    eng::World world;
    Runner* r = world.CreateObject("r")->AddComponent<Runner>();
    // The body runs up to its first wait inside this call, so steps is 1 before any tick. Each
    // tick then passes one wait, and the second also runs the final increment.
    r->StartRoutine(r->Frames(2));
    EXPECT_EQ(r->steps, 1);
    world.Tick(0.01);
    EXPECT_EQ(r->steps, 2);
    world.Tick(0.01);
    EXPECT_EQ(r->steps, 3);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Routines, TimeScaleZeroFreezesScaledButNotRealtime) {
    eng::World world;
    Runner* scaled = world.CreateObject("s")->AddComponent<Runner>();
    Runner* real = world.CreateObject("u")->AddComponent<Runner>();
    scaled->StartRoutine(scaled->Scaled(1.0f));
    real->StartRoutine(real->Realtime(1.0f));

    eng::Time::SetTimeScale(0.0f);
    float before = eng::Time::Now();
    // Two unscaled seconds outlast the one-second real-time wait, while the scaled wait makes no
    // progress at all.
    TickSeconds(world, 2.0);
    EXPECT_FLOAT_EQ(eng::Time::Now(), before);
    EXPECT_NEAR(eng::Time::UnscaledTime(), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(eng::Time::DeltaTime(), 0.0f);
    EXPECT_EQ(scaled->steps, 1);
    EXPECT_EQ(real->steps, 2);

    eng::Time::SetTimeScale(1.0f);
    // Eleven ticks make 1.1 scaled seconds, clearly past the wait, so rounding in the sum cannot
    // decide the result.
    TickSeconds(world, 1.05);
    EXPECT_EQ(scaled->steps, 2);
}

TEST(Routines, HalfTimeScaleDoublesTheWait) {
    eng::World world;
    Runner* r = world.CreateObject("r")->AddComponent<Runner>();
    eng::Time::SetTimeScale(0.5f);
    r->StartRoutine(r->Scaled(1.0f));
    // 19 ticks of 0.1 at half speed are 0.95 scaled seconds, just short of the wait; the two ticks
    // below bring it to 1.05.
    TickSeconds(world, 1.9);
    EXPECT_EQ(r->steps, 1);
    TickSeconds(world, 0.2);
    EXPECT_EQ(r->steps, 2);
}

TEST(Routines, StoppedByDeactivationDisableAndDestroy) {
    eng::World world;
    struct Case {
        const char* name;
        void (*stop)(eng::World&, Runner&);
    };
    const Case cases[] = {
        {"deactivate", [](eng::World&, Runner& r) { r.GetGameObject().SetActive(false); }},
        {"parent deactivated",
         [](eng::World& w, Runner& r) {
             // Only the parent is switched off; the runner's own active flag is untouched, so the
             // stop has to come through the hierarchy.
             eng::GameObject* parent = w.CreateObject("parent");
             r.GetTransform().SetParent(&parent->GetTransform());
             parent->SetActive(false);
         }},
        {"disable", [](eng::World&, Runner& r) { r.SetEnabled(false); }},
        {"destroy", [](eng::World& w, Runner& r) { w.Destroy(&r.GetGameObject()); }},
        {"stop all", [](eng::World&, Runner& r) { r.StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        Runner* r = world.CreateObject(c.name)->AddComponent<Runner>();
        // One case destroys the object. The reference then reads as none, which tells the checks
        // below not to touch r.
        eng::Ref<Runner> ref = r;
        // Five waits outlast the three ticks before the count is checked, so the routine cannot
        // have ended by itself.
        r->StartRoutine(r->Frames(5));
        world.Tick(0.01);
        int stepsBefore = r->steps;
        c.stop(world, *r);
        world.Tick(0.01);
        world.Tick(0.01);
        EXPECT_EQ(world.Routines().Count(), 0u) << c.name;
        if (ref) {
            EXPECT_EQ(r->steps, stepsBefore) << c.name;
            // Reactivating does not resume a stopped routine.
            r->GetGameObject().SetActive(true);
            // The cases switch off different flags, so both the object and the component are
            // turned on again.
            r->SetEnabled(true);
            world.Tick(0.01);
            EXPECT_EQ(r->steps, stepsBefore) << c.name;
        }
    }
}

TEST(Routines, CannotStartOnInactiveComponent) {
    eng::World world;
    Runner* r = world.CreateObject("r")->AddComponent<Runner>();
    r->GetGameObject().SetActive(false);
    // Calling Frames only creates the coroutine. Its body has not begun, so a refused start leaves
    // steps at 0.
    EXPECT_FALSE(r->StartRoutine(r->Frames(1)).IsValid());
    EXPECT_EQ(r->steps, 0);
}

TEST(Routines, WaitUntilPollsEachFrame) {
    struct Waiter : eng::Component {
        bool flag = false;
        bool done = false;
        eng::Routine Run() {
            // The lambda captures this, not the value of flag, so a later change to the member is
            // seen by the next poll.
            co_await eng::WaitUntil{[this] { return flag; }};
            done = true;
        }
    };
    eng::World world;
    Waiter* w = world.CreateObject("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Run());
    world.Tick(0.01);
    EXPECT_FALSE(w->done);
    w->flag = true;
    world.Tick(0.01);
    EXPECT_TRUE(w->done);
}

TEST(Time, MaximumDeltaCutsLongFrames) {
    eng::World world;
    world.Tick(5.0);
    // Game time sees the five-second frame cut to a third of a second, while the unscaled delta
    // keeps its full length.
    EXPECT_NEAR(eng::Time::DeltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(eng::Time::UnscaledDeltaTime(), 5.0f, 1e-6f);
    EXPECT_EQ(eng::Time::FrameCount(), 1);
}

}  // namespace

// A finished routine's frame is reused by the next one of its size, and
// frames of different sizes or beyond the kept sizes never share a block.
TEST(RoutineFrames, ReusedBySizeAndNeverShared) {
    void* small = eng::AllocateRoutineFrame(100);
    void* other = eng::AllocateRoutineFrame(300);
    EXPECT_NE(small, other);
    eng::FreeRoutineFrame(small, 100);
    EXPECT_EQ(eng::AllocateRoutineFrame(120), small);  // same 128-byte class
    void* fresh = eng::AllocateRoutineFrame(100);      // the class is empty again
    EXPECT_NE(fresh, small);
    void* big = eng::AllocateRoutineFrame(5000);
    // Touching the last byte lets a memory checker catch a block shorter than the size requested.
    static_cast<char*>(big)[4999] = 1;
    // small is in use again through the request for 120, so it is due one more free; 100 falls in
    // the same size class.
    for (auto [p, n] : {std::pair{small, 100}, {other, 300}, {fresh, 100}, {big, 5000}})
        eng::FreeRoutineFrame(p, static_cast<size_t>(n));

    // Routines started again and again run as before on reused frames.
    eng::World world;
    Runner* r = world.CreateObject("r")->AddComponent<Runner>();
    for (int i = 0; i < 3; ++i) {
        r->StartRoutine(r->Frames(1));
        world.Tick(0.01);
    }
    // Each round adds one step at the start and one on the tick, so three rounds make 6.
    EXPECT_EQ(r->steps, 6);
    EXPECT_EQ(world.Routines().Count(), 0u);
}
