/*
 * Returns frame lengths: a constant in fixed-step mode, otherwise the time measured since the
 * previous return, so a late frame reports its full length and the next wait starts from there.
 */
#include "engine/platform/frame_clock.h"

#include <algorithm>
#include <thread>

namespace eng {

FrameClock::FrameClock(bool fixedStep, int fps)
    : m_FixedStep(fixedStep), m_FrameSeconds(1.0 / std::max(1, fps)), m_Last(Clock::now()) {}

double FrameClock::NextFrameSeconds() {
    if (m_FixedStep) return m_FrameSeconds;
    // The first frame has no earlier one to measure from, so it returns the nominal length at once
    // and leaves out the time since construction.
    if (m_First) {
        m_First = false;
        m_Last = Clock::now();
        return m_FrameSeconds;
    }
    const auto due =
        m_Last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_FrameSeconds));
    // Sleep most of the wait and spin the last millisecond; sleeps overshoot.
    auto now = Clock::now();
    if (due - now > std::chrono::milliseconds(2))
        std::this_thread::sleep_until(due - std::chrono::milliseconds(1));
    while ((now = Clock::now()) < due) std::this_thread::yield();
    const double seconds = std::chrono::duration<double>(now - m_Last).count();
    m_Last = now;
    return seconds;
}

}  // namespace eng
