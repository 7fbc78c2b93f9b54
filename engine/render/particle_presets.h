#pragma once
// Ready-made particle looks. Each returns settings to hand to a
// ParticleSystem; callers tweak counts or colours as they need.
#include "engine/render/particle_settings.h"

namespace eng::ParticlePresets {

// A one-shot cloud of bubbles rising and swaying, for diving in.
ParticleSettings Bubbles();
// A one-shot crown of white water thrown up and falling back.
ParticleSettings Splash();
// A one-shot burst of hot streaks falling under gravity (metal hits, muzzle).
ParticleSettings Sparks();
// A looping campfire or furnace flame.
ParticleSettings Flames();
// A looping column of grey smoke above a fire.
ParticleSettings Smoke();
// A one-shot burst of wood chips, for a broken building piece.
ParticleSettings WoodChips();

}  // namespace eng::ParticlePresets
