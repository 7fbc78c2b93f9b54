#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/distance_gain.h"

namespace {

TEST(DistanceGain, FallsOffBetweenMinAndMaxDistance) {
    struct Case {
        float distance, min, max, blend, gain;
    };
    const Case cases[] = {
        {0.5f, 1.0f, 50.0f, 1.0f, 1.0f},     // inside min distance: full
        {4.0f, 1.0f, 50.0f, 1.0f, 0.25f},    // min / distance
        {100.0f, 1.0f, 50.0f, 1.0f, 0.02f},  // held at its value at max distance
        {4.0f, 2.0f, 50.0f, 1.0f, 0.5f},    {4.0f, 1.0f, 50.0f, 0.0f, 1.0f},  // 2-D sound ignores distance
        {4.0f, 1.0f, 50.0f, 0.5f, 0.625f},                                    // halfway blend
        {NAN, 1.0f, 50.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << " blend " << c.blend);
        EXPECT_NEAR(eng::SpatialGain(c.distance, c.min, c.max, c.blend), c.gain, 1e-6f);
    }
}

}  // namespace
