/*
 * Covers the tween engine end to end: end values, easing, delays, loops, killing, completing, bad
 * input and slot reuse, then callbacks that change the set of tweens during a tick. Time passes
 * only when a test calls Tick, so the results do not depend on the clock. The fixture provides an
 * engine, a float to animate and counters fed by callbacks, and most tests start a tween through
 * TweenValue, advance time and compare. Tweens belong to the engine, and a TweenHandle merely
 * refers to one, so dropping a handle does not stop its tween.
 */
#include "engine/tween/tween_engine.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/rotation.h"

namespace eng {
namespace {

// Ticks `seconds` in whole steps of `step`.
void Advance(TweenEngine& engine, float seconds, float step = 1.0f / 60.0f, bool unscaledOnly = false) {
    // Rounds to whole ticks, so the time that really passes can differ from the request: 0.05 s in
    // steps of 0.023 is 2 ticks, or 0.046 s. With unscaledOnly the scaled delta is 0, as when the
    // game is paused.
    const long steps = std::lround(seconds / step);
    for (long i = 0; i < steps; ++i) engine.Tick(unscaledOnly ? 0.0f : step, step);
}

class TweenEngineTest : public ::testing::Test {
protected:
    TweenEngine engine;
    float value = 0.0f;
    int completes = 0;
    int kills = 0;
    int updates = 0;

    // Starts a tween from the current value with all three counters attached. Setting a callback
    // again replaces the one given here, so a test that passes its own must do any counting
    // itself.
    TweenHandle TweenValue(float end, float duration) {
        return engine.Float(&value, end, duration)
            .OnComplete([this] { ++completes; })
            .OnKill([this] { ++kills; })
            .OnUpdate([this] { ++updates; });
    }
};

// Values whose differences are not exact in binary, so a lerp that is not
// exact at t = 1 shows up.
class EndValueByEase : public TweenEngineTest, public ::testing::WithParamInterface<Ease> {};

TEST_P(EndValueByEase, EndsExactlyOnTheEndValueAndCompletesOnce) {
    value = 0.1f;
    TweenHandle h = TweenValue(0.3f, 0.7f).SetEase(GetParam());
    // 30 ticks reach 0.69 s, just short of the 0.7 s duration; the two ticks further down reach
    // 0.736 s and cross the end.
    Advance(engine, 0.69f, 0.023f);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(h.IsActive());
    Advance(engine, 0.05f, 0.023f);
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(h.IsActive());

    value = 5.0f;  // finished tweens leave the value alone
    Advance(engine, 1.0f);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(engine.ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Eases, EndValueByEase,
                         ::testing::Values(Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::InCubic,
                                           Ease::OutBack, Ease::OutBounce, Ease::OutElastic,
                                           Ease::InOutFlash),
                         [](const auto& info) { return std::string(EaseName(info.param)); });

TEST_F(TweenEngineTest, EveryValueTypeEndsExactlyOnItsEnd) {
    glm::vec2 v2{0.1f, 0.7f};
    glm::vec3 v3{0.1f, 0.2f, 0.7f};
    glm::vec4 colour{0.9f, 0.1f, 0.3f, 1.0f};
    glm::quat q{1.0f, 0.0f, 0.0f, 0.0f};
    const glm::quat qEnd = EulerToQuat({10.0f, 195.0f, -13.0f});
    float written = 0.0f;
    engine.Vec2(&v2, {0.3f, -0.1f}, 0.5f);
    engine.Vec3(&v3, {0.3f, 1.1f, -0.7f}, 0.5f).SetEase(Ease::OutBack);
    engine.Vec4(&colour, {0.9f, 0.1f, 0.3f, 0.0f}, 0.5f);
    engine.Quat(&q, qEnd, 0.5f).SetEase(Ease::OutElastic);
    engine.Float(0.1f, 0.7f, 0.5f, [&written](float v) { written = v; });
    // 9 ticks of 0.07 s make 0.63 s. The 0.5 s end falls between the 7th and 8th tick, so each
    // type has to land on its end value from an overshooting step.
    Advance(engine, 0.6f, 0.07f);
    EXPECT_EQ(v2, glm::vec2(0.3f, -0.1f));
    EXPECT_EQ(v3, glm::vec3(0.3f, 1.1f, -0.7f));
    EXPECT_EQ(colour, glm::vec4(0.9f, 0.1f, 0.3f, 0.0f));
    EXPECT_EQ(q, qEnd);
    EXPECT_EQ(written, 0.7f);
}

TEST_F(TweenEngineTest, MovesAlongTheEaseInBetween) {
    TweenValue(10.0f, 1.0f).SetEase(Ease::InQuad);
    Advance(engine, 0.5f, 0.1f);
    // InQuad at half time is 0.25, and 0.25 * 10 = 2.5. OnUpdate ran once for each of the 5 ticks.
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_EQ(updates, 5);
}

TEST_F(TweenEngineTest, DefaultEaseIsOutQuadAndCanBeChanged) {
    TweenValue(1.0f, 1.0f);
    Advance(engine, 0.5f, 0.5f);
    // OutQuad at half time gives 0.75, where Linear would give 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-5f);

    engine.SetDefaultEase(Ease::Linear);
    float other = 0.0f;
    engine.Float(&other, 1.0f, 1.0f);
    Advance(engine, 0.25f, 0.25f);
    EXPECT_NEAR(other, 0.25f, 1e-5f);
}

TEST_F(TweenEngineTest, RotationsTakeTheShortestTurn) {
    glm::quat q = EulerToQuat({0.0f, 90.0f, 0.0f});
    engine.Quat(&q, EulerToQuat({0.0f, -13.0f, 0.0f}), 1.0f).SetEase(Ease::Linear);
    // Linear easing puts the halfway point at 90 - 51.5 = 38.5 degrees.
    Advance(engine, 0.5f, 0.5f);
    // Halfway through the 103 degree turn, not the 257 degree one.
    EXPECT_NEAR(Angle(q, EulerToQuat({0.0f, 38.5f, 0.0f})), 0.0f, 0.05f);
}

TEST_F(TweenEngineTest, DelayHoldsTheStartAndItsLeftoverTimeCounts) {
    value = 2.0f;
    TweenHandle h = TweenValue(4.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    value = 3.0f;  // the start is read when the delay ends, not at creation
    Advance(engine, 0.4f, 0.1f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(h.HasStarted());
    EXPECT_EQ(updates, 0);
    engine.Tick(0.35f, 0.35f);  // 0.1 s of delay left, 0.25 s of tween
    EXPECT_TRUE(h.HasStarted());
    // A quarter of the way from 3, the start read when the delay ended, to 4.
    EXPECT_NEAR(value, 3.25f, 1e-5f);
    EXPECT_NEAR(h.Elapsed(), 0.25f, 1e-5f);
    h.SetDelay(5.0f);  // too late to matter
    Advance(engine, 0.75f, 0.25f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenEngineTest, KillLeavesTheValueAndSkipsOnComplete) {
    TweenHandle h = TweenValue(1.0f, 1.0f);
    Advance(engine, 0.5f, 0.1f);
    const float midway = value;
    h.Kill();
    h.Kill();  // a second kill is a no-op
    Advance(engine, 1.0f);
    EXPECT_EQ(value, midway);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenEngineTest, KillWithCompleteJumpsToTheEndEvenDuringTheDelay) {
    std::vector<std::string> order;
    value = 1.0f;
    TweenHandle h = engine.Float(&value, 9.0f, 1.0f)
                        .SetDelay(3.0f)
                        .OnUpdate([&] { order.push_back("update"); })
                        .OnComplete([&] { order.push_back("complete"); })
                        .OnKill([&] { order.push_back("kill"); });
    Advance(engine, 0.5f);
    // The delay has 2.5 s left, so nothing has been written yet. Completing writes the end value
    // and reports a single update, then completion, then the kill.
    h.Complete();
    EXPECT_EQ(value, 9.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "complete", "kill"}));
}

TEST_F(TweenEngineTest, KillAndCompleteByTargetTouchOnlyThatTarget) {
    int keyA = 0;
    int keyB = 0;
    float a1 = 0.0f;
    float a2 = 0.0f;
    float b = 0.0f;
    int aCompletes = 0;
    // Tweens made from a setter are given a target explicitly here. The addresses of the two ints
    // serve purely as identities; the ints are never read.
    auto setter = [](float* p) { return [p](float v) { *p = v; }; };
    engine.Float(0.0f, 1.0f, 1.0f, setter(&a1)).SetTarget(&keyA).OnComplete([&] { ++aCompletes; });
    engine.Float(0.0f, 2.0f, 1.0f, setter(&a2)).SetTarget(&keyA).OnComplete([&] { ++aCompletes; });
    engine.Float(0.0f, 3.0f, 1.0f, setter(&b)).SetTarget(&keyB);
    Advance(engine, 0.1f, 0.1f);

    EXPECT_TRUE(engine.IsTweening(&keyA));
    // Complete and Kill return how many tweens they ended. Completed tweens are gone afterwards,
    // which is why killing the same key finds 0.
    EXPECT_EQ(engine.Complete(&keyA), 2);
    EXPECT_EQ(a1, 1.0f);
    EXPECT_EQ(a2, 2.0f);
    EXPECT_EQ(aCompletes, 2);
    EXPECT_FALSE(engine.IsTweening(&keyA));
    EXPECT_TRUE(engine.IsTweening(&keyB));

    EXPECT_EQ(engine.Kill(&keyA), 0);
    EXPECT_EQ(engine.Kill(nullptr), 0);  // untargeted tweens are not "the null target"
    EXPECT_EQ(engine.Kill(&keyB), 1);
    EXPECT_LT(b, 3.0f);
    EXPECT_EQ(engine.ActiveCount(), 0u);
}

TEST_F(TweenEngineTest, KillAllEndsEverything) {
    float x = 0.0f;
    TweenValue(1.0f, 1.0f);
    engine.Float(&x, 1.0f, 2.0f).SetDelay(1.0f);
    engine.Timer(5.0f);
    Advance(engine, 0.1f);
    // The count includes the tween still in its delay and the bare timer. Passing true completes
    // them, so x reaches 1 without ever having started.
    EXPECT_EQ(engine.KillAll(true), 3);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(engine.ActiveCount(), 0u);
}

TEST_F(TweenEngineTest, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesRunOn) {
    float real = 0.0f;
    TweenValue(1.0f, 1.0f);
    TweenHandle unscaled = engine.Float(&real, 1.0f, 1.0f).SetUnscaled();
    Advance(engine, 0.3f, 0.1f);
    const float frozen = value;
    // 20 ticks with a scaled delta of 0: the ordinary tween holds its value while the unscaled one
    // runs out its remaining 0.7 s.
    Advance(engine, 2.0f, 0.1f, /*unscaledOnly=*/true);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(real, 1.0f);
    EXPECT_FALSE(unscaled.IsActive());
    // The frozen tween resumes with the 0.3 s it had already played, so 0.7 s more finishes it.
    Advance(engine, 0.7f, 0.1f);
    EXPECT_EQ(value, 1.0f);
}

// One loop setting and what to expect `at` seconds after the start. Passes last 1 s and are
// linear, so the fraction of a second is the position within a pass.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float at;
    float expected;
    bool active;
};

void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class Loops : public TweenEngineTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, ValueFollowsTheLoopMode) {
    const LoopCase& c = GetParam();
    TweenHandle h = TweenValue(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    Advance(engine, c.at, 0.05f);
    EXPECT_NEAR(value, c.expected, 1e-4f);
    EXPECT_EQ(h.IsActive(), c.active);
    // OnComplete belongs to the whole run of loops, not to each pass, so it must still be 0 while
    // passes remain.
    EXPECT_EQ(completes, c.active ? 0 : 1);
}

// At 1.25 s the second pass is a quarter done: Restart gives 0.25, while Yoyo runs backwards and
// gives 0.75. At 100.25 s an even number of passes is behind it, so Yoyo is going forwards again
// at 0.25. Two Yoyo passes finish at the start, three at the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Loops,
    ::testing::Values(LoopCase{"RestartSecondPass", 3, LoopType::Restart, 1.25f, 0.25f, true},
                      LoopCase{"YoyoGoingBack", 3, LoopType::Yoyo, 1.25f, 0.75f, true},
                      LoopCase{"YoyoEvenEndsAtStart", 2, LoopType::Yoyo, 2.5f, 0.0f, false},
                      LoopCase{"YoyoOddEndsAtEnd", 3, LoopType::Yoyo, 3.5f, 1.0f, false},
                      LoopCase{"RestartEnds", 2, LoopType::Restart, 2.5f, 1.0f, false},
                      LoopCase{"Forever", -1, LoopType::Yoyo, 100.25f, 0.25f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenEngineTest, EndlessLoopCompletesOnRequestAtItsEnd) {
    TweenHandle h = TweenValue(1.0f, 1.0f).SetLoops(0, LoopType::Yoyo);
    Advance(engine, 1.5f);
    // At 1.5 s a yoyo is on its way back; completing must jump to the end value rather than to the
    // start it was heading for.
    h.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenEngineTest, TimerWaitsItsDurationThenCompletes) {
    engine.Timer(1.3f).OnComplete([this] { ++completes; });
    // 129 ticks stop at 1.29 s, just before the timer is due; two more pass 1.3 s.
    Advance(engine, 1.29f, 0.01f);
    EXPECT_EQ(completes, 0);
    Advance(engine, 0.02f, 0.01f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenEngineTest, BadInputsGiveNoTweenOrSafeTimes) {
    // A null pointer, an empty getter and an empty setter each yield a handle that is not active,
    // and none of them takes up a slot in the engine.
    EXPECT_FALSE(engine.Float(static_cast<float*>(nullptr), 1.0f, 1.0f).IsActive());
    EXPECT_FALSE(engine
                     .Float(
                         FloatGetter{}, [](float) {}, 1.0f, 1.0f)
                     .IsActive());
    EXPECT_FALSE(engine.Vec3(glm::vec3(0.0f), glm::vec3(1.0f), 1.0f, Vec3Setter{}).IsActive());
    TweenHandle none;
    none.Kill(true);  // a default handle does nothing
    EXPECT_FALSE(none.SetDelay(1.0f).IsActive());
    EXPECT_EQ(engine.ActiveCount(), 0u);

    // Zero, negative and NaN durations finish on the next tick.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float duration : {0.0f, -2.0f, nan}) {
        value = 0.0f;
        completes = 0;
        TweenValue(1.0f, duration).SetDelay(nan);
        // Even a tick of zero length finishes these, which also shows that the NaN delay counts as
        // no delay.
        engine.Tick(0.0f, 0.0f);
        EXPECT_EQ(value, 1.0f) << duration;
        EXPECT_EQ(completes, 1) << duration;
    }

    // Starts from the 1.0 left by the loop above.
    TweenValue(2.0f, 1.0f).SetEase(Ease::Linear);
    // A NaN, negative or infinite delta is ignored rather than added to the elapsed time, which it
    // would spoil for good. The normal tick afterwards moves the value from 1 to 1.5, as if they
    // had not happened.
    engine.Tick(nan, nan);
    engine.Tick(-1.0f, -1.0f);
    engine.Tick(std::numeric_limits<float>::infinity(), 0.0f);
    EXPECT_EQ(value, 1.0f);  // none of those advanced it
    engine.Tick(0.5f, 0.5f);
    EXPECT_NEAR(value, 1.5f, 1e-5f);
}

TEST_F(TweenEngineTest, OldHandleDoesNotReachTheTweenThatReusedItsSlot) {
    TweenHandle old = TweenValue(1.0f, 0.1f);
    Advance(engine, 0.2f);
    float other = 0.0f;
    TweenHandle fresh = engine.Float(&other, 1.0f, 1.0f);
    // The test depends on the slot being reused: with different ids the old handle could not be
    // mistaken for the new one. As the ids are equal, a handle needs more than its id to tell that
    // its tween is gone.
    ASSERT_EQ(fresh.Id(), old.Id());
    old.Kill();
    old.SetDelay(10.0f);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(fresh.HasStarted());
    // Had the old handle's 10 s delay reached the new tween, it would not have started by now.
    Advance(engine, 0.1f);
    EXPECT_TRUE(fresh.HasStarted());
}

TEST_F(TweenEngineTest, PoolGrowsWhenEverySlotIsBusy) {
    // Begins with far fewer slots than the 1000 tweens added, so the pool has to grow while
    // earlier tweens are live and lose none of them.
    TweenEngine small(8);
    std::vector<float> values(1000, 0.0f);
    for (float& v : values) small.Float(&v, 1.0f, 0.5f);
    EXPECT_EQ(small.ActiveCount(), 1000u);
    EXPECT_GE(small.Capacity(), 1000u);
    Advance(small, 0.5f);
    for (float v : values) ASSERT_EQ(v, 1.0f);
    EXPECT_EQ(small.ActiveCount(), 0u);
}

// Callbacks that change the set of tweens while the engine ticks ------------

TEST_F(TweenEngineTest, ChainedTweenStartedOnCompleteBeginsOnTheNextTick) {
    float second = 0.0f;
    TweenHandle next;
    // Replaces the fixture's OnComplete, hence the increment in here.
    TweenValue(1.0f, 0.1f).OnComplete([&] {
        ++completes;
        next = engine.Float(&second, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    Advance(engine, 0.1f, 0.1f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(next.IsActive());
    EXPECT_EQ(second, 0.0f);  // not advanced by the tick that created it
    Advance(engine, 0.5f, 0.5f);
    EXPECT_NEAR(second, 0.5f, 1e-5f);
}

TEST_F(TweenEngineTest, TweenKillingItselfFromOnUpdateStopsCleanly) {
    // Declared before the tween because the callback captures it by reference; it is assigned
    // before the first tick can run that callback.
    TweenHandle self;
    self = TweenValue(1.0f, 1.0f).OnUpdate([&] {
        ++updates;
        if (updates == 3) self.Kill();
    });
    Advance(engine, 2.0f, 0.1f);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completes, 0);
    // The fixture's OnKill is still attached and fires once, even though the kill came from inside
    // the tween's own update.
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(engine.ActiveCount(), 0u);
}

TEST_F(TweenEngineTest, OnUpdateMayReplaceItself) {
    int later = 0;
    TweenHandle self;
    // The first of 5 ticks runs the outer callback, which installs the inner one; the other 4 run
    // the inner one. The outer callback is replaced while it is still executing.
    self = TweenValue(1.0f, 1.0f).OnUpdate([&] { self.OnUpdate([&] { ++later; }); });
    Advance(engine, 0.5f, 0.1f);
    EXPECT_EQ(later, 4);
}

TEST_F(TweenEngineTest, CallbackKillingALaterTweenKeepsItFromAdvancing) {
    float second = 0.0f;
    TweenHandle victim;
    // The victim is created after this tween and would get its turn later in the same tick, so a
    // kill has to take effect at once and not at the end of the tick.
    TweenValue(1.0f, 0.1f).OnComplete([&] { victim.Kill(); });
    victim = engine.Float(&second, 1.0f, 1.0f);
    Advance(engine, 0.1f, 0.1f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(second, 0.0f);
}

TEST_F(TweenEngineTest, CallbackKillingEverythingAndRestartingDuringTick) {
    std::vector<float> values(20, 0.0f);
    for (float& v : values) engine.Float(&v, 1.0f, 1.0f);
    float restarted = 0.0f;
    TweenValue(1.0f, 0.1f).OnComplete([&] {
        // Ends the 20 other tweens in the middle of the tick, while the completing tween is still
        // in its own callback. The tween started next must survive, which leaves exactly one
        // active.
        engine.KillAll();
        engine.Float(&restarted, 1.0f, 0.2f);
    });
    Advance(engine, 0.1f, 0.1f);
    EXPECT_EQ(engine.ActiveCount(), 1u);
    Advance(engine, 0.2f, 0.1f);
    EXPECT_EQ(restarted, 1.0f);
}

TEST_F(TweenEngineTest, CallbackThatGrowsThePoolDuringTick) {
    TweenEngine small(4);
    std::vector<float> values(600, 0.0f);
    int callbacks = 0;
    float x = 0.0f;
    small.Float(&x, 1.0f, 1.0f).OnUpdate([&] {
        // Adds 600 tweens to a pool of 4 on the first update only. The pool grows while one of its
        // own tweens is being updated, and that tween must still run on to its end.
        if (callbacks++ == 0)
            for (float& v : values) small.Float(&v, 1.0f, 0.5f);
    });
    Advance(small, 1.0f, 0.1f);
    EXPECT_EQ(x, 1.0f);
    for (float v : values) ASSERT_EQ(v, 1.0f);
}

TEST_F(TweenEngineTest, OnKillMayStartATweenOnTheTargetBeingKilled) {
    int key = 0;
    float x = 0.0f;
    engine.Float(0.0f, 1.0f, 1.0f, [&x](float v) { x = v; }).SetTarget(&key).OnKill([&] {
        engine.Float(5.0f, 6.0f, 1.0f, [&x](float v) { x = v; }).SetTarget(&key);
    });
    // Returns 1, not 2: a tween started by OnKill on the same target is neither counted nor killed
    // by the call in progress.
    EXPECT_EQ(engine.Kill(&key), 1);
    EXPECT_TRUE(engine.IsTweening(&key));  // the new one survives the kill that started it
}

TEST_F(TweenEngineTest, NestedTickFromACallbackIsIgnored) {
    TweenValue(1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([this] { engine.Tick(0.5f, 0.5f); });
    engine.Tick(0.1f, 0.1f);
    // If the inner tick counted, the value would go beyond 0.1, and each update would set off
    // another tick from within itself.
    EXPECT_NEAR(value, 0.1f, 1e-6f);
}

}  // namespace
}  // namespace eng
