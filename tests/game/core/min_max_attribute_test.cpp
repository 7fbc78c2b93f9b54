/*
 * Checks the attribute's default limits and that Clamp puts a range's ends in order and holds both
 * inside the limits.
 */
#include <gtest/gtest.h>

#include "game/core/common/min_max_attribute.h"

namespace {

TEST(MinMaxAttribute, DefaultsAndClamping) {
    constexpr Tarnwick::MinMaxAttribute unit;
    EXPECT_FLOAT_EQ(unit.MinLimit, 0.0f);
    EXPECT_FLOAT_EQ(unit.MaxLimit, 1.0f);
    EXPECT_FALSE(unit.DrawRangeValue);

    const Tarnwick::MinMaxAttribute pitch(0.5f, 1.5f, true);
    EXPECT_TRUE(pitch.DrawRangeValue);
    struct Case {
        glm::vec2 in, out;
    };
    // With limits 0.5 to 1.5, {0, 3} shrinks to the limits, and {2, 2.5}, wholly above them,
    // collapses to {1.5, 1.5}.
    const Case cases[] = {
        {{0.8f, 1.2f}, {0.8f, 1.2f}},
        {{0.0f, 3.0f}, {0.5f, 1.5f}},
        {{1.2f, 0.8f}, {0.8f, 1.2f}},  // ends swapped back into order
        {{2.0f, 2.5f}, {1.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << ", " << c.in.y);
        EXPECT_EQ(pitch.Clamp(c.in), c.out);
    }
}

}  // namespace
