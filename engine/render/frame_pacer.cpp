/*
 * Keeps a running deadline, one period further per frame, and sleeps until it.
 */
#include "engine/render/frame_pacer.h"

#include <thread>

namespace eng {

double FramePacer::NextDelay(Clock::time_point now, int targetFps) {
    if (targetFps <= 0) {
        m_HasDeadline = false;
        return 0.0;
    }
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFps));
    // At 50 fps the period is 20 ms. With a deadline of 100, now = 110 gives no delay and a
    // deadline of 120, while now = 130 restarts at 150.
    if (!m_HasDeadline || now > m_Deadline + period) {
        // First frame, or far behind: start the schedule afresh from now.
        m_Deadline = now + period;
        m_HasDeadline = true;
        return 0.0;
    }
    double delay = std::chrono::duration<double>(m_Deadline - now).count();
    m_Deadline += period;
    return delay > 0.0 ? delay : 0.0;
}

void FramePacer::Wait(int targetFps) {
    double delay = NextDelay(Clock::now(), targetFps);
    if (delay > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
}

}  // namespace eng
