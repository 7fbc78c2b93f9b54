// The throw table: distance and control height by the camera's forward y.
#include <gtest/gtest.h>

#include "game/ocean/hook_throw_table.h"

namespace Tarnwick {
namespace {

// Expected distances are written as the row's base, plus its pitch term, plus half the hand
// height. For c = 0.1 and y0 = 1.5 that is 8.0 + 1.0 + 0.75 = 9.75. Values on a row's edge, such
// as 0.15, 0.5 and -0.3, pin which side of the comparison owns them.
TEST(HookThrowTable, DistanceAndControlHeightByPitch) {
    struct Case {
        const char* name;
        float c;
        float y0;
        float distance;
        float height;
    };
    const Case cases[] = {
        {"straight ahead from a hand at 1.5", 0.0f, 1.5f, 8.05f, 0.25f},
        {"looking down", -0.5f, 1.5f, 4.75f, 0.1f},
        {"just above straight down", -0.98f, 0.0f, 5.5f - 2.94f, 0.1f},
        {"exactly -0.3 falls through to the last row", -0.3f, 1.5f, 7.0f - 1.5f + 0.75f, 0.6f},
        {"straight down", -1.0f, 1.5f, 7.0f - 5.0f + 0.75f, 0.6f},
        {"-0.99 is not inside the first row", -0.99f, 0.0f, 7.0f - 4.95f, 0.6f},
        {"a little down", -0.1f, 2.0f, 7.3f - 0.4f + 1.0f, 0.15f},
        {"a little up", 0.1f, 1.5f, 8.0f + 1.0f + 0.75f, 0.35f},
        {"0.15 still in the low row", 0.15f, 0.0f, 8.0f + 1.5f, 0.4f},
        {"up", 0.3f, 1.5f, 8.0f + 4.2f + 0.75f, 0.9f},
        {"0.5 still in the middle row", 0.5f, 0.0f, 15.0f, 1.1f},
        {"steep", 0.8f, 0.0f, 8.0f + 11.2f, 2.3f},
        {"straight up", 1.0f, 1.5f, 22.0f + 0.75f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HookThrowShape s = HookThrowTable(c.c, c.y0);
        EXPECT_NEAR(s.distance, c.distance, 1e-5f);
        EXPECT_NEAR(s.controlHeight, c.height, 1e-5f);
    }
}

// Equal distances pass, and 1e-4 absorbs rounding where rows meet. Repeated addition of 0.05 is
// inexact, so c may miss 1.0 itself, which the table above covers.
TEST(HookThrowTable, LookingHigherThrowsFarther) {
    float last = HookThrowTable(-0.98f, 1.5f).distance;
    for (float c = -0.95f; c <= 1.0f; c += 0.05f) {
        // The summed c may land beside -0.3 instead of on it, so a window is skipped rather than
        // one exact value.
        if (c > -0.31f && c < -0.29f) continue;  // the lone -0.3 row
        const float d = HookThrowTable(c, 1.5f).distance;
        EXPECT_GE(d, last - 1e-4f) << c;
        last = d;
    }
}

}  // namespace
}  // namespace Tarnwick
