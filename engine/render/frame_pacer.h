#pragma once
// Holds frames to the engine's target rate when vsync does not (vsync off,
// or a display faster than the target). Sleeps until the next frame's
// deadline; a frame that runs late moves the deadline instead of rushing
// the following frames to catch up.
#include <chrono>

namespace eng {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Seconds to wait before the next frame starts, given the time now; 0
    // for a non-positive target (no limit). Advances the deadline.
    double NextDelay(Clock::time_point now, int targetFps);
    // Waits out NextDelay.
    void Wait(int targetFps);
    void Reset() { m_HasDeadline = false; }

private:
    Clock::time_point m_Deadline{};
    bool m_HasDeadline = false;
};

}  // namespace eng
