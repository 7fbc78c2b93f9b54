/*
 * Checks PerlinNoise as a pure function of two floats that returns a value in [0, 1] and rests at
 * 0.5. The tests sample it on grids or at chosen points and keep running extremes, sums or slopes.
 * Upper bounds catch jumps and escapes from the range, while lower bounds catch a function that is
 * merely flat. No state passes between tests, so they can run in any order.
 */
#include "engine/math/perlin_noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

TEST(PerlinNoise, IsExactlyOneHalfOnTheLattice) {
    // Negative points and points at or past 256 also exercise the flooring and the wrap of the
    // lattice index. The comparison is exact, with no tolerance.
    const float points[][2] = {{0, 0}, {1, 0}, {0, 1}, {7, -3}, {-12, 5}, {255, 256}, {-1000, 4096}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "(" << p[0] << ", " << p[1] << ")");
        EXPECT_EQ(PerlinNoise(p[0], p[1]), 0.5f);
    }
}

TEST(PerlinNoise, StaysInsideTheUnitRangeAndUsesMostOfIt) {
    float lowest = 1.0f, highest = 0.0f;
    double sum = 0.0;
    int samples = 0;
    // Steps of 0.13 and 0.17 do not divide a cell evenly, so the roughly 72,000 samples fall at
    // many different offsets inside their cells.
    for (float y = -20.0f; y < 20.0f; y += 0.13f) {
        for (float x = -20.0f; x < 20.0f; x += 0.17f) {
            const float value = PerlinNoise(x, y);
            ASSERT_GE(value, 0.0f) << x << ", " << y;
            ASSERT_LE(value, 1.0f) << x << ", " << y;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            sum += value;
            ++samples;
        }
    }
    EXPECT_LT(lowest, 0.2f);
    EXPECT_GT(highest, 0.8f);
    EXPECT_NEAR(sum / samples, 0.5, 0.03);
}

TEST(PerlinNoise, VariesAlongTheZeroRow) {
    // Flickering lights sample (t, 0), so the row on the lattice line must not be flat.
    float lowest = 1.0f, highest = 0.0f;
    for (float x = 0.0f; x < 40.0f; x += 0.05f) {
        lowest = std::min(lowest, PerlinNoise(x, 0.0f));
        highest = std::max(highest, PerlinNoise(x, 0.0f));
    }
    EXPECT_GT(highest - lowest, 0.3f);
}

TEST(PerlinNoise, IsContinuousAcrossCellBorders) {
    // Steps straddle integer lines, where a wrong corner or offset would jump.
    const float h = 1e-3f;
    float steepest = 0.0f;
    for (float y = -6.0f; y < 6.0f; y += 0.25f) {
        for (float x = -6.0f; x < 6.0f; x += 0.25f) {
            const float here = PerlinNoise(x - h / 2, y - h / 2);
            steepest = std::max(steepest, std::fabs(PerlinNoise(x + h / 2, y - h / 2) - here) / h);
            steepest = std::max(steepest, std::fabs(PerlinNoise(x - h / 2, y + h / 2) - here) / h);
        }
    }
    EXPECT_LT(steepest, 2.0f);
    // Without a lower bound a constant function would pass as continuous.
    EXPECT_GT(steepest, 0.1f);
}

TEST(PerlinNoise, IsDeterministicAndRepeatsEvery256Units) {
    const float points[][2] = {{0.3f, 0.7f}, {-4.25f, 9.5f}, {100.125f, -37.75f}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "(" << p[0] << ", " << p[1] << ")");
        const float value = PerlinNoise(p[0], p[1]);
        EXPECT_EQ(PerlinNoise(p[0], p[1]), value);
        // Adding 256 rounds the fraction: floats there are 2^-15, about 0.00003, apart, so 0.3
        // shifts slightly and equality would be too strict.
        EXPECT_NEAR(PerlinNoise(p[0] + 256.0f, p[1]), value, 1e-4f);
        EXPECT_NEAR(PerlinNoise(p[0], p[1] - 256.0f), value, 1e-4f);
    }
}

TEST(PerlinNoise, OddInputGivesTheRestValue) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float points[][2] = {{kNaN, 0}, {0.5f, kNaN}, {kInf, 0.5f}, {0.5f, -kInf}};
    for (const auto& p : points) EXPECT_EQ(PerlinNoise(p[0], p[1]), 0.5f);

    // Beyond float precision every coordinate is a lattice point; no overflow on the way.
    EXPECT_EQ(PerlinNoise(3e38f, -3e38f), 0.5f);
    // At one million floats are still 1/16 apart, so the .5 survives and this point lies inside a
    // cell.
    const float large = PerlinNoise(1e6f + 0.5f, 0.25f);
    EXPECT_GE(large, 0.0f);
    EXPECT_LE(large, 1.0f);
}

}  // namespace
}  // namespace eng
