/*
 * Forwards the static clock calls to the TimeState of the current world, or to one shared fallback
 * when there is none. A value set with no world goes into the fallback.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/world.h"

namespace eng {

namespace {
// Clocks read before any world exists (tools, tests of pure code).
TimeState g_NoWorldTime;
}  // namespace

TimeState& Time::State() {
    World* world = World::Current();
    return world ? world->Time() : g_NoWorldTime;
}

float Time::Now() {
    // Narrowed to float, so resolution gets coarser as the clock grows; NowPrecise keeps the
    // double.
    return static_cast<float>(State().time);
}
double Time::NowPrecise() {
    return State().time;
}
float Time::DeltaTime() {
    return State().deltaTime;
}
float Time::UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step positive; World::Tick runs no fixed steps for a step of 0.
    State().fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(scale, 0.0f);
}
int64_t Time::FrameCount() {
    return State().frameCount;
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
float Time::FixedInterpolation() {
    return State().fixedInterpolation;
}
bool Time::InFixedStep() {
    return State().inFixedStep;
}

}  // namespace eng
