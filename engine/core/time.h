#pragma once
// The world's clocks. Scaled time drives gameplay, tweens, routines and
// physics; a time scale of 0 pauses all of them while unscaled time runs on.
#include <cstdint>

namespace eng {

struct TimeState {
    double time = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;  // real seconds since start (fixed steps when headless)
    double fixedTime = 0.0;     // scaled time of the last fixed step
    float deltaTime = 0.0f;     // this frame's scaled delta (FixedDeltaTime inside a fixed step)
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // longer frames are cut to this
    int maxFixedStepsPerFrame = 8;         // catch-up cap; the rest of the backlog is dropped
    float fixedInterpolation = 0.0f;       // accumulator / fixedDeltaTime after the fixed steps
    int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

// Static access to the current world's clocks, as game code reads them.
class Time {
public:
    static float Now();  // scaled game clock, seconds
    static double NowPrecise();
    static float DeltaTime();
    static float UnscaledTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values are treated as 0
    static int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static float FixedInterpolation();
    static bool InFixedStep();
    static TimeState& State();
};

}  // namespace eng
