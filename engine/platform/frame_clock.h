#pragma once
// Frame durations for the main loop. Headless runs step a fixed 1/fps per
// frame, so the same seed and script give the same game; windowed runs
// measure real time and wait out the rest of a frame to hold the target rate.
#include <chrono>

namespace eng {

class FrameClock {
public:
    FrameClock(bool fixedStep, int fps);
    // Blocks (windowed) until the frame is due; returns its duration in seconds.
    double NextFrameSeconds();

private:
    using Clock = std::chrono::steady_clock;
    bool m_FixedStep;
    double m_FrameSeconds;
    Clock::time_point m_Last;
    bool m_First = true;
};

}  // namespace eng
