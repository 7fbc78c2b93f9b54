#pragma once
// The ranged weapons' sounds and the hit sounds of the surfaces, rendered
// for SoundSynth (which owns the names and hands out the clips).
#include "engine/audio/synth_dsp.h"
#include "game/content/sound_synth.h"

namespace Tarnwick {

// An empty buffer for a sound that is not one of these.
eng::synth::Buffer RenderWeaponSound(SynthSound sound);

}  // namespace Tarnwick
