/*
 * Tests shaking at two levels: ShakePath, which turns a seed and settings into an offset for any
 * time from 0 to 1, and the engine tweens that add such offsets to a starting position or
 * rotation. The path tests check bounds, repeatability, fading and odd settings by asking for
 * offsets directly. The tween tests tick an engine past the end and require the value to be back
 * exactly where it began. The shared random generator is reseeded where two runs have to match.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/tween/shake_path.h"
#include "engine/tween/tween_engine.h"

namespace eng {
namespace {

// Returns samples + 1 offsets, because both ends are included. The path is taken by value, so the
// caller's copy is not touched.
std::vector<glm::vec3> Sample(ShakePath path, int samples) {
    std::vector<glm::vec3> out;
    for (int i = 0; i <= samples; ++i) out.push_back(path.Offset(static_cast<float>(i) / samples));
    return out;
}

TEST(ShakePathTest, StartsAndEndsAtRestAndStaysWithinStrength) {
    const glm::vec3 strength{0.5f, 2.0f, 0.0f};
    ShakePath path(42, 1.0f, strength, 10.0f, 90.0f, false);
    // The point count is duration times vibrato: 1 s * 10 = 10.
    EXPECT_EQ(path.Points(), 10);
    for (const glm::vec3& o : Sample(path, 500)) {
        EXPECT_LE(std::abs(o.x), strength.x + 1e-5f);
        EXPECT_LE(std::abs(o.y), strength.y + 1e-5f);
        EXPECT_EQ(o.z, 0.0f);
    }
    EXPECT_EQ(path.Offset(0.0f), glm::vec3(0.0f));
    EXPECT_EQ(path.Offset(1.0f), glm::vec3(0.0f));
}

TEST(ShakePathTest, SameSeedGivesTheSameShakeHoweverItIsSampled) {
    ShakePath path(7, 0.5f, glm::vec3(1.0f), 20.0f, 45.0f, true);
    const std::vector<glm::vec3> fine = Sample(path, 1000);
    ShakePath coarse(7, 0.5f, glm::vec3(1.0f), 20.0f, 45.0f, true);
    // Skipping ahead must give bit-identical offsets, so an offset may depend on seed and time but
    // not on earlier calls. Both sides divide i by 1000 as floats, so the times match exactly.
    for (int i = 0; i <= 1000; i += 125) EXPECT_EQ(coarse.Offset(i / 1000.0f), fine[i]) << i;
    // Going back (a loop or a yoyo) replays the same offsets.
    for (int i = 1000; i >= 0; i -= 40) EXPECT_EQ(coarse.Offset(i / 1000.0f), fine[i]) << i;

    ShakePath other(8, 0.5f, glm::vec3(1.0f), 20.0f, 45.0f, true);
    EXPECT_NE(other.Offset(0.3f), fine[300]);
}

TEST(ShakePathTest, FadingOutShrinksLaterOffsets) {
    ShakePath path(3, 1.0f, glm::vec3(1.0f), 4.0f, 90.0f, true);
    ASSERT_EQ(path.Points(), 4);
    // Waypoint k sits at the end of segment k - 1, i.e. at k / 5.
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(glm::length(path.Offset(k / 5.0f)), (5.0f - k) / 4.0f, 1e-4f) << k;
}

TEST(ShakePathTest, ZeroRandomnessFlipsStraightBack) {
    ShakePath path(11, 1.0f, glm::vec3(1.0f), 3.0f, 0.0f, false);
    // Three waypoints make four segments, so the first two waypoints lie at 0.25 and 0.5.
    const glm::vec3 first = path.Offset(0.25f);
    const glm::vec3 second = path.Offset(0.5f);
    EXPECT_NEAR(glm::dot(glm::normalize(first), glm::normalize(second)), -1.0f, 1e-4f);
}

TEST(ShakePathTest, DegenerateSettingsStillGiveOneFiniteOffset) {
    ShakePath path(1, 0.3f, glm::vec3(0.1f), 0.0f, 500.0f, true);  // vibrato 0, as a scale pop
    EXPECT_EQ(path.Points(), 1);
    // The length is 0.1 and not 0.173, the length of the strength vector: strength scales a unit
    // direction axis by axis.
    EXPECT_NEAR(glm::length(path.Offset(0.5f)), 0.1f, 1e-5f);  // out to full strength at mid-time
    const float nanValue = std::nanf("");
    ShakePath nan(1, nanValue, glm::vec3(nanValue), nanValue, nanValue, false);
    EXPECT_EQ(nan.Points(), 1);
    EXPECT_EQ(nan.Offset(0.5f), glm::vec3(0.0f));
}

TEST(ShakeTweenTest, ReturnsExactlyToTheStartAndRepeatsFromTheSameSeed) {
    auto runShake = [](glm::vec3 base) {
        // Reseeding before each run is what lets the two trails be compared for equality.
        Random::Seed(1234);
        TweenEngine engine;
        glm::vec3 v = base;
        std::vector<glm::vec3> trail;
        engine
            .Shake([&v] { return v; }, [&v](const glm::vec3& x) { v = x; }, 0.3f, glm::vec3(0.1f), 0.0f,
                   90.0f, true)
            .SetDelay(0.3f)
            .OnUpdate([&] { trail.push_back(v); });
        // 40 ticks are about 0.67 s, past the 0.3 s delay plus the 0.3 s shake.
        for (int i = 0; i < 40; ++i) engine.Tick(1.0f / 60.0f, 1.0f / 60.0f);
        EXPECT_EQ(v, base);
        return trail;
    };
    const std::vector<glm::vec3> a = runShake(glm::vec3(1.0f));
    const std::vector<glm::vec3> b = runShake(glm::vec3(1.0f));
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    // Two trails that never left the start would also be equal, so movement is checked separately.
    bool moved = false;
    for (const glm::vec3& v : a) moved |= v != glm::vec3(1.0f);
    EXPECT_TRUE(moved);
}

TEST(ShakeTweenTest, RotationShakeTurnsAroundTheStartAndEndsOnIt) {
    TweenEngine engine;
    const glm::quat base = EulerToQuat({0.0f, 90.0f, 0.0f});
    glm::quat q = base;
    float largest = 0.0f;
    engine
        .ShakeRotation([&q] { return q; }, [&q](const glm::quat& x) { q = x; }, 0.5f,
                       glm::vec3(0.0f, 0.0f, 20.0f))
        .OnUpdate([&] { largest = std::max(largest, Angle(q, base)); });
    for (int i = 0; i < 40; ++i) engine.Tick(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(q, base);
    // The turn has to be visible, yet stay within the 20 degree strength apart from rounding.
    EXPECT_GT(largest, 1.0f);
    EXPECT_LE(largest, 20.0f + 1e-3f);
}

}  // namespace
}  // namespace eng
