/*
 * Checks how a curve turns sorted keys into a value for a given time. A key is written as time,
 * value, slope coming in and slope going out; slopes left out count as flat. Between two keys the
 * curve follows a Hermite segment built from the left key's outgoing and the right key's incoming
 * slope, while outside the keys it holds the end values. Keys may be added or loaded in any order,
 * since the curve sorts them itself. Expected numbers are worked out by hand or from a known
 * cubic, not copied from the evaluator.
 */
#include "engine/math/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace eng {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(AnimationCurve, EmptyIsZeroAndOneKeyIsItsValueEverywhere) {
    const AnimationCurve empty;
    const AnimationCurve single{{2.0f, 7.5f, 3.0f, -4.0f}};
    // NaN is in the list because it compares false with everything, so a search through the keys
    // could run astray on it.
    for (float t : {-100.0f, 0.0f, 2.0f, 2.5f, 1e9f, kNaN}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(empty.Evaluate(t), 0.0f);
        EXPECT_EQ(single.Evaluate(t), 7.5f);
    }
}

TEST(AnimationCurve, ReproducesACubicFromItsValuesAndSlopes) {
    // Hermite segments are exact for cubics, so a wrong basis or a missing
    // span factor on the tangents shows up as a mismatch. Spans 1.5 and 0.5.
    auto f = [](float t) { return t * t * t - 2.0f * t * t + t + 1.0f; };
    // The exact derivative of f. It is given as both slopes of each key, so neighbouring segments
    // join smoothly.
    auto slope = [](float t) { return 3.0f * t * t - 4.0f * t + 1.0f; };
    AnimationCurve curve;
    for (float t : {-1.0f, 0.5f, 1.0f}) curve.AddKey({t, f(t), slope(t), slope(t)});
    // The step is 1/16, which a float holds exactly, so the loop lands on all three keys and ends
    // at 1 without drift.
    for (float t = -1.0f; t <= 1.0f; t += 0.0625f) {
        EXPECT_NEAR(curve.Evaluate(t), f(t), 1e-5f) << t;
    }
}

TEST(AnimationCurve, KnownValuesOfTheHelpersAndFlatKeys) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time, expected;
    };
    // Keys without slopes are flat, so each segment is an ease and its middle is the average: 0.4
    // lies half way from 0 to 0.8 and gives (1 + 0.5) / 2 = 0.75.
    const AnimationCurve falloff{{0.0f, 1.0f}, {0.8f, 0.5f}, {1.0f, 0.0f}};
    // The ease follows 3u^2 - 2u^3, where u is the fraction of the span. A quarter gives 0.1875 -
    // 0.03125 = 0.15625, and the shifted case gives 10 + 10 * 0.15625 = 11.5625. A line given
    // backwards is the same line, and one with no span takes its second value, 6, instead of
    // dividing by zero.
    const Case cases[] = {
        {"ease quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease three quarters", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.75f, 0.84375f},
        {"ease shifted and scaled", AnimationCurve::EaseInOut(2, 10, 4, 20), 2.5f, 11.5625f},
        {"ease falling", AnimationCurve::EaseInOut(0, 4, 2, 0), 1.5f, 0.625f},
        {"linear", AnimationCurve::Linear(1, 2, 3, 6), 1.5f, 3.0f},
        {"linear three quarters", AnimationCurve::Linear(1, 2, 3, 6), 2.5f, 5.0f},
        {"linear given backwards", AnimationCurve::Linear(3, 6, 1, 2), 2.0f, 4.0f},
        {"linear zero span", AnimationCurve::Linear(1, 2, 1, 6), 1.0f, 6.0f},
        {"constant", AnimationCurve::Constant(0, 1, 7), 0.3f, 7.0f},
        {"falloff at key", falloff, 0.8f, 0.5f},
        {"falloff first half", falloff, 0.4f, 0.75f},
        {"falloff second half", falloff, 0.9f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-6f);
    }
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideTheKeys) {
    // Steep end tangents must not extrapolate.
    const AnimationCurve curve{{1.0f, 3.0f, 50.0f, 50.0f}, {2.0f, -1.0f, -50.0f, -50.0f}};
    struct Case {
        float time, expected;
    };
    // Infinite times act as very early or very late ones, and NaN takes the first key's value. The
    // results are compared exactly, since a held value needs no arithmetic.
    const Case cases[] = {{-1e9f, 3.0f},   {0.999f, 3.0f}, {1.0f, 3.0f},  {2.0f, -1.0f},
                          {2.001f, -1.0f}, {kInf, -1.0f},  {-kInf, 3.0f}, {kNaN, 3.0f}};
    for (const Case& c : cases) EXPECT_EQ(curve.Evaluate(c.time), c.expected) << c.time;
}

TEST(AnimationCurve, KeepsKeysSortedAndPassesThroughThem) {
    AnimationCurve curve;
    // AddKey returns the index where the key ended up. Time 0 goes in front of time 2 and gets 0,
    // and time 1 later goes between them and gets 1, so earlier indices can shift.
    EXPECT_EQ(curve.AddKey({2.0f, 20.0f, 1.0f, 1.0f}), 0);
    EXPECT_EQ(curve.AddKey({0.0f, 0.0f, 5.0f, 5.0f}), 0);
    EXPECT_EQ(curve.AddKey({3.0f, -4.0f, 0.0f, 0.0f}), 2);
    EXPECT_EQ(curve.AddKey({1.0f, 9.0f, -2.0f, 3.0f}), 1);
    // A time that cannot be sorted is refused with -1, and the curve keeps its four keys.
    EXPECT_EQ(curve.AddKey({kNaN, 1.0f}), -1);
    EXPECT_EQ(curve.AddKey({kInf, 1.0f}), -1);

    ASSERT_EQ(curve.Length(), 4u);
    const float times[] = {0.0f, 1.0f, 2.0f, 3.0f};
    const float values[] = {0.0f, 9.0f, 20.0f, -4.0f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(curve.Keys()[i].time, times[i]);
        // At its own time a key must return its value exactly, whatever its slopes are.
        EXPECT_EQ(curve.Evaluate(times[i]), values[i]);
    }

    // Loaded keys arrive in any order; non-finite times are dropped.
    const AnimationCurve loaded(
        std::vector<Keyframe>{{3.0f, -4.0f}, {kNaN, 8.0f}, {0.0f, 0.0f}, {2.0f, 20.0f}});
    ASSERT_EQ(loaded.Length(), 3u);
    EXPECT_EQ(loaded.Keys()[0].time, 0.0f);
    EXPECT_EQ(loaded.Keys()[2].time, 3.0f);
    EXPECT_EQ(loaded.Evaluate(2.0f), 20.0f);
}

TEST(AnimationCurve, KeysSharingATimeMakeAJump) {
    AnimationCurve curve{{0.0f, 0.0f}, {1.0f, 5.0f}, {2.0f, 0.0f}};
    // A key at a time already taken goes after the existing one, hence index 2. The segment
    // between the two has no length and must not be evaluated.
    EXPECT_EQ(curve.AddKey({1.0f, 10.0f}), 2);
    EXPECT_NEAR(curve.Evaluate(0.999f), 5.0f, 1e-3f);
    // At the shared time the later key wins. Just before it the curve still approaches 5, and just
    // after it starts from 10.
    EXPECT_EQ(curve.Evaluate(1.0f), 10.0f);
    EXPECT_NEAR(curve.Evaluate(1.001f), 10.0f, 1e-3f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 5.0f, 1e-6f);
}

TEST(AnimationCurve, InAndOutTangentsShapeTheirOwnSides) {
    // A broken key: rising at slope 2 into it, falling at slope -1 out of it.
    const AnimationCurve curve{
        {0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 2.0f, 2.0f, -1.0f}, {3.0f, 0.0f, -1.0f, 0.0f}};
    // A small step for one-sided slopes. The tolerance of 1e-2 leaves room for the curve's bend
    // within the step and for float rounding.
    const float h = 1e-3f;
    // The left side must show the incoming slope and the right side the outgoing one. Mixing up
    // the two would swap 2 and -1.
    EXPECT_NEAR((curve.Evaluate(1.0f) - curve.Evaluate(1.0f - h)) / h, 2.0f, 1e-2f);
    EXPECT_NEAR((curve.Evaluate(1.0f + h) - curve.Evaluate(1.0f)) / h, -1.0f, 1e-2f);
    EXPECT_NEAR((curve.Evaluate(h) - curve.Evaluate(0.0f)) / h, 2.0f, 1e-2f);

    // Segment 0..1 with matching tangents 2 is the straight line 2t.
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, 1e-6f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    // One infinite slope on either end of a segment is enough to make it a step, and its sign does
    // not matter: the first curve has it going out, the second coming in.
    const AnimationCurve stepOut{{0.0f, 1.0f, 0.0f, kInf}, {1.0f, 3.0f}, {2.0f, 5.0f}};
    const AnimationCurve stepIn{{0.0f, 1.0f}, {1.0f, 3.0f, -kInf, 0.0f}};
    EXPECT_EQ(stepOut.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(stepOut.Evaluate(0.999f), 1.0f);
    // The step ends exactly at the next key. The segment after it has finite slopes and is a
    // normal ease again, so its middle is (3 + 5) / 2 = 4.
    EXPECT_EQ(stepOut.Evaluate(1.0f), 3.0f);
    EXPECT_NEAR(stepOut.Evaluate(1.5f), 4.0f, 1e-6f);
    EXPECT_EQ(stepIn.Evaluate(0.5f), 1.0f);
}

}  // namespace
}  // namespace eng
