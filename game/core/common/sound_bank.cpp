/*
 * Builds the clip tables on first use and copies them into a sound manager. Each table is a
 * function-local static, so the synthesis runs once and later calls return the same vector. Fill
 * copies the lists, so a manager can change its own without altering the bank.
 */
#include "game/core/common/sound_bank.h"

#include "game/content/sound_synth.h"
#include "game/core/common/sound_manager.h"

namespace Tarnwick {

namespace {

std::vector<eng::AudioClipPtr> Make(std::initializer_list<SynthSound> sounds) {
    std::vector<eng::AudioClipPtr> clips;
    for (SynthSound s : sounds) clips.push_back(SoundSynth::Make(s));
    return clips;
}

// Music sits under the world sounds, which the game plays at full volume.
constexpr float kMusicVolume = 0.35f;
}  // namespace

const std::vector<eng::AudioClipPtr>& SoundBank::Other() {
    // The order must match OtherSound, since callers play by index: Splash is 0 as kOtherSplash,
    // and Bite is 7 as kOtherSharkBite. Inserting a sound in the middle would shift all those
    // after it.
    static const std::vector<eng::AudioClipPtr> clips =
        Make({SynthSound::Splash, SynthSound::DoorOpen, SynthSound::SwimStroke, SynthSound::WoodBreak,
              SynthSound::PlacePiece, SynthSound::SharkHit, SynthSound::Pickup, SynthSound::Bite});
    return clips;
}

const std::vector<eng::AudioClipPtr>& SoundBank::UI() {
    // Same order as UISound: UiPaper at 3 is kUICrafting, UiBag at 4 is kUIInventory.
    static const std::vector<eng::AudioClipPtr> clips =
        Make({SynthSound::UiOpen, SynthSound::UiClick, SynthSound::UiBack, SynthSound::UiPaper,
              SynthSound::UiBag});
    return clips;
}

const std::vector<eng::AudioClipPtr>& SoundBank::Music() {
    static const std::vector<eng::AudioClipPtr> tracks = [] {
        std::vector<eng::AudioClipPtr> t;
        for (int i = 0; i < SoundSynth::kMusicTracks; ++i) t.push_back(SoundSynth::MakeMusic(i));
        return t;
    }();
    return tracks;
}

const std::vector<float>& SoundBank::MusicVolumes() {
    // Parentheses pick the count-and-value constructor: one kMusicVolume per track, which keeps
    // this list parallel to Music().
    static const std::vector<float> volumes(SoundSynth::kMusicTracks, kMusicVolume);
    return volumes;
}

void SoundBank::Fill(SoundManager& manager) {
    manager.clipsOther = Other();
    manager.clipsUI = UI();
    manager.clipsMusic = Music();
    manager.volumeMusic = MusicVolumes();
}

}  // namespace Tarnwick
