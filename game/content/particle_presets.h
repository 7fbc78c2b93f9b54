#pragma once
// Ready-made particle looks. Each returns settings to hand to a
// ParticleSystem; callers tweak counts or colours as they need.
#include "engine/render/particle_settings.h"

namespace Tarnwick::ParticlePresets {

// A one-shot cloud of bubbles rising and swaying, for diving in.
eng::ParticleSettings Bubbles();
// A one-shot crown of white water thrown up and falling back.
eng::ParticleSettings Splash();
// A one-shot burst of hot streaks falling under gravity (metal hits, muzzle).
eng::ParticleSettings Sparks();
// A looping campfire or furnace flame.
eng::ParticleSettings Flames();
// A looping column of grey smoke above a fire.
eng::ParticleSettings Smoke();
// A one-shot burst of wood chips, for a broken building piece.
eng::ParticleSettings WoodChips();

}  // namespace Tarnwick::ParticlePresets
