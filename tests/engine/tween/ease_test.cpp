/*
 * Pins down the easing curves: known points on each curve, the exact values at both ends, and the
 * effect of the optional EaseParams. Two parameterised suites do the broad work, one over (ease,
 * time, expected) triples and one over a list of eases, while plain tests cover overshoot, elastic
 * shape and flash counts. EaseValue is called as a pure function, so the tests share no state and
 * can run in any order. Comparisons near the middle of a curve allow for rounding; those at the
 * ends do not.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace eng {
namespace {

// Turns the ease into the test's name suffix. gtest requires these to be unique and made of
// letters, digits and underscores, so EaseName has to return such a string for each listed ease.
std::string EaseParamName(const ::testing::TestParamInfo<Ease>& info) {
    return EaseName(info.param);
}

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// gtest finds this by argument-dependent lookup and prints it for a failing case; without it the
// struct would be shown as raw bytes.
void PrintTo(const EasePoint& p, std::ostream* os) {
    *os << EaseName(p.ease) << "(" << p.t << ")";
}

class EaseCurve : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EaseCurve, MatchesTheCurve) {
    const EasePoint& p = GetParam();
    EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f) << EaseName(p.ease) << " at " << p.t;
}

// Expected values follow from the formulas. An Out curve mirrors its In curve as 1 - In(1 - t):
// OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. An InOut curve runs the In curve at double speed
// and half height up to the middle: InOutQuad at 0.25 is 0.5 * 0.5 * 0.5 = 0.125.
INSTANTIATE_TEST_SUITE_P(
    Midpoints, EaseCurve,
    ::testing::Values(EasePoint{Ease::Linear, 0.5f, 0.5f}, EasePoint{Ease::Linear, 0.25f, 0.25f},
                      EasePoint{Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
                      EasePoint{Ease::OutSine, 0.5f, std::sqrt(0.5f)}, EasePoint{Ease::InOutSine, 0.5f, 0.5f},
                      EasePoint{Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) * 0.5f},
                      EasePoint{Ease::InQuad, 0.5f, 0.25f}, EasePoint{Ease::OutQuad, 0.5f, 0.75f},
                      EasePoint{Ease::OutQuad, 0.25f, 0.4375f}, EasePoint{Ease::InOutQuad, 0.25f, 0.125f},
                      EasePoint{Ease::InOutQuad, 0.75f, 0.875f}, EasePoint{Ease::InCubic, 0.5f, 0.125f},
                      EasePoint{Ease::OutCubic, 0.5f, 0.875f}, EasePoint{Ease::InOutCubic, 0.25f, 0.0625f},
                      EasePoint{Ease::InOutCubic, 0.75f, 0.9375f}, EasePoint{Ease::InQuart, 0.5f, 0.0625f},
                      EasePoint{Ease::OutQuart, 0.5f, 0.9375f}, EasePoint{Ease::InOutQuart, 0.5f, 0.5f},
                      EasePoint{Ease::InExpo, 0.5f, 0.03125f}, EasePoint{Ease::OutExpo, 0.5f, 0.96875f},
                      EasePoint{Ease::InOutExpo, 0.5f, 0.5f}, EasePoint{Ease::InBack, 0.5f, -0.0876975f},
                      EasePoint{Ease::OutBack, 0.5f, 1.0876975f}, EasePoint{Ease::InOutBack, 0.5f, 0.5f},
                      EasePoint{Ease::InBounce, 0.5f, 0.234375f}, EasePoint{Ease::OutBounce, 0.5f, 0.765625f},
                      EasePoint{Ease::InOutBounce, 0.5f, 0.5f}, EasePoint{Ease::InElastic, 0.5f, -0.015625f},
                      EasePoint{Ease::OutElastic, 0.5f, 1.015625f}, EasePoint{Ease::InOutElastic, 0.5f, 0.5f},
                      EasePoint{Ease::InFlash, 0.5f, 0.25f}, EasePoint{Ease::OutFlash, 0.5f, 0.75f},
                      EasePoint{Ease::InOutFlash, 0.5f, 0.5f}),
    [](const auto& info) {
        // The index keeps names unique, since some eases, such as Linear, are listed at more than
        // one time.
        return std::string(EaseName(info.param.ease)) + "_" + std::to_string(info.index);
    });

class EaseEnds : public ::testing::TestWithParam<Ease> {};

// Tweens rely on these being exact, so the last frame lands on the end value.
TEST_P(EaseEnds, StartAtExactlyZeroAndEndAtExactlyOne) {
    const Ease ease = GetParam();
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
    // Times outside 0 to 1 clamp to the nearer end, and NaN counts as the start.
    EXPECT_EQ(EaseValue(ease, -3.0f), 0.0f);
    EXPECT_EQ(EaseValue(ease, 7.0f), 1.0f);
    EXPECT_EQ(EaseValue(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST_P(EaseEnds, IsContinuousNearTheEnds) {
    const Ease ease = GetParam();
    // Catches a curve whose ends are special-cased to be exact but which jumps right beside them.
    EXPECT_NEAR(EaseValue(ease, 1e-4f), 0.0f, 0.01f);
    EXPECT_NEAR(EaseValue(ease, 1.0f - 1e-4f), 1.0f, 0.01f);
}

// The list is written by hand, so a new ease gets these checks only once it is added here.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseEnds,
                         ::testing::Values(Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine,
                                           Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                                           Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
                                           Ease::InOutQuart, Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
                                           Ease::InBack, Ease::OutBack, Ease::InOutBack, Ease::InBounce,
                                           Ease::OutBounce, Ease::InOutBounce, Ease::InElastic,
                                           Ease::OutElastic, Ease::InOutElastic, Ease::InFlash,
                                           Ease::OutFlash, Ease::InOutFlash),
                         EaseParamName);

TEST(EaseParamsTest, OvershootAndElasticShapeFollowTheirParameters) {
    EaseParams none;
    none.overshoot = 0.0f;
    // With overshoot s, OutBack is 1 + (s + 1)(t - 1)^3 + s(t - 1)^2. At s = 0 this leaves 1 + (t
    // - 1)^3, which is OutCubic: 0.875 at t = 0.5.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, none), EaseValue(Ease::OutCubic, 0.5f), 1e-6f);

    EaseParams strong;
    strong.overshoot = 3.0f;
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f, strong), EaseValue(Ease::OutBack, 0.7f));

    EaseParams bad;  // out-of-range elastic settings fall back to sane ones
    bad.amplitude = 0.0f;
    bad.period = -1.0f;
    EXPECT_TRUE(std::isfinite(EaseValue(Ease::OutElastic, 0.3f, bad)));
    EXPECT_EQ(EaseValue(Ease::OutElastic, 0.3f, bad), EaseValue(Ease::OutElastic, 0.3f));
}

TEST(EaseParamsTest, FlashesAlternateAndAnEvenCountEndsAtTheStart) {
    EaseParams three;
    three.flashes = 3;
    // Three flashes cut the time into three equal legs that go up, down and up again, so the value
    // peaks at 1/3, is back at 0 at 2/3 and ends on 1.
    EXPECT_NEAR(EaseValue(Ease::InOutFlash, 1.0f / 3.0f, three), 1.0f, 1e-5f);
    EXPECT_NEAR(EaseValue(Ease::InOutFlash, 2.0f / 3.0f, three), 0.0f, 1e-5f);
    EXPECT_EQ(EaseValue(Ease::InOutFlash, 1.0f, three), 1.0f);

    EaseParams two;
    two.flashes = 2;
    // With two legs the peak is at half time and the second leg returns to 0. An even count is
    // therefore the exception to the rule that an ease ends at one.
    EXPECT_NEAR(EaseValue(Ease::InFlash, 0.5f, two), 1.0f, 1e-5f);
    EXPECT_EQ(EaseValue(Ease::InFlash, 1.0f, two), 0.0f);

    EaseParams zero;  // counts below one behave as a single pass
    zero.flashes = 0;
    EXPECT_EQ(EaseValue(Ease::OutFlash, 0.3f, zero), EaseValue(Ease::OutFlash, 0.3f));
}

}  // namespace
}  // namespace eng
