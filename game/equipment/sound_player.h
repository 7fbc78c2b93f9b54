#pragma once
// One-shot sounds of the hands and the player: a list of clips with volume
// and pitch ranges, played on a source by a selection method.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/math/random.h"

namespace eng {
class AudioSource;
}

namespace Vornholt {

namespace ItemSelection {

enum class Method { Random = 0, RandomExcludeLast = 1, Sequence = 2 };

// The chosen element, or nullptr for an empty list. RandomExcludeLast swaps
// the last element played to the front and draws from the rest, so it never
// repeats with two or more items.
template <class T>
T* Select(std::vector<T>& items, int& last, Method method) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return nullptr;
    int index = 0;
    switch (method) {
        case Method::Sequence:
            index = ((last + 1) % count + count) % count;
            break;
        case Method::RandomExcludeLast:
            if (count >= 2) {
                const int l = last < 0 ? 0 : (last >= count ? count - 1 : last);
                std::swap(items[static_cast<size_t>(l)], items[0]);
                index = eng::Random::Range(1, count);
            }
            break;
        case Method::Random:
            index = eng::Random::Range(0, count);
            break;
    }
    last = index;
    return &items[static_cast<size_t>(index)];
}

}  // namespace ItemSelection

// The clip order and the last index are selection state, not settings: a
// record shared read-only by an item's info still picks its clips in turn.
struct SoundPlayer {
    mutable std::vector<eng::AudioClipPtr> m_Clips;
    glm::vec2 m_VolumeRange{0.5f, 0.75f};
    glm::vec2 m_PitchRange{0.9f, 1.1f};
    mutable int m_LastClipPlayed = -1;

    SoundPlayer() = default;
    explicit SoundPlayer(std::vector<eng::AudioClipPtr> clips, glm::vec2 volume = {0.5f, 0.75f},
                         glm::vec2 pitch = {0.9f, 1.1f})
        : m_Clips(std::move(clips)), m_VolumeRange(volume), m_PitchRange(pitch) {}

    bool Empty() const { return m_Clips.empty(); }
    void Play(ItemSelection::Method method, eng::AudioSource* source, float volume) const;
    void Play(eng::AudioSource* source, float volume) const {
        Play(ItemSelection::Method::RandomExcludeLast, source, volume);
    }
};

}  // namespace Vornholt
