/*
 * Checks that PlayBubble restarts the first entry of the controller's particle list and leaves the
 * second alone, and that it does nothing with an empty list or a destroyed effect.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "game/core/common/particle_controller.h"

namespace {

TEST(ParticleController, PlayBubbleRestartsTheFirstEffect) {
    eng::World world;
    auto* controller = world.CreateObject("particles")->AddComponent<Tarnwick::ParticleController>();
    controller->PlayBubble();  // no effects yet: nothing

    auto* bubbles = world.CreateObject("bubbles")->AddComponent<eng::ParticleSystem>();
    auto* other = world.CreateObject("sparks")->AddComponent<eng::ParticleSystem>();
    controller->particles = {bubbles, other};
    // Stopped by hand first, so that playing afterwards can only come from PlayBubble.
    bubbles->Stop(true);
    other->Stop(true);

    controller->PlayBubble();
    EXPECT_TRUE(bubbles->IsPlaying());
    EXPECT_FALSE(other->IsPlaying());
    EXPECT_FLOAT_EQ(bubbles->PlaybackTime(), 0.0f);

    world.Destroy(&bubbles->GetGameObject());
    controller->PlayBubble();  // the effect is gone: nothing
}

}  // namespace
