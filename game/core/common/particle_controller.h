#pragma once
// One-shot particle effects of the scene; entry 0 of `particles` is the
// bubble burst shown when the camera dives.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"

namespace Tarnwick {

class ParticleController : public eng::Component {
public:
    std::vector<eng::Transform*> posParticle;  // set in the scene; nothing reads it
    std::vector<eng::Ref<eng::ParticleSystem>> particles;

    // Plays the bubble effect from its start; nothing when it is missing.
    void PlayBubble();
    // Kept for the scene's buttons; plays nothing.
    void PlayParticle(int id, eng::ParticleSystem* particle);
};

}  // namespace Tarnwick
