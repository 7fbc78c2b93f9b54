#include <gtest/gtest.h>

#include "engine/render/frame_pacer.h"

namespace eng {
namespace {

using std::chrono::milliseconds;

TEST(FramePacer, WaitsOutTheRestOfEachFrame) {
    FramePacer p;
    auto t0 = FramePacer::Clock::time_point{} + std::chrono::seconds(100);
    EXPECT_DOUBLE_EQ(p.NextDelay(t0, 50), 0.0);  // first frame starts the schedule
    // 5 ms into a 20 ms frame: 15 ms left.
    EXPECT_NEAR(p.NextDelay(t0 + milliseconds(5), 50), 0.015, 1e-6);
    // The next deadline is one period later, not 20 ms after the late call.
    EXPECT_NEAR(p.NextDelay(t0 + milliseconds(30), 50), 0.010, 1e-6);
}

TEST(FramePacer, LateFramesDoNotRushTheOnesAfter) {
    FramePacer p;
    auto t0 = FramePacer::Clock::time_point{} + std::chrono::seconds(100);
    p.NextDelay(t0, 60);
    // A long hitch: start afresh instead of running frames back to back.
    EXPECT_DOUBLE_EQ(p.NextDelay(t0 + milliseconds(500), 60), 0.0);
    EXPECT_NEAR(p.NextDelay(t0 + milliseconds(505), 60), 1.0 / 60.0 - 0.005, 1e-4);
}

TEST(FramePacer, NoTargetMeansNoWait) {
    FramePacer p;
    auto t0 = FramePacer::Clock::time_point{} + std::chrono::seconds(1);
    EXPECT_DOUBLE_EQ(p.NextDelay(t0, 0), 0.0);
    EXPECT_DOUBLE_EQ(p.NextDelay(t0 + milliseconds(1), -5), 0.0);
}

}  // namespace
}  // namespace eng
