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
    DryFire,      // the hammer falls on nothing
    MagazineOut,  // a gun's reload: the empty magazine slides out
    MagazineIn,   // a full one clicks home and the slide is racked
    AimRaise,     // cloth and a soft click as the sights come up
    CasingDrop,   // a spent case tinkling on the deck
    BowDraw,      // the string drawn back, a creak of wood
    ArrowWhoosh,  // an arrow leaving the string
    ArrowThunk,   // an arrow sinking into wood, a quiver after it
    HitWood,      // a round splintering a plank
    HitWater,     // a round or arrow into the sea
    HitMetal,     // a ricochet off metal
    HitFlesh,     // a round into the shark
    HitDull,      // anything else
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
