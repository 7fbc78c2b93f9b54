#pragma once
// Smooth 2-D gradient noise for flicker, jitter and sway.

namespace eng {

// Deterministic gradient noise in [0, 1]. Exactly 0.5 on every integer
// lattice point and smooth (continuous in value and slope) in between; the
// pattern repeats every 256 units on each axis. Non-finite input gives 0.5.
float PerlinNoise(float x, float y);

}  // namespace eng
