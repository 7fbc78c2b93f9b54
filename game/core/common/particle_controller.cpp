/*
 * Restarts the effect at entry 0 on request; an empty list or a reference whose target is gone
 * plays nothing.
 */
#include "game/core/common/particle_controller.h"

namespace Tarnwick {

void ParticleController::PlayBubble() {
    if (particles.empty()) return;
    if (eng::ParticleSystem* bubbles = particles.front().Get()) bubbles->Restart();
}

void ParticleController::PlayParticle(int /*id*/, eng::ParticleSystem* /*particle*/) {}

}  // namespace Tarnwick
