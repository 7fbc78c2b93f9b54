/*
 * Checks the sea surface through its queries alone: the displacement of a grid point, the height
 * above a fixed spot and the normal there. The tests tie these together, bound them by the wave
 * amplitudes and cover a sea without waves.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/ocean_waves.h"

namespace eng {
namespace {

TEST(OceanWaves, HeightAtFindsTheDisplacedSurface) {
    OceanWaves w;
    const float times[] = {0.0f, 3.7f, 120.0f};
    const glm::vec2 starts[] = {{0, 0}, {5.5f, -3.2f}, {-40, 17}};
    for (float t : times)
        for (glm::vec2 s : starts) {
            // Where the vertex that started at s ends up, the height query agrees.
            glm::vec3 d = w.Displacement(s.x, s.y, t);
            // Waves also push points sideways, so the query has to find which point ended up at
            // this x and z; reading d.y for the undisplaced spot would give another height.
            EXPECT_NEAR(w.HeightAt(s.x + d.x, s.y + d.z, t), d.y, 0.01f) << t;
        }
}

TEST(OceanWaves, StaysWithinTheSumOfAmplitudesAndMoves) {
    OceanWaves w;
    float total = 0;
    for (const Wave& wave : w.waves) total += wave.amplitude;
    bool moved = false;
    for (float t = 0; t < 10; t += 0.5f) {
        float h = w.HeightAt(3, 4, t);
        EXPECT_LE(std::fabs(h), total + 1e-4f);
        moved = moved || std::fabs(h - w.HeightAt(3, 4, 0)) > 0.01f;
        // A y of 0.8 keeps the surface within about 37 degrees of level.
        EXPECT_GT(w.NormalAt(3, 4, t).y, 0.8f);
        EXPECT_NEAR(glm::length(w.NormalAt(3, 4, t)), 1.0f, 1e-4f);
    }
    EXPECT_TRUE(moved);
}

TEST(OceanWaves, CalmSeaIsFlatAndBadWavesAreIgnored) {
    OceanWaves w;
    for (Wave& wave : w.waves) wave.amplitude = 0;
    w.waves[1] = {{0, 0}, 0.3f, 0.0f};  // no wavelength: skipped
    EXPECT_FLOAT_EQ(w.HeightAt(1, 2, 3), 0.0f);
    EXPECT_EQ(w.NormalAt(1, 2, 3), glm::vec3(0, 1, 0));
}

}  // namespace
}  // namespace eng
