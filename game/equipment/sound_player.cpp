/*
 * Picks a clip by the given method and plays it once, with volume and pitch drawn anew from their
 * ranges.
 */
#include "game/equipment/sound_player.h"

#include "engine/audio/audio_source.h"

namespace Vornholt {

void SoundPlayer::Play(ItemSelection::Method method, eng::AudioSource* source, float volume) const {
    if (!source || m_Clips.empty()) return;
    const int count = static_cast<int>(m_Clips.size());
    // Keeps the index inside a list that has become shorter: with 3 clips, a stored 5 becomes 2.
    if (m_LastClipPlayed >= count) m_LastClipPlayed = count - 1;
    eng::AudioClipPtr* clip = ItemSelection::Select(m_Clips, m_LastClipPlayed, method);
    const float v = eng::Random::Range(m_VolumeRange.x, m_VolumeRange.y);
    const float p = eng::Random::Range(m_PitchRange.x, m_PitchRange.y);
    if (!clip || !*clip) return;
    source->SetPitch(p);
    source->PlayOneShot(*clip, v * volume);
}

}  // namespace Vornholt
