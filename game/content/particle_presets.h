#pragma once
// Ready-made particle looks. Each returns settings to hand to a
// ParticleSystem; callers tweak counts or colours as they need.
#include <string_view>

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

// Small one-shot hit looks, thrown out along local +Y (the hit normal).
eng::ParticleSettings HitChips();   // a bullet or arrow into wood
eng::ParticleSettings HitSplash();  // into the sea: a thin column of spray
eng::ParticleSettings HitBlood();   // into a creature
eng::ParticleSettings HitDust();    // anything else
eng::ParticleSettings HitSparks();  // into metal
// The flash at a gun's muzzle: a bright, very short burst along local +Y.
eng::ParticleSettings MuzzleFlash();

// A look by its data name ("wood_chips", "hit_splash", ...); nullptr when none has it.
const eng::ParticleSettings* Find(std::string_view name);

}  // namespace Tarnwick::ParticlePresets
