#pragma once
// The most recent plays of every source, oldest first, in a fixed ring so
// recording never allocates. Tests and tools read what was played here.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace eng {

class AudioSource;

struct AudioPlayEvent {
    AudioClipPtr clip;
    Ref<AudioSource> source;
    float volume = 1.0f;  // the source's volume times the one-shot scale
    double time = 0.0;    // unscaled clock when it started
    bool oneShot = false;
};

class AudioPlayLog {
public:
    static constexpr size_t kCapacity = 256;

    void Record(AudioPlayEvent event);
    void Clear();
    size_t Size() const { return m_Size; }
    // Every play since the last Clear, including those the ring has dropped.
    int64_t TotalCount() const { return m_Total; }
    const AudioPlayEvent& operator[](size_t index) const;  // 0 is the oldest kept
    const AudioPlayEvent* Last() const { return m_Size ? &(*this)[m_Size - 1] : nullptr; }
    // Kept plays of clips with this name.
    int Count(std::string_view clipName) const;

private:
    std::array<AudioPlayEvent, kCapacity> m_Events;
    size_t m_Head = 0;  // index of the oldest
    size_t m_Size = 0;
    int64_t m_Total = 0;
};

}  // namespace eng
