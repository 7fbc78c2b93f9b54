#pragma once
// The game's sound tables: which synthesised clip sits at each index of the
// sound manager's lists, and how loud each music track plays. Clips are made
// once per run and shared.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Tarnwick {

class SoundManager;

// Indices into SoundManager::clipsOther.
enum OtherSound : int {
    kOtherSplash = 0,     // falling into the water, swimming
    kOtherDoor = 1,       // a door opens
    kOtherSwim = 2,       // not played by the game
    kOtherWoodBreak = 3,  // a building piece is destroyed
    kOtherPlace = 4,      // a building piece is placed
    kOtherSharkHit = 5,   // the shark takes damage
    kOtherPickup = 6,     // an item pickup is taken
    kOtherSharkBite = 7,  // the shark bites
};

// Indices into SoundManager::clipsUI.
enum UISound : int {
    kUIPanel = 0,  // supply, fishnet and station screens
    kUIClick = 1,
    kUIBack = 2,
    kUICrafting = 3,   // crafting and missions screens
    kUIInventory = 4,  // inventory screen
};

class SoundBank {
public:
    SoundBank() = delete;

    static const std::vector<eng::AudioClipPtr>& Other();
    static const std::vector<eng::AudioClipPtr>& UI();
    static const std::vector<eng::AudioClipPtr>& Music();
    static const std::vector<float>& MusicVolumes();

    // Puts the tables into a manager (its clip lists and music volumes).
    static void Fill(SoundManager& manager);
};

}  // namespace Tarnwick
