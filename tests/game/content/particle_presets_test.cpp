/*
 * Plays each preset briefly and checks that particles are alive and that their number stays within
 * the preset's own maxParticles.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "game/content/particle_presets.h"

namespace Tarnwick {
namespace {

TEST(ParticlePresets, EveryLookProducesParticlesWithinItsLimit) {
    eng::World world;
    const eng::ParticleSettings presets[] = {ParticlePresets::Bubbles(), ParticlePresets::Splash(),
                                             ParticlePresets::Sparks(),  ParticlePresets::Flames(),
                                             ParticlePresets::Smoke(),   ParticlePresets::WoodChips()};
    for (const eng::ParticleSettings& preset : presets) {
        auto* ps = world.CreateObject("Effect")->AddComponent<eng::ParticleSystem>(preset);
        ps->Play();
        // The system is stepped directly, without ticking the world. Fifteen steps of 1/60 s make
        // 0.25 s, so a look that starts emitting later than that would fail.
        for (int frame = 0; frame < 15; ++frame) ps->Simulate(1.0f / 60.0f);
        EXPECT_GT(ps->ParticleCount(), 0);
        EXPECT_LE(ps->ParticleCount(), preset.maxParticles);
    }
}

}  // namespace
}  // namespace Tarnwick
