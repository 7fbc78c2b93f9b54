/*
 * Keeps recent plays in a ring: the oldest sits at the head, and readers index relative to it.
 */
#include "engine/audio/audio_play_log.h"

namespace eng {

void AudioPlayLog::Record(AudioPlayEvent event) {
    // When full, this lands on the oldest entry: head 3 gives (3 + 256) % 256 = 3, and the head
    // then moves to 4.
    const size_t slot = (m_Head + m_Size) % kCapacity;
    m_Events[slot] = std::move(event);
    if (m_Size < kCapacity)
        ++m_Size;
    else
        m_Head = (m_Head + 1) % kCapacity;
    ++m_Total;
}

void AudioPlayLog::Clear() {
    for (auto& e : m_Events) e = AudioPlayEvent{};
    m_Head = m_Size = 0;
    m_Total = 0;
}

const AudioPlayEvent& AudioPlayLog::operator[](size_t index) const {
    return m_Events[(m_Head + index) % kCapacity];
}

int AudioPlayLog::Count(std::string_view clipName) const {
    int n = 0;
    for (size_t i = 0; i < m_Size; ++i) {
        const AudioPlayEvent& e = (*this)[i];
        if (e.clip && e.clip->Name() == clipName) ++n;
    }
    return n;
}

}  // namespace eng
