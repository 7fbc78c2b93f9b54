#pragma once
// The game's sounds and music, made by code at start-up instead of shipped
// as recordings. Every call returns a new clip with the same samples.
#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"

namespace Tarnwick {

enum class SynthSound : uint8_t {
    Splash,
    WaterAmbience,   // loops
    UnderwaterLoop,  // loops
    SwimStroke,
    FootstepWood,
    FootstepPlastic,
    FootstepWater,
    Jump,
    Land,
    HookThrow,
    HookEnd,
    ReelClick,
    ReelLoop,  // loops: the ratchet while the rope comes in
    Pickup,
    UiClick,
    UiOpen,
    UiBack,
    UiPaper,
    UiBag,
    HammerHit,
    Chop,
    ToolSwing,
    PlacePiece,
    WoodBreak,
    DoorOpen,
    Bite,
    SharkHit,
    SharkGrowl,
    Eat,
    Drink,
    LevelUp,
    CraftDone,
    BowTwang,
    GunShot,
    Count
};

class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;
    static constexpr int kMusicTracks = 3;

    static eng::AudioClipPtr Make(SynthSound sound);
    // A calm track of about a minute; `track` wraps into [0, kMusicTracks).
    static eng::AudioClipPtr MakeMusic(int track);
    static const char* Name(SynthSound sound);
    static bool Loops(SynthSound sound);
};

}  // namespace Tarnwick
