/*
 * Pins down the random generator at three levels: its raw 32-bit stream, the mapping of those bits
 * to int and float ranges, and the shapes and rotations built from them. Generators here get fixed
 * seeds, so the statistical checks give the same result on each run and their tolerances cannot
 * fail now and then. Random wraps one shared instance, whose state outlives a test, so its test
 * seeds it before drawing. Sequence comparisons depend on both sides making the same calls in the
 * same order.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <climits>
#include <cmath>
#include <vector>

namespace eng {
namespace {

TEST(RandomGenerator, SeedFixesTheSequenceOnEveryPlatform) {
    // Pinned so that saved seeds and recorded runs replay identically.
    RandomGenerator generator(42);
    // Any change to the seeding or to the step behind NextUInt fails here, even if the new numbers
    // are just as random.
    const uint32_t expected[] = {0x69e85a2au, 0xf843fad0u, 0x0105185fu, 0x8a1f1ea6u, 0xa66be2a9u};
    for (uint32_t value : expected) EXPECT_EQ(generator.NextUInt(), value);
}

TEST(RandomGenerator, SameSeedSameDrawsAndStateRestores) {
    RandomGenerator a(7), b(7), c(8);
    bool anyDifferent = false;
    for (int i = 0; i < 1000; ++i) {
        const float fa = a.Range(-5.0f, 5.0f);
        ASSERT_EQ(fa, b.Range(-5.0f, 5.0f));
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        anyDifferent |= fa != c.Range(-5.0f, 5.0f);
        // The result is dropped on purpose: c makes the same calls as a and b, so the seed is the
        // only difference between the streams.
        c.Range(0, 1000);
    }
    EXPECT_TRUE(anyDifferent);

    const RandomGenerator::State saved = a.GetState();
    const uint32_t next = a.NextUInt();
    a.SetState(saved);
    EXPECT_EQ(a.NextUInt(), next);

    // Seeding again after thousands of draws must leave nothing of the old state behind.
    a.Seed(7);
    RandomGenerator fresh(7);
    EXPECT_EQ(a.NextUInt(), fresh.NextUInt());
}

TEST(RandomGenerator, AllZeroStateStillProducesNumbers) {
    RandomGenerator generator;
    generator.SetState({0, 0, 0, 0});
    uint32_t bits = 0;
    // A generator stuck at zero would leave bits at 0; a single set bit in any of the eight draws
    // is enough to pass.
    for (int i = 0; i < 8; ++i) bits |= generator.NextUInt();
    EXPECT_NE(bits, 0u);
}

TEST(Random, DefaultInstanceFollowsItsSeed) {
    Random::Seed(99);
    RandomGenerator reference(99);
    for (int i = 0; i < 100; ++i) {
        // The reference repeats each call in the same order, as one draw more or less on either
        // side would shift all later values.
        ASSERT_EQ(Random::Range(1.0f, 2.0f), reference.Range(1.0f, 2.0f));
        ASSERT_EQ(Random::Range(-3, 3), reference.Range(-3, 3));
        ASSERT_EQ(Random::Value(), reference.Value());
    }
    EXPECT_EQ(&Random::Default(), &Random::Default());
}

TEST(RandomGenerator, IntRangeExcludesMaxAndCoversEveryValue) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {-3, 4}, {10, 17}, {-100, -95}};
    RandomGenerator generator(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::vector<int> hits(size_t(c.max - c.min), 0);
        for (int i = 0; i < 20000; ++i) {
            const int value = generator.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            ++hits[size_t(value - c.min)];
        }
        // Each value near its fair share.
        const double fair = 20000.0 / double(hits.size());
        // For [10, 17) the fair share is 20000 / 7, about 2857, and a count may stray by 286. That
        // is nearly six standard deviations, yet tight enough to expose a value that is favoured
        // or left out.
        for (int count : hits) EXPECT_NEAR(count, fair, fair * 0.1);
    }
}

TEST(RandomGenerator, IntRangeHandlesTheWholeIntSpan) {
    RandomGenerator generator(5);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width INT_MAX - INT_MIN is 2^32 - 1, which does not fit in an int, so the range has
        // to be computed in a wider or unsigned type.
        const int value = generator.Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomGenerator, EmptyIntRangeReturnsMin) {
    RandomGenerator generator(1);
    // A max at or below min counts as empty and gives min, so callers need no check of their own;
    // the last pair has the bounds at opposite ends of int.
    const int cases[][2] = {{5, 5}, {5, 2}, {0, -1}, {INT_MAX, INT_MIN}};
    for (const auto& c : cases) {
        for (int i = 0; i < 10; ++i) EXPECT_EQ(generator.Range(c[0], c[1]), c[0]);
    }
}

TEST(RandomGenerator, FloatRangeReachesBothEndsExactly) {
    const uint32_t lowest = 0x00000000u, highest = 0xFFFFFFFFu;
    EXPECT_EQ(RandomGenerator::UnitFromBits(lowest), 0.0f);
    EXPECT_EQ(RandomGenerator::UnitFromBits(0x000000FFu), 0.0f);  // only the top 24 bits count
    EXPECT_EQ(RandomGenerator::UnitFromBits(highest), 1.0f);
    EXPECT_EQ(RandomGenerator::UnitFromBits(0xFFFFFF00u), 1.0f);
    // Dropping the low 8 bits of 0xFFFFFEFF leaves 0xFFFFFE, one step under the top value 0xFFFFFF
    // that maps to 1. Dividing by 2^24 would fall just short of 1 at the top.
    EXPECT_LT(RandomGenerator::UnitFromBits(0xFFFFFEFFu), 1.0f);
    EXPECT_GT(RandomGenerator::UnitFromBits(0x00000100u), 0.0f);

    struct Case {
        float min, max;
    };
    // Computing min + t * (max - min) can miss max by a rounding error, which the uneven and the
    // huge pairs are there to catch. A reversed pair such as {5, -2} must still give 5 at zero and
    // -2 at one.
    const Case cases[] = {{0, 1}, {0.1f, 0.7f}, {-3.3f, 1e6f}, {-1e30f, 3e38f}, {5, -2}, {2.5f, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        EXPECT_EQ(RandomGenerator::MapUnitToRange(RandomGenerator::UnitFromBits(lowest), c.min, c.max),
                  c.min);
        EXPECT_EQ(RandomGenerator::MapUnitToRange(RandomGenerator::UnitFromBits(highest), c.min, c.max),
                  c.max);
    }
}

TEST(RandomGenerator, FloatRangeStaysInsideAndIsEvenlySpread) {
    struct Case {
        float min, max;
    };
    const Case cases[] = {{0, 1}, {0.1f, 0.7f}, {-20, -10}, {5, -2}};
    RandomGenerator generator(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        // Float ranges may be given backwards, unlike int ranges, where that means empty; sorting
        // the bounds lets one check serve both orders.
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        double sum = 0.0;
        const int draws = 50000;
        for (int i = 0; i < draws; ++i) {
            const float value = generator.Range(c.min, c.max);
            ASSERT_GE(value, lo);
            ASSERT_LE(value, hi);
            sum += value;
        }
        // The mean of 50000 even draws has a standard deviation of about 0.13% of the width, so 1%
        // leaves ample room.
        EXPECT_NEAR(sum / draws, (lo + hi) / 2.0, (hi - lo) * 0.01);
    }
}

TEST(RandomGenerator, GeometricDrawsAreUniformInTheirShapes) {
    RandomGenerator generator(21);
    const int draws = 20000;
    double circleRadius = 0.0, sphereRadius = 0.0;
    glm::dvec3 surfaceMean(0.0);
    for (int i = 0; i < draws; ++i) {
        const glm::vec2 inCircle = generator.InsideUnitCircle();
        const glm::vec3 inSphere = generator.InsideUnitSphere();
        const glm::vec3 onSphere = generator.OnUnitSphere();
        const glm::quat rotation = generator.RotationUniform();
        ASSERT_LE(glm::length(inCircle), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(inSphere), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(onSphere), 1.0f, 1e-5f);
        ASSERT_NEAR(glm::length(rotation), 1.0f, 1e-5f);
        circleRadius += glm::length(inCircle);
        sphereRadius += glm::length(inSphere);
        surfaceMean += glm::dvec3(onSphere);
    }
    // Mean distance from the centre: 2/3 for a uniform disc, 3/4 for a uniform ball.
    EXPECT_NEAR(circleRadius / draws, 2.0 / 3.0, 0.01);
    // Drawing the radius evenly would crowd points around the centre and give a mean of 1/2 for
    // both shapes, far outside the tolerance.
    EXPECT_NEAR(sphereRadius / draws, 3.0 / 4.0, 0.01);
    // Directions spread evenly cancel out. With 20000 unit vectors the mean has a typical length
    // near 0.007, while a bias to one side would exceed 0.02.
    EXPECT_LT(glm::length(surfaceMean / double(draws)), 0.02);
}

TEST(RandomGenerator, RotationUniformPointsForwardEverywhere) {
    // A uniform rotation sends forward to a uniform direction: each octant gets an eighth.
    RandomGenerator generator(8);
    int octants[8] = {};
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        const glm::vec3 f = generator.RotationUniform() * glm::vec3(0, 0, 1);
        // Each sign sets one bit of the index: x is bit 0, y bit 1, z bit 2. A direction (+, -, +)
        // lands in octant 1 + 4 = 5.
        ++octants[(f.x > 0) | ((f.y > 0) << 1) | ((f.z > 0) << 2)];
    }
    // Each octant expects 5000 hits and may differ by 400, about six standard deviations.
    for (int count : octants) EXPECT_NEAR(count, draws / 8.0, draws / 8.0 * 0.08);
}

}  // namespace
}  // namespace eng
